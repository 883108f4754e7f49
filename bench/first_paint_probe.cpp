// Loaded with LD_PRELOAD into an unchanged Qt program, to measure it from outside:
// once its first window has been painted, at the next turn of the event loop (after
// that painting pass and its flush), the program either ends at once, so that the
// process's wall time runs from exec to the first window painted, or says "painted"
// on stderr and goes on, so that its memory can be read while it idles.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
#if QUORVIX_PROBE_EXIT
        ::_exit(0);
#else
        std::fputs("painted\n", stderr);
        std::fflush(stderr);
#endif
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

void InstallProbe() { QCoreApplication::instance()->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
