#include "windows/platform.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QStandardPaths>
#include <cstdint>
#include <sys/stat.h>

#include "captions/caption_texts.h"

namespace quorvix {

std::string InputBox(QWidget* parent, const std::string& prompt) {
  QInputDialog dialog(parent);
  dialog.setObjectName("InputBox");
  dialog.setWindowTitle(QString::fromUtf8(ApplicationTitle));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setInputMode(QInputDialog::TextInput);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue().toStdString();
}

void MessageBox(QWidget* parent, const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), ToDisplay(text), QMessageBox::Ok, parent);
  box.setObjectName("MessageBox");
  box.exec();
}

void Clipboard::SetText(const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); }

std::string Clipboard::GetText() { return QApplication::clipboard()->text().toStdString(); }

void EndProgram(int status) { QCoreApplication::exit(status); }

void StartNoSessionBus() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  // A bus the user's service manager runs is found there without a launch.
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat st;
  if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &st) == 0 && S_ISSOCK(st.st_mode)) return;
  // A transport no D-Bus library has: connecting fails at once, and nothing is launched.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

int VirtualKeyCode(const QKeyEvent& event) {
  int key = event.key();
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return KEY_RETURN;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: return 0;
  }
}

namespace {

std::uint32_t Little(const QByteArray& bytes, qsizetype at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

}  // namespace

QImage ReadBitmap(QIODevice* device) {
  // Named, and not guessed from its bytes: Qt's own reader reads it, and no image plugin
  // is loaded to look at it first.
  QImageReader reader(device, "BMP");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QIcon ProgramIcon() {
  QFile file(":/quorvix/quorvix.ico");
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray ico = file.readAll();
  // The icon file: a directory of images, the first a bitmap without its file header whose
  // height counts the colour rows and the mask rows below them.
  if (ico.size() < 22 || Little(ico, 0, 4) != 0x00010000u) return {};
  const std::uint32_t size = Little(ico, 14, 4), offset = Little(ico, 18, 4);
  if (std::uint64_t{offset} + size > static_cast<std::uint64_t>(ico.size()) || size < 40) return {};
  QByteArray dib = ico.mid(offset, size);
  const std::uint32_t header = Little(dib, 0, 4), width = Little(dib, 4, 4), bits = Little(dib, 14, 2);
  const std::uint32_t height = Little(dib, 8, 4) / 2;
  std::uint32_t colours = Little(dib, 32, 4);
  if (colours == 0 && bits <= 8) colours = 1u << bits;
  if (header != 40 || width == 0 || width > 256 || height == 0 || height > 256 || bits == 0 || bits > 32 ||
      colours > 256)
    return {};
  const std::uint32_t pixelsAt = header + 4 * colours;
  const std::uint32_t colourRow = (width * bits + 31) / 32 * 4, maskRow = (width + 31) / 32 * 4;
  if (std::uint64_t{pixelsAt} + std::uint64_t{height} * (colourRow + maskRow) > size) return {};
  for (int i = 0; i < 4; ++i) dib[8 + i] = static_cast<char>((height >> (8 * i)) & 0xFF);
  QByteArray bmp("BM");
  auto put = [&bmp](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bmp += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(14 + size);
  put(0);
  put(14 + pixelsAt);
  bmp += dib;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::ReadOnly);
  QImage image = ReadBitmap(&buffer).convertToFormat(QImage::Format_ARGB32);
  if (image.size() != QSize(static_cast<int>(width), static_cast<int>(height))) return {};
  // A set bit of the mask is a clear pixel; the rows run from the bottom up, as the colours'.
  const char* mask = dib.constData() + pixelsAt + height * colourRow;
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x)
      if (static_cast<std::uint8_t>(mask[(height - 1 - y) * maskRow + x / 8]) & (0x80u >> (x % 8)))
        image.setPixel(static_cast<int>(x), static_cast<int>(y), 0);
  return QIcon(QPixmap::fromImage(image));
}

QString KeptSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/quorvix/quorvix.conf";
}

QString ToDisplay(const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

std::string FromDisplay(const QString& text) {
  QString stored = text;
  stored.replace(QChar::ParagraphSeparator, QChar('\n'));
  stored.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return stored.toStdString();
}

}  // namespace quorvix
