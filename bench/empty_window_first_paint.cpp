// An empty Qt window of the calculator's size, stopped at the end of its first paint.
#include "bench/first_paint.h"

#include <QWidget>

int main(int argc, char* argv[]) {
    FirstPaintApplication qt(argc, argv);
    QWidget window;
    window.setWindowTitle("Kalimo");
    window.setFixedSize(535, 354);
    window.show();
    return QApplication::exec();
}
