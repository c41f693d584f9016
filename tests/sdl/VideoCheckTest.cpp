// Only a video driver that shows windows counts as a display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/sdl/Sdl.h"

namespace {

TEST(VideoCheck, DriversThatShowNothingAreNoDisplay) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = before ? before : "";
    for (const char* driver : {"dummy", "offscreen"}) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        std::string got;
        EXPECT_FALSE(rt::sdl::canShowWindows(&got)) << driver;
        EXPECT_EQ(got, driver);
    }
    // No driver starts at all: no display either.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string got = "?";
    EXPECT_FALSE(rt::sdl::canShowWindows(&got));
    EXPECT_EQ(got, "");
    if (before) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
