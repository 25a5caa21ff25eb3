#include "forms/application.h"

#include "forms/toolkit.h"
#include "forms/window.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QMessageBox>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>
#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace forms {

namespace {

// The user's number format, as the environment sets it (LC_ALL, LC_NUMERIC, LANG).
std::string userDecimalSeparator() {
    std::string separator = utf8(QLocale::system().decimalPoint());
    return separator.empty() ? std::string(1, '.') : separator;
}

// The name of a type as its source spells it, where the compiler's library can tell it.
std::string typeName(const std::type_info& type) {
#if __has_include(<cxxabi.h>)
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && name != nullptr) {
        return name.get();
    }
#endif
    return type.name();
}

// The type of the exception being handled, when the compiler's library can tell it.
std::string currentExceptionType() {
#if __has_include(<cxxabi.h>)
    if (const std::type_info* type = abi::__cxa_current_exception_type(); type != nullptr) {
        return typeName(*type);
    }
#endif
    return "type inconnu";
}

// An error that no code expected: whoever runs the program from a terminal or reads its log
// learns what it was.
void logUnexpected(const std::string& type, const std::string& text) {
    qCritical().noquote() << qs("Erreur inattendue dans un gestionnaire d'événement (" + type +
                                ")" + (text.empty() ? std::string() : " : " + text));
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
    } catch (const std::exception& error) {
        logUnexpected(typeName(typeid(error)), error.what());
        showMessage(kUnexpectedError);
    } catch (...) {
        logUnexpected(currentExceptionType(), std::string());
        showMessage(kUnexpectedError);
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
