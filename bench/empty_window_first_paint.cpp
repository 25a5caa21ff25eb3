// An empty Qt window of the calculator's size, stopped at its first paint: the yardstick.
#include "bench/first_paint.h"

#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    QWidget window;
    window.setWindowTitle("Kalimo");
    window.setFixedSize(535, 354);
    FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}
