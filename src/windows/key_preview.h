#pragma once

#include <QApplication>
#include <QObject>
#include <functional>

class QWidget;

namespace quorvix {

// Reports every key going down in a window before the focused control sees it,
// auto-repeats included, as a virtual-key code and a shift state (1 Shift, 2 Ctrl, 4 Alt).
class KeyPreview : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<void(int keyCode, int shift)>;
  KeyPreview(QWidget* window, Handler handler);
  ~KeyPreview() override;

  // Called by Application for each key event before it is delivered.
  static void Preview(QObject* receiver, QEvent* event);

 private:
  QWidget* window_;
  Handler handler_;
};

// The application object of the program and its tests. Key events reach notify()
// once each, before Qt hands them to the focused control and its parents in turn,
// which is where a window's key preview belongs.
class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace quorvix
