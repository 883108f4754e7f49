#include "windows/key_preview.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QWidget>

#include "windows/fatal_error.h"
#include "windows/platform.h"

namespace quorvix {

KeyPreview::KeyPreview(QWidget* window, Handler handler) : QObject(window), handler_(std::move(handler)) {
  Watch(window);
}

void KeyPreview::Watch(QObject* object) {
  if (!object->isWidgetType() || object == this) return;
  object->installEventFilter(this);
  for (QObject* child : object->children()) Watch(child);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildAdded) {
    Watch(static_cast<QChildEvent*>(event)->child());
    return false;
  }
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // Another window inside this one's tree (a dialog) has keys of its own.
  if (widget->window() != parent()) return false;
  if (type != QEvent::KeyPress) {
    // Every key-down from the window system comes after its shortcut check, and the next
    // after a key-up: whatever arrives then is a new key, wherever it is sent.
    lastKey_ = nullptr;
    return false;
  }
  const bool passedUp =
      event == lastKey_ && lastSeenAt_ && !lastSeenAt_->isWindow() && lastSeenAt_->parentWidget() == widget;
  lastKey_ = event;
  lastSeenAt_ = widget;
  if (passedUp) return false;

  const auto& key = static_cast<const QKeyEvent&>(*event);
  int shift = 0;
  if (key.modifiers() & Qt::ShiftModifier) shift |= 1;
  if (key.modifiers() & Qt::ControlModifier) shift |= 2;
  if (key.modifiers() & Qt::AltModifier) shift |= 4;
  const int code = VirtualKeyCode(key);
  RunHandler([&] { handler_(code, shift); });
  return false;
}

}  // namespace quorvix
