#include "windows/platform.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStandardPaths>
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
