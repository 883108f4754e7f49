#include "windows/key_preview.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "windows/fatal_error.h"
#include "windows/platform.h"

namespace quorvix {
namespace {

std::vector<KeyPreview*>& Previews() {
  static std::vector<KeyPreview*> previews;
  return previews;
}

}  // namespace

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  Previews().push_back(this);
}

KeyPreview::~KeyPreview() { std::erase(Previews(), this); }

void KeyPreview::Preview(QObject* receiver, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) return;
  QWidget* window = static_cast<QWidget*>(receiver)->window();
  const auto& key = static_cast<const QKeyEvent&>(*event);
  int shift = 0;
  if (key.modifiers() & Qt::ShiftModifier) shift |= 1;
  if (key.modifiers() & Qt::ControlModifier) shift |= 2;
  if (key.modifiers() & Qt::AltModifier) shift |= 4;
  int code = VirtualKeyCode(key);
  for (KeyPreview* preview : std::vector<KeyPreview*>(Previews())) {
    if (preview->window_ == window) RunHandler([&] { preview->handler_(code, shift); });
  }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("quorvix");
  setQuitOnLastWindowClosed(false);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  KeyPreview::Preview(receiver, event);
  return QApplication::notify(receiver, event);
}

}  // namespace quorvix
