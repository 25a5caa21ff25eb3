// The calculator as it starts, then the user's picks (bench/picks.h), each timed to the end of
// the paint it causes. Prints, after the time of the first paint, the two lines of the picks and
//   memory <RssAnon> <RssFile> <VmHWM> after start, then the same after all 21 entries (KiB)
// RssAnon is the program's own memory, RssFile the pages of the files it maps (its libraries and
// fonts), VmHWM the peak of both so far.
#include "bench/first_paint.h"
#include "bench/picks.h"
#include "main_window/form1.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// A field of /proc/self/status in KiB.
long statusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    throw std::runtime_error("no " + field + " in /proc/self/status");
}

struct Memory {
    long anon, file, peak;
};

Memory memory() {
    return {statusKiB("RssAnon"), statusKiB("RssFile"), statusKiB("VmHWM")};
}

} // namespace

int main(int argc, char* argv[]) {
    FirstPaintApplication qt(argc, argv);
    forms::initializeToolkit();
    forms::Application application("Kalimo");
    kalimo::Form1 form1(application);
    form1.window().Show();
    QApplication::exec(); // returns once the first paint has ended
    try {
        bench::settle(qt);
        const Memory start = memory();
        bench::pickAndPrint(qt, {.surfaces = [&] { form1.Surface_Click(); },
                                 .volumes = [&] { form1.Volume_Click(); },
                                 .entry =
                                     [&](std::size_t i) {
                                         form1.Liste.SetText(form1.Liste.List(int(i)));
                                         form1.Liste_Click();
                                     }});
        const Memory end = memory();
        std::printf("memory %ld %ld %ld %ld %ld %ld\n", start.anon, start.file, start.peak,
                    end.anon, end.file, end.peak);
    } catch (const std::exception& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "calculator_picks: %s\n", error.what());
        return 1;
    }
    return 0;
}
