#include "forms/application.h"

#include "forms/toolkit.h"
#include "forms/window.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

namespace forms {

namespace {

// The user's number format, as the environment sets it (LC_ALL, LC_NUMERIC, LANG).
std::string userDecimalSeparator() {
    std::string separator = utf8(QLocale::system().decimalPoint());
    return separator.empty() ? std::string(1, '.') : separator;
}

} // namespace

Application::Application(std::string title)
    : title_(std::move(title)), decimalSeparator_(userDecimalSeparator()) {
    messageSink_ = [](const std::string& boxTitle, const std::string& text) {
        QMessageBox box(QMessageBox::Warning, qs(boxTitle), qs(text), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    };
    quit_ = [] { QCoreApplication::exit(0); };
}

void Application::guard(const Handler& handler) {
    if (ended_) {
        return;
    }
    try {
        handler();
    } catch (const UserError& error) {
        showMessage(error.what());
    } catch (const std::bad_alloc&) {
        showMessage("La mémoire manque pour terminer cette opération ; elle a été abandonnée.");
    } catch (...) {
        showMessage("Une erreur inattendue est survenue ; l'opération a été abandonnée.");
    }
}

void Application::showMessage(const std::string& text) {
    if (messageSink_) {
        messageSink_(title_, text);
    }
}

void Application::End() {
    if (ended_) {
        return;
    }
    ended_ = true;
    for (Window* window : windows_) {
        window->Hide();
    }
    if (quit_) {
        quit_();
    }
}

void Application::registerWindow(Window* window) {
    windows_.push_back(window);
}

void Application::unregisterWindow(Window* window) {
    std::erase(windows_, window);
}

} // namespace forms
