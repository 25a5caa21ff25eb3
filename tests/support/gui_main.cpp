// Entry point of the GUI tests: one QApplication for the whole run, with the toolkit set up as
// the program sets it up.
#include "forms/forms.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The windows are real but never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication qt(argc, argv);
    forms::initializeToolkit();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
