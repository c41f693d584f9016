// The run loop with SDL's dummy video driver: events reach the game as runtime input and
// app events, frames run, and quitting ends the loop.
#include <SDL.h>
#include <gtest/gtest.h>

#include "runtime/Stage.h"
#include "runtime/sdl/Frontend.h"
#include "runtime/sdl/Painter.h"
#include "runtime/sdl/Sdl.h"

namespace {

rt::sdl::SdlAudio::Config quiet() {
    rt::sdl::SdlAudio::Config c;
    c.openDevice = false;
    return c;
}

// A window's services with no sound device.
class RunWindow : public ::testing::Test {
protected:
    rt::sdl::SdlAudio audio{quiet()};
    rt::sdl::SdlApp app;
};

TEST_F(RunWindow, DeliversPressesAndTheBackKeyThenStopsWhenTheAppQuits) {
    std::vector<std::string> seen;
    app.asker = [&](const rt::DialogRequest& r) {
        seen.push_back("asked " + r.yes + " " + r.no);
        return true;
    };
    rt::resetRuntime(&audio, &app);

    int frames = 0;
    auto button = std::make_shared<rt::DisplayObject>();
    button->x = 200;
    button->y = 120;
    button->looks.push_back(rt::Look::rect(100, 100, 0xff0000ff));
    button->addEventListener(rt::EventType::Down, rt::ListenerKey::tag(&seen, 1), [&](rt::Event& e) {
        seen.push_back("down " + std::to_string(int(e.stageX)) + "," + std::to_string(int(e.stageY)));
    });
    button->addEventListener(rt::EventType::EnterFrame, rt::ListenerKey::tag(&seen, 2), [&](rt::Event&) {
        if (++frames != 2) return;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&e);
    });

    rt::sdl::Options big;
    big.width = 1600;
    big.height = 960;
    const int result = rt::sdl::runWindow(big, [&] {
        rt::stage().addChild(button);
        rt::runtime().appEvents.add(rt::AppEventType::BackKey, rt::ListenerKey::tag(&seen, 3), [&](rt::AppEvent&) {
            seen.push_back("back");
            rt::app().showDialog({"Do you realy want to exit?", "Yes or no?", "YES!", "NO!"}, [](bool yes) {
                if (yes) rt::app().quit();
            });
        });
        // A click a quarter across and a quarter down the window: stage point 200,120.
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 400;
        e.button.y = 240;
        SDL_PushEvent(&e);
        e.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&e);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 200,120", "back", "asked YES! NO!"}));
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(app.quitRequested());
    EXPECT_FALSE(rt::stage().renderer);  // the window's drawing hook went with the window
}

TEST_F(RunWindow, APilotsInputComesThroughTheWindowsOwnEventsAndItsExitCodeEndsTheRun) {
    rt::resetRuntime(&audio, &app);

    std::vector<std::string> seen;
    auto button = std::make_shared<rt::DisplayObject>();
    button->x = 200;
    button->y = 120;
    button->looks.push_back(rt::Look::rect(60, 60, 0xff0000ff));
    for (auto [type, name] : {std::pair{rt::EventType::Down, "down"}, std::pair{rt::EventType::Up, "up"},
                              std::pair{rt::EventType::Click, "click"}})
        button->addEventListener(type, rt::ListenerKey::tag(&seen, int(type)), [&seen, name = name](rt::Event& e) {
            seen.push_back(std::string(name) + " " + std::to_string(int(e.stageX)) + "," +
                           std::to_string(int(e.stageY)) + " frame " + std::to_string(rt::stage().frameNumber()));
        });

    using K = rt::PointerInput::Kind;
    rt::sdl::Options big;
    big.width = 1600;  // twice the stage: the pilot's stage points go out as window points
    big.height = 960;
    int asked = 0;
    big.pilot = [&](std::vector<rt::PointerInput>& input) -> std::optional<int> {
        ++asked;
        if (asked == 3) input = {{K::Move, 195, 118}, {K::Down, 195, 118}, {K::Up, 195, 118}};
        if (asked == 6) return 7;
        return std::nullopt;
    };
    const int result = rt::sdl::runWindow(big, [&] { rt::stage().addChild(button); });
    EXPECT_EQ(result, 7);
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 195,118 frame 3", "up 195,118 frame 3", "click 195,118 frame 3"}));
    EXPECT_FALSE(app.quitRequested());
}

TEST_F(RunWindow, DrawsOnlyFramesThatChangeAndNothingWhileHidden) {
    rt::resetRuntime(&audio, &app);
    auto ball = std::make_shared<rt::DisplayObject>();
    ball->looks.push_back(rt::Look::ellipse(40, 40, 0xff0000ff));
    std::vector<std::uint64_t> drawn;  // frames drawn so far, at each frame's start
    int frame = 0;
    ball->addEventListener(rt::EventType::EnterFrame, rt::ListenerKey::tag(&drawn, 1), [&](rt::Event&) {
        SDL_Window* win = rt::sdl::currentWindow();
        drawn.push_back(rt::sdl::painterFor(SDL_GetRenderer(win)).framesDrawn());
        ++frame;
        if (frame <= 4 || frame > 8) ball->x = 100 + frame;  // moves, except in frames 5 to 8
        if (frame == 10) SDL_HideWindow(win);                 // hidden from frame 10 on
        if (frame == 14) app.quit();
    });
    rt::sdl::Options o;
    EXPECT_EQ(rt::sdl::runWindow(o, [&] { rt::stage().addChild(ball); }), 0);
    // Each entry is the count before that frame's own drawing: frames 1 to 4 and 9 are
    // drawn; 5 to 8 look like frame 4; from 10 on the window is hidden, though the ball moves.
    EXPECT_EQ(drawn, (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5}));
}

}  // namespace
