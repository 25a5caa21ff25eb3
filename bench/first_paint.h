// The application object of the programs that the benchmark starts: it reports the moment the
// first paint of the window has ended, on the monotonic clock, and then ends the event loop.
//
// A paint ends when the event in whose handling a widget was painted has been handled: by then
// every child is painted and the backing store is flushed, as Qt paints a window and flushes it
// in one go. The object keeps the end of every later paint too, for the programs that go on
// picking once the first paint has ended.
#pragma once

#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <ctime>

// Nanoseconds on the monotonic clock, the clock the benchmark reads.
inline long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class FirstPaintApplication : public QApplication {
  public:
    FirstPaintApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // How many paints have ended so far, and when the last one ended (0 before any).
    int paintsEnded() const { return paintsEnded_; }
    long long lastPaintEnd() const { return lastPaintEnd_; }

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painting_ = true;
        }
        ++depth_;
        const bool result = QApplication::notify(receiver, event);
        --depth_;
        if (depth_ == 0 && painting_) {
            painting_ = false;
            lastPaintEnd_ = monotonicNanoseconds();
            ++paintsEnded_;
            if (paintsEnded_ == 1) {
                std::printf("%lld\n", lastPaintEnd_);
                std::fflush(stdout);
                QMetaObject::invokeMethod(
                    this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
            }
        }
        return result;
    }

  private:
    int depth_ = 0;
    bool painting_ = false;
    int paintsEnded_ = 0;
    long long lastPaintEnd_ = 0;
};
