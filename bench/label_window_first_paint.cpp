// A Qt window with one label, stopped at its first paint: what showing any text costs.
#include "bench/first_paint.h"

#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    QWidget window;
    window.setWindowTitle("Kalimo");
    window.setFixedSize(535, 354);
    QLabel label("Formules", &window);
    FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}
