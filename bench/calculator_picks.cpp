// The calculator as it starts, then the user's picks: the first pick of each family, the same
// picks again, then every other entry. Prints, after the time of the first paint:
//   <first "&Surfaces planes"> <first "&Volumes..."> <again "&Surfaces planes">
//   <again "&Volumes..."> (milliseconds, each the handler run to its end)
//   <RssAnon after start> <RssAnon after all 21 entries> (KiB)
#include "bench/first_paint.h"
#include "main_window/form1.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The program's own memory: its anonymous resident pages, in KiB.
long rssAnonKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("RssAnon:", 0) == 0) {
            return std::stol(line.substr(8));
        }
    }
    return -1;
}

// Runs one pick and lets the window paint what it shows; returns the pick's milliseconds.
template <class Pick> double timed(Pick pick) {
    const auto start = std::chrono::steady_clock::now();
    pick();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

} // namespace

int main(int argc, char* argv[]) {
    FirstPaintApplication qt(argc, argv);
    forms::initializeToolkit();
    forms::Application application("Kalimo");
    kalimo::Form1 form1(application);
    form1.window().Show();
    QApplication::exec(); // returns once the first paint has ended
    const long startRss = rssAnonKiB();

    const double firstSurface = timed([&] { form1.Surface_Click(); });
    const double firstVolume = timed([&] { form1.Volume_Click(); });
    const double againSurface = timed([&] { form1.Surface_Click(); });
    const double againVolume = timed([&] { form1.Volume_Click(); });
    const auto pickAll = [&](auto& names) {
        for (std::size_t i = 2; i < names.size(); ++i) {
            timed([&] {
                form1.Liste.SetText(names[i]);
                form1.Liste_Click();
            });
        }
    };
    timed([&] { form1.Surface_Click(); });
    pickAll(form1.NomsSurfaces);
    timed([&] { form1.Volume_Click(); });
    pickAll(form1.NomsVolumes);
    const long endRss = rssAnonKiB();

    std::printf("%.4f %.4f %.4f %.4f %ld %ld\n", firstSurface, firstVolume, againSurface,
                againVolume, startRss, endRss);
    return 0;
}
