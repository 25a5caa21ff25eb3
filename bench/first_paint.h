// The application object of the programs that the benchmark starts: it reports the moment the
// first paint of the window has ended, on the monotonic clock, and then ends the process.
//
// The first paint ends when the event in whose handling the first widget was painted has been
// handled: by then every child is painted and the backing store is flushed, as Qt paints a
// window and flushes it in one go.
#pragma once

#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <ctime>

class FirstPaintApplication : public QApplication {
  public:
    FirstPaintApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_ = true;
        }
        ++depth_;
        const bool result = QApplication::notify(receiver, event);
        --depth_;
        if (depth_ == 0 && painted_ && !reported_) {
            reported_ = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return result;
    }

  private:
    int depth_ = 0;
    bool painted_ = false;
    bool reported_ = false;
};
