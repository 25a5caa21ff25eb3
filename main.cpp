// Kalimo: the calculator starts into its main window, built from its stored description.
#include "forms/description/reader.h"
#include "main_window/form1.h"
#include "main_window/stored_description.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    forms::initializeToolkit();
    forms::Application application("Kalimo");
    try {
        const forms::Description description =
            forms::readDescription(kalimo::storedForm1Description());
        kalimo::Form1 form1(application, description);
        form1.window().Show();
        if (application.ended()) {
            return 0;
        }
        return QApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kalimo: %s\n", error.what());
        return 1;
    }
}
