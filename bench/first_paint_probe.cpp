// Loaded with LD_PRELOAD into an unchanged Qt program: once the first widget has been
// painted, the program ends at the next turn of its event loop, after that painting
// pass (its flush to the screen included), so that the process's wall time is the time
// from exec to its first window painted. The program itself is not changed.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] { ::_exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

void InstallProbe() { QCoreApplication::instance()->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
