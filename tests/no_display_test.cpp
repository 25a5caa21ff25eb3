// The program started where no window can be opened: it says why in one French sentence of its
// own, on standard error, and leaves with status 1 (no abort, so no core dump).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
    bool exited = false; // left by itself rather than killed by a signal
    int status = -1;
    std::string errors; // what it wrote on standard error
};

// Starts the program with the environment of the test, less the variables that choose a display
// or a platform, plus `extra`, and waits for it.
Outcome run(const std::vector<std::string>& extra) {
    std::vector<std::string> variables;
    for (char** v = environ; *v != nullptr; ++v) {
        const std::string variable = *v;
        if (!variable.starts_with("DISPLAY=") && !variable.starts_with("WAYLAND_DISPLAY=") &&
            !variable.starts_with("QT_QPA_PLATFORM=")) {
            variables.push_back(variable);
        }
    }
    variables.insert(variables.end(), extra.begin(), extra.end());
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = KALIMO_EXECUTABLE;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    Outcome outcome;
    if (spawned != 0) {
        close(pipeEnds[0]);
        ADD_FAILURE() << "could not start " << program;
        return outcome;
    }
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        outcome.errors.append(buffer, std::size_t(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.exited = WIFEXITED(status);
    outcome.status = outcome.exited ? WEXITSTATUS(status) : -WTERMSIG(status);
    return outcome;
}

TEST(NoDisplay, SaysWhyInFrenchAndLeavesWithStatusOne) {
    struct Case {
        const char* what;
        std::vector<std::string> environment;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"no DISPLAY", {}, "aucun affichage n'est indiqué (la variable DISPLAY est vide)"},
        {"empty DISPLAY",
         {"DISPLAY="},
         "aucun affichage n'est indiqué (la variable DISPLAY est vide)"},
        {"a display that does not answer",
         {"DISPLAY=:9876"},
         "l'affichage « :9876 » ne répond pas"},
        {"the X platform asked for, no display",
         {"QT_QPA_PLATFORM=xcb"},
         "aucun affichage n'est indiqué (la variable DISPLAY est vide)"},
        {"an unknown platform",
         {"QT_QPA_PLATFORM=unknown", "DISPLAY=:9876"},
         "la plateforme graphique « unknown » demandée par QT_QPA_PLATFORM n'a pas pu démarrer"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run(c.environment);
        EXPECT_TRUE(outcome.exited) << c.what << ": killed by signal " << -outcome.status;
        EXPECT_EQ(outcome.status, 1) << c.what;
        const std::string sentence =
            "Kalimo : aucune fenêtre ne peut s'ouvrir, car " + c.reason + ".\n";
        EXPECT_TRUE(outcome.errors.starts_with(sentence)) << c.what << ":\n" << outcome.errors;
    }
}

} // namespace
