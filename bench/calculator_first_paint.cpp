// The calculator as it starts, stopped at the end of its main window's first paint.
#include "bench/first_paint.h"
#include "main_window/form1.h"

int main(int argc, char* argv[]) {
    FirstPaintApplication qt(argc, argv);
    forms::initializeToolkit();
    forms::Application application("Kalimo");
    kalimo::Form1 form1(application);
    form1.window().Show();
    return QApplication::exec();
}
