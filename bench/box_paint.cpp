// A double-click on a word of the Latin text, timed to the lexicon box painted, on a
// book of any size (bench/scaled_book.py): the reader is built as the program builds it,
// offscreen, goes to each fable in turn and double-clicks the last word of its last line,
// each fable five times. Prints the median time of a double-click, the slowest, and the
// peak memory (VmHWM) before and after the double-clicks.
//   box_paint FOLDER [FABLES]   (the first FABLES fables only)
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "windows/program.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"

namespace {

long PeakKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: box_paint FOLDER [FABLES]\n");
    return 2;
  }
  const int fables = argc == 3 ? std::clamp(std::atoi(argv[2]), 1, 31) : 31;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  quorvix::Program program(quorvix::DataFolders({argv[1]}));
  program.Start();
  quorvix::ReaderWindow& reader = program.Reader();
  reader.show();
  QApplication::processEvents();
  long before = PeakKiB();
  std::vector<double> ms;
  bool led = true;
  for (int fable = 1; fable <= fables; ++fable) {
    if (fable > 1) QTest::mouseClick(reader.ForButton, Qt::LeftButton);
    QApplication::processEvents();
    quorvix::TextBox& text = *reader.LatinTextBox;
    QTextBlock last = text.document()->lastBlock();
    while (last.isValid() && last.text().trimmed().isEmpty()) last = last.previous();
    QString line = last.text();
    int at = static_cast<int>(line.trimmed().lastIndexOf(' ')) + 2;
    QTextCursor cursor(last);
    cursor.setPosition(last.position() + std::min(at, static_cast<int>(line.size()) - 1));
    text.setTextCursor(cursor);
    text.ensureCursorVisible();
    QApplication::processEvents();
    QPoint point = text.cursorRect(cursor).center();
    for (int i = 0; i < 5; ++i) {
      reader.LexBox->SetText("");
      QApplication::processEvents();
      auto start = std::chrono::steady_clock::now();
      QTest::mouseDClick(text.viewport(), Qt::LeftButton, {}, point);
      reader.LexBox->viewport()->repaint();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    led = led && reader.LexBox->Text().starts_with("\u00BB ");
  }
  std::sort(ms.begin(), ms.end());
  std::printf(
      "box painted after a double-click: median %.2f ms, slowest %.2f ms, over %zu; peak memory %.1f MiB "
      "before, %.1f MiB after%s\n",
      ms[ms.size() / 2], ms.back(), ms.size(), before / 1024.0, PeakKiB() / 1024.0,
      led ? "" : " (A BOX NOT LED BY ITS READING)");
  return 0;
}
