#pragma once

#include <QString>
#include <string>

class QIcon;
class QImage;
class QIODevice;
class QKeyEvent;
class QWidget;

namespace quorvix {

// The few window-platform services the handlers call, over Qt.

// A modal one-line input box titled with the application title; "" when cancelled.
std::string InputBox(QWidget* parent, const std::string& prompt);

// A modal message box with an OK button; line breaks in `text` are CR LF.
void MessageBox(QWidget* parent, const std::string& text, const std::string& title);

// The system clipboard's text.
struct Clipboard {
  static void SetText(const std::string& text);
  static std::string GetText();
};

// Ends the program: the event loop returns `status` as soon as the handler is done.
void EndProgram(int status = 0);

// To be called before the application is made. Where no session bus is named and the
// user has none running, D-Bus would launch one for the program (dbus-launch on X11),
// which outlives it and writes under HOME; the bus is then named as one that cannot be
// reached, and only accessibility is lost.
void StartNoSessionBus();

// The code of Enter, as a virtual key and as a typed character alike.
inline constexpr int KEY_RETURN = 13;

// The Windows virtual-key code of a key (F5 is 116), 0 for keys without one here.
int VirtualKeyCode(const QKeyEvent& event);

// A bitmap (BMP) read by Qt's own reader, without the image plugins' probe of its bytes.
QImage ReadBitmap(QIODevice* device);

// The program's icon (the 32 x 32 picture of the assets' icon file), read without the
// image plugins: a 16-colour icon is a bitmap and its mask, which Qt's own reader reads.
QIcon ProgramIcon();

// Where the reader keeps its settings between runs: quorvix/quorvix.conf in the user's
// configuration folder (XDG_CONFIG_HOME, ~/.config where it is not set), asked afresh.
QString KeptSettingsFile();

// Text crossing between the core (UTF-8, CR LF line breaks) and Qt widgets.
QString ToDisplay(const std::string& text);
std::string FromDisplay(const QString& text);

}  // namespace quorvix
