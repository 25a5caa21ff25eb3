// The user's picks, as the programs that go on picking after their first paint make them: each
// pick timed from its start to the end of the paint it causes. The calculator and the window
// built by hand make the same picks in the same order, so their figures line up one for one.
#pragma once

#include "bench/first_paint.h"
#include "figures/catalogue.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <utility>

namespace bench {

// Handles the events that are waiting, again and again until a round paints nothing.
inline void settle(const FirstPaintApplication& app) {
    for (int round = 0; round < 100; ++round) {
        const int before = app.paintsEnded();
        QCoreApplication::processEvents();
        if (app.paintsEnded() == before) {
            return;
        }
    }
    throw std::runtime_error("the window never stops painting");
}

// Runs the pick, then the events it leaves, until the window has painted what the pick changed;
// the milliseconds from the start of the pick to the end of the last paint it caused. A pick that
// paints nothing within five seconds is an error: it would time nothing.
template <class Pick> double timedToPaint(const FirstPaintApplication& app, Pick pick) {
    const int before = app.paintsEnded();
    const long long start = monotonicNanoseconds();
    pick();
    const long long deadline = start + 5'000'000'000LL;
    while (app.paintsEnded() == before) {
        if (monotonicNanoseconds() > deadline) {
            throw std::runtime_error("a pick painted nothing within five seconds");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    settle(app);
    return double(app.lastPaintEnd() - start) / 1e6;
}

// How a window makes each pick.
struct Picker {
    std::function<void()> surfaces; // "&Surfaces planes"
    std::function<void()> volumes;  // "&Volumes et surfaces non planes"
    // The entry of the list shown, 0 for its first, as the user picks it from the list.
    std::function<void(std::size_t)> entry;
};

// Makes the picks and prints their milliseconds, two lines:
//   family <first "&Surfaces planes"> <first "&Volumes..."> <again "&Surfaces planes">
//          <again "&Volumes...">
//   list <each other plane entry from the list, in list order> <each other solid, likewise>
// Every one of the 21 entries has been shown once it returns.
inline void pickAndPrint(const FirstPaintApplication& app, const Picker& picker) {
    settle(app);
    std::printf("family");
    for (const auto& pick : {picker.surfaces, picker.volumes, picker.surfaces, picker.volumes}) {
        std::printf(" %.4f", timedToPaint(app, pick));
    }
    std::printf("\nlist");
    const std::pair<std::function<void()>, kalimo::Famille> families[] = {
        {picker.surfaces, kalimo::Famille::Surfaces}, {picker.volumes, kalimo::Famille::Volumes}};
    for (const auto& [family, famille] : families) {
        timedToPaint(app, family);
        for (std::size_t i = 1; i < kalimo::Catalogue(famille).size(); ++i) {
            std::printf(" %.4f", timedToPaint(app, [&] { picker.entry(i); }));
        }
    }
    std::printf("\n");
}

} // namespace bench
