// Where a window stands once kept on the screen: where it is when it fits the available area,
// else moved just enough to lie within it, its top-left corner first when it is larger.
#include "forms/window.h"

#include <gtest/gtest.h>
#include <vector>

namespace forms {
namespace {

TEST(KeptWithin, MovesAWindowJustEnoughToLieWithinTheAvailableArea) {
    struct Case {
        const char* what;
        QRect frame;
        QRect available;
        QPoint expected;
    };
    // A screen of 1366 x 768 with a panel of 32 pixels at its top.
    const QRect screen(0, 32, 1366, 736);
    const std::vector<Case> cases = {
        {"fits: stays", {248, 206, 535, 354}, screen, {248, 206}},
        {"fits exactly", {0, 32, 1366, 736}, screen, {0, 32}},
        {"touching the right and bottom edges", {831, 414, 535, 354}, screen, {831, 414}},
        {"one pixel beyond the right edge", {832, 100, 535, 354}, screen, {831, 100}},
        {"beyond the bottom edge", {100, 700, 535, 354}, screen, {100, 414}},
        {"beyond both", {1200, 600, 535, 354}, screen, {831, 414}},
        {"left of the screen", {-40, 100, 535, 354}, screen, {0, 100}},
        {"under the panel", {100, 0, 535, 354}, screen, {100, 32}},
        {"above and left of it", {-500, -500, 535, 354}, screen, {0, 32}},
        {"wider than the screen", {300, 100, 1500, 354}, screen, {0, 100}},
        {"taller than the screen", {300, 100, 535, 900}, screen, {300, 32}},
        {"larger both ways", {248, 206, 1600, 900}, screen, {0, 32}},
        {"larger, already left of the screen", {-300, -300, 1600, 900}, screen, {0, 32}},
        {"at scale factor 2", {124, 103, 535, 354}, {0, 0, 683, 384}, {124, 30}},
        {"second screen to the right", {2000, 100, 535, 354}, {1366, 0, 1920, 1050}, {2000, 100}},
        {"beyond a second screen", {3000, 900, 535, 354}, {1366, 0, 1920, 1050}, {2751, 696}},
        {"no available area: stays", {3000, 900, 535, 354}, {}, {3000, 900}},
    };
    for (const Case& c : cases) {
        const QRect placed = keptWithin(c.frame, c.available);
        EXPECT_EQ(placed.topLeft(), c.expected) << c.what;
        EXPECT_EQ(placed.size(), c.frame.size()) << c.what;
        const bool fits =
            c.frame.width() <= c.available.width() && c.frame.height() <= c.available.height();
        if (fits) {
            EXPECT_TRUE(c.available.contains(placed)) << c.what;
        }
    }
}

} // namespace
} // namespace forms
