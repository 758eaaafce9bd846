// The display's safe area and current resolution.
#include <gtest/gtest.h>

#include "platform/engine/io/Screen.h"
#include "tests/support/EngineFixture.h"

namespace {

class DisplayTest : public testing_support::EngineTest {};

TEST_F(DisplayTest, BothDefaultToTheWholeScreenUntilTheDeviceTells) {
    settings.screenWidth = 720;
    settings.screenHeight = 1600;
    // The screen size is taken from the settings at start, so the change needs a restart.
    Restart();
    EXPECT_EQ(engine::Screen::safeArea(), (engine::Rect{0, 0, 720, 1600}));
    EXPECT_EQ(engine::Screen::currentResolution(), (engine::Resolution{720, 1600}));
    // Leaves 80 pixels free at both ends of the height: 80 + 1440 + 80 = 1600.
    engine::Screen::SetSafeArea({0, 80, 720, 1440});
    engine::Screen::SetCurrentResolution({1440, 3200});
    EXPECT_EQ(engine::Screen::safeArea(), (engine::Rect{0, 80, 720, 1440}));
    EXPECT_EQ(engine::Screen::currentResolution(), (engine::Resolution{1440, 3200}));
    // The resolution told by the device is kept apart from the screen size, which stays at 720.
    EXPECT_EQ(engine::Screen::width(), 720);
    Restart();
    EXPECT_EQ(engine::Screen::safeArea(), (engine::Rect{0, 0, 720, 1600}));
}

}  // namespace
