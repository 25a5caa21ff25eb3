// The program as the toolkit runs it.
#pragma once

#include "forms/controls.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace forms {

class Window;

// An error whose message is meant for the user: the guard shows its text as it stands, in a
// message box titled with the program's name.
class UserError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What the user is told of an error that no code expected.
inline constexpr const char* kUnexpectedError =
    "Une erreur inattendue est survenue ; l'opération a été abandonnée.";

// The program as the toolkit runs it: the guard around every event, the message box, the user's
// number format and the end of the program.
class Application {
  public:
    using MessageSink = std::function<void(const std::string& title, const std::string& text)>;

    explicit Application(std::string title);

    const std::string& title() const { return title_; }

    // Runs an event handler: an error never leaves it. The user is told in a message box titled
    // with the program's name, and the program goes on. An error other than a UserError or a
    // lack of memory is also logged as critical, with its type and its own text where known.
    void guard(const Handler& handler);

    // The message box; tests replace it to read the message instead of showing a modal box.
    void SetMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }
    void showMessage(const std::string& text);

    // The decimal separator of the user's number format (from LC_ALL, LC_NUMERIC, LANG).
    const std::string& decimalSeparator() const { return decimalSeparator_; }
    void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

    // Ends the program at once: no further event runs, every window closes.
    void End();
    bool ended() const { return ended_; }
    // What ending does to the event loop; tests replace it so the test run goes on.
    void SetQuit(Handler quit) { quit_ = std::move(quit); }

    void registerWindow(Window* window);
    void unregisterWindow(Window* window);

  private:
    std::string title_;
    MessageSink messageSink_;
    std::string decimalSeparator_;
    Handler quit_;
    bool ended_ = false;
    std::vector<Window*> windows_;
};

// Toolkit set-up that must run once, after the QApplication exists: font look-alikes and the
// default font of the controls.
void initializeToolkit();

} // namespace forms
