// Kalimo: the calculator starts into its main window, built from its stored description.
#include "main_window/form1.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What the toolkit says while it starts is held back, so that when no window can be opened the
// program's own sentence comes first and the toolkit's reasons follow. Qt takes its message
// handler as a plain function, so the held messages can only be reached through this pointer;
// it is set only while the QApplication is being built.
std::vector<std::string>* heldMessages = nullptr;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Why the toolkit could not start, as far as the environment tells.
std::string whyNoWindow() {
    std::string platform = environment("QT_QPA_PLATFORM");
    platform = platform.substr(0, platform.find(':'));
    if (!platform.empty() && platform != "xcb") {
        return "la plateforme graphique « " + platform +
               " » demandée par QT_QPA_PLATFORM n'a pas pu démarrer";
    }
    const std::string display = environment("DISPLAY");
    if (display.empty()) {
        return "aucun affichage n'est indiqué (la variable DISPLAY est vide)";
    }
    return "l'affichage « " + display + " » ne répond pas";
}

std::string formatted(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QByteArray bytes = qFormatLogMessage(type, context, message).toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// The toolkit ends a start that found no platform with a fatal message, which would abort the
// program. The program says why in French instead and leaves with status 1.
void startupHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (heldMessages != nullptr) {
            heldMessages->push_back(formatted(type, context, message));
        }
        return;
    }
    std::string text = "Kalimo : aucune fenêtre ne peut s'ouvrir, car " + whyNoWindow() + ".\n";
    if (heldMessages != nullptr) {
        for (const std::string& line : *heldMessages) {
            text += line + '\n';
        }
    }
    text += formatted(type, context, message) + '\n';
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    _exit(1);
}

} // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string> startupMessages;
    heldMessages = &startupMessages;
    const QtMessageHandler toolkitHandler = qInstallMessageHandler(startupHandler);
    QApplication qt(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    heldMessages = nullptr;
    for (const std::string& line : startupMessages) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }

    forms::initializeToolkit();
    forms::Application application("Kalimo");
    try {
        kalimo::Form1 form1(application);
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
