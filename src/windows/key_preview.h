#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace quorvix {

// Reports every key going down in a window before the focused control sees it,
// auto-repeats included, as a virtual-key code and a shift state (1 Shift, 2 Ctrl, 4 Alt).
// It filters the events of the window and of every control in it, those made later too.
class KeyPreview : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<void(int keyCode, int shift)>;
  KeyPreview(QWidget* window, Handler handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QObject* object);

  Handler handler_;
  // A key the focused control ignores goes on to its parent as the same event; this
  // is where the last key-down was seen, so that it is reported once only. A new event
  // may reuse the address of an old one, so only a step to the parent counts.
  const QEvent* lastKey_ = nullptr;
  QPointer<QWidget> lastSeenAt_;
};

}  // namespace quorvix
