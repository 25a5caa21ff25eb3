// The calculator as it starts, stopped at the end of its main window's first paint.
#include "bench/first_paint.h"
#include "forms/description/reader.h"
#include "main_window/form1.h"
#include "main_window/stored_description.h"

int main(int argc, char* argv[]) {
    FirstPaintApplication qt(argc, argv);
    forms::initializeToolkit();
    forms::Application application("Kalimo");
    const forms::Description description = forms::readDescription(kalimo::storedForm1Description());
    kalimo::Form1 form1(application, description);
    form1.window().Show();
    return QApplication::exec();
}
