// A Qt window with one label, stopped at the end of its first paint: what showing any text costs.
#include "bench/first_paint.h"

#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    FirstPaintApplication qt(argc, argv);
    QWidget window;
    window.setWindowTitle("Kalimo");
    window.setFixedSize(535, 354);
    QLabel label("Formules", &window);
    window.show();
    return QApplication::exec();
}
