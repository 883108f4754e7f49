#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <QStringView>
#include <QTextBlock>
#include <QTextOption>
#include <functional>
#include <string>

namespace quorvix {

// Qt lays out a line without a break opportunity in time that grows with the square
// of its length: one unbroken MiB takes minutes. A run longer than this is never laid
// out as it stands.
inline constexpr qsizetype kLongestRun = 1000;

// The longest run of characters in `text` with no space, tab or line break among them;
// a character outside the Basic Multilingual Plane counts once.
qsizetype LongestUnbrokenRun(QStringView text);
// `text` with a line break after every kLongestRun characters of a run that has none.
QString BreakLongRuns(const QString& text);

// `text` with each character that Qt lays out as a line break but a data file does not
// (paragraph and line separators, form feed, vertical tab) replaced by U+FFFD, one for
// one, so that the box's lines and the places in them are the file's.
QString WithoutForeignBreaks(QString text);

class LineNumberMargin;

// A multi-line text box. Its Text keeps CR LF line breaks; on screen they are lines.
// Click is the mouse button released over the box after a press in it (so the end of
// a drag is a click too); a double-click is an event of its own.
class TextBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  // What the box does with a run longer than kLongestRun: breaks it into lines, or
  // keeps the text exactly as given (a selection in it must be what was read) and
  // wraps anywhere, in the middle of words too, while its text holds such a run.
  enum class LongRuns { Break, WrapAnywhere };

  explicit TextBox(QWidget* parent = nullptr);
  // For the next SetText on; WrapAnywhere at first.
  void SetLongRuns(LongRuns longRuns) { longRuns_ = longRuns; }

  void SetText(const std::string& text);
  std::string Text() const;
  // Line `block` of the text as it was last set, with the characters WithoutForeignBreaks
  // replaced; valid while the document is as set (not typed into).
  QString LineAsSet(const QTextBlock& block) const;

  // A margin inside the box, left of the text, carrying the number of every fifth line
  // (line 0 has none). It is no part of the document: nothing selects, copies or looks
  // up its numbers.
  void ShowLineNumbers();
  // The number of the line whose first row is at the top of the box, and the opposite.
  int TopLine() const;
  void ShowLineAtTop(int line);

  // A box of entries: the scroll bar shows only while the text does not fit, and a first
  // line that begins with one of `leadMarks` is bold. The text itself is not changed.
  void SetEntryBox(QStringList leadMarks);
  bool ScrollBarShown() const;
  // The selected characters, "" when nothing is selected; line breaks as LF.
  std::string SelText() const;

  // Sees each typed character code first; setting it to 0 cancels the key.
  std::function<void(int& keyAscii)> keyPressHandler;

 signals:
  void Clicked();
  void DoubleClicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Typed or pasted text is kept as it comes; a long run in it wraps anywhere.
  void WrapAnywhereIfLongRun(int from, int added);

  friend class LineNumberMargin;
  int MarginWidth() const;
  void PlaceMargin();
  void PaintLineNumbers(QPaintEvent* event);
  void FitScrollBar();

  LongRuns longRuns_ = LongRuns::WrapAnywhere;
  QString asSet_;
  LineNumberMargin* margin_ = nullptr;
  bool entryBox_ = false;
  bool fitting_ = false;
  QStringList leadMarks_;
  QTextOption::WrapMode usualWrap_;
  bool pressedInside_ = false;
};

}  // namespace quorvix
