// Window and touch positions to stage points, and SDL events to runtime input.
#include <gtest/gtest.h>

#include "runtime/sdl/Input.h"
#include "runtime/sdl/Sdl.h"

namespace {

using rt::AppEventType;
using Kind = rt::PointerInput::Kind;

// The stage is 800 by 480 points, and each axis has its own factor, so a window of another shape
// distorts the picture instead of getting bars. In the 1024 by 768 window, 256 becomes 256 * 800 /
// 1024 = 200 and 192 becomes 192 * 480 / 768 = 120. The portrait rows would fail if one shared
// factor were used.
TEST(WindowToStage, EachAxisIsStretchedOnItsOwn) {
    struct Case {
        int w, h;
        double wx, wy, sx, sy;
    } cases[] = {
        {800, 480, 0, 0, 0, 0},          {800, 480, 400, 240, 400, 240},
        {800, 480, 800, 480, 800, 480},  {1600, 960, 400, 240, 200, 120},
        {1600, 960, 1600, 960, 800, 480}, {1024, 768, 512, 384, 400, 240},
        {1024, 768, 256, 192, 200, 120},  {400, 240, 100, 60, 200, 120},
        {1920, 1080, 960, 540, 400, 240}, {1920, 1080, 1920, 0, 800, 0},
        {480, 800, 240, 400, 400, 240},   {480, 800, 480, 800, 800, 480},
    };
    // The far edge counts as a valid position: x 1920 in a 1920-wide window lands on 800, not 799.
    for (const Case& c : cases) {
        rt::Point p = rt::sdl::windowToStage(c.wx, c.wy, c.w, c.h);
        EXPECT_DOUBLE_EQ(p.x, c.sx) << c.w << "x" << c.h << " at " << c.wx << "," << c.wy;
        EXPECT_DOUBLE_EQ(p.y, c.sy) << c.w << "x" << c.h << " at " << c.wx << "," << c.wy;
    }
    // Touch positions come as fractions of the window, so no window size is passed: 0.25 * 800 =
    // 200 and 0.75 * 480 = 360.
    rt::Point t = rt::sdl::touchToStage(0.25, 0.75);
    EXPECT_DOUBLE_EQ(t.x, 200);
    EXPECT_DOUBLE_EQ(t.y, 360);
}

// Positions are window pixels. The device in which decides whether the press counts:
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch, while the default 0 stands for
// a real mouse.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// Unlike the mouse helpers, x and y are fractions from 0 to 1. The default touch device 1 differs
// from SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event key(SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}
// The timestamp is in milliseconds and matters to the dialog test, which compares focus changes at
// different times.
SDL_Event window(Uint8 what, Uint32 at) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.timestamp = at;
    return e;
}

// Flattens a translation into one line so that a whole result, including its order, is checked by
// one string comparison. Pointer inputs come first, then the app event, then the flags; an empty
// string means nothing came out at all.
std::string describe(const rt::sdl::Translated& t) {
    std::string s;
    for (const auto& p : t.pointer) {
        s += p.kind == Kind::Down ? "down " : p.kind == Kind::Up ? "up " : "move ";
        // Fractions are cut off, so the expected strings hold whole stage points only.
        s += std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + " ";
    }
    if (t.app) {
        switch (t.app->type) {
            case AppEventType::Activate: s += "activate "; break;
            case AppEventType::Deactivate: s += "deactivate "; break;
            case AppEventType::BackKey: s += "back "; break;
            case AppEventType::OrientationChanging:
                s += std::string("orient ") + rt::orientationName(t.app->before) + " " +
                     rt::orientationName(t.app->after) + " ";
                break;
        }
    }
    if (t.toggleFullscreen) s += "fullscreen ";
    if (t.quit) s += "quit ";
    // Every part ends in a space; the last one is dropped, and the check is needed because
    // pop_back on an empty string is undefined.
    if (!s.empty()) s.pop_back();
    return s;
}

// Each step feeds one event to the same translator (window 1600 by 960) and names what the
// game receives.
TEST(EventTranslator, TouchAndMouseEachReachTheGameOnceAndKeysBecomeAppEvents) {
    // The order of the steps matters. Finger 7 goes down at 0.5, 0.25, which is 400,120, and the
    // game gets a move there before the press, since the pointer was last at 80,48. Until finger 7
    // lifts, finger 8 yields nothing.
    struct Step {
        const char* what;
        SDL_Event event;
        const char* game;
    } steps[] = {
        {"mouse press", mouseButton(SDL_MOUSEBUTTONDOWN, 800, 480), "down 400,240"},
        {"mouse move", mouseMove(160, 96), "move 80,48"},
        {"mouse release", mouseButton(SDL_MOUSEBUTTONUP, 160, 96), "up 80,48"},
        {"right button", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT), ""},
        {"touch press", finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), "move 400,120 down 400,120"},
        {"its mouse echo", mouseButton(SDL_MOUSEBUTTONDOWN, 800, 240, SDL_TOUCH_MOUSEID), ""},
        {"its mouse-move echo", mouseMove(800, 240, SDL_TOUCH_MOUSEID), ""},
        {"second finger", finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), ""},
        {"second finger moves", finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), ""},
        {"first finger moves", finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), "move 200,240"},
        {"second finger lifts", finger(SDL_FINGERUP, 8, 0.2f, 0.2f), ""},
        {"first finger lifts", finger(SDL_FINGERUP, 7, 0.25f, 0.5f), "up 200,240"},
        {"its mouse echo", mouseButton(SDL_MOUSEBUTTONUP, 400, 480, SDL_TOUCH_MOUSEID), ""},
        {"touch made up from the mouse", finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), ""},
        {"escape", key(SDLK_ESCAPE), "back"},
        {"held escape", key(SDLK_ESCAPE, true), ""},
        {"device back key", key(SDLK_AC_BACK), "back"},
        {"other key", key(SDLK_SPACE), ""},
        {"F11", key(SDLK_F11), "fullscreen"},
        {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST, 100), "deactivate"},
        {"focus gained", window(SDL_WINDOWEVENT_FOCUS_GAINED, 200), "activate"},
        {"window moved", window(SDL_WINDOWEVENT_MOVED, 250), ""},
    };
    // One translator serves the whole table, because ignoring a second finger depends on
    // remembering the first.
    rt::sdl::EventTranslator tr;
    for (const Step& s : steps) EXPECT_EQ(describe(tr.translate(s.event, 1600, 960)), s.game) << s.what;

    // The same translator goes on after the table. Going to the background and returning give the
    // same app events as losing and gaining focus.
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_EQ(describe(tr.translate(bg, 800, 480)), "deactivate");
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    EXPECT_EQ(describe(tr.translate(bg, 800, 480)), "activate");
    bg.type = SDL_QUIT;
    EXPECT_EQ(describe(tr.translate(bg, 800, 480)), "quit");
}

// Focus changes stamped 3100 and 3150 are swallowed although they come after 3000, the later time
// given to dialogShown; those at 9000 and 9500 are reported. The exact limit in between is not
// pinned down here.
TEST(EventTranslator, OurOwnDialogTakingTheFocusIsNotTheAppLeaving) {
    rt::sdl::EventTranslator tr;
    tr.dialogShown(1000, 3000);
    EXPECT_EQ(describe(tr.translate(window(SDL_WINDOWEVENT_FOCUS_LOST, 3100), 800, 480)), "");
    EXPECT_EQ(describe(tr.translate(window(SDL_WINDOWEVENT_FOCUS_GAINED, 3150), 800, 480)), "");
    // Later the player really leaves and comes back.
    EXPECT_EQ(describe(tr.translate(window(SDL_WINDOWEVENT_FOCUS_LOST, 9000), 800, 480)), "deactivate");
    EXPECT_EQ(describe(tr.translate(window(SDL_WINDOWEVENT_FOCUS_GAINED, 9500), 800, 480)), "activate");
}

TEST(EventTranslator, DisplayTurnsBecomeOrientationNotices) {
    rt::sdl::EventTranslator tr;
    // Sets the orientation that the first notice reports as the one before the turn.
    tr.setOrientation(rt::Orientation::RotatedLeft);
    // Captures the translator by reference, so each turn starts from where the last one ended.
    auto turn = [&](SDL_DisplayOrientation o) {
        SDL_Event e{};
        e.type = SDL_DISPLAYEVENT;
        e.display.event = SDL_DISPLAYEVENT_ORIENTATION;
        e.display.data1 = o;
        return describe(tr.translate(e, 800, 480));
    };
    EXPECT_EQ(turn(SDL_ORIENTATION_LANDSCAPE_FLIPPED), "orient rotatedLeft rotatedRight");
    // Repeating the current orientation gives no notice.
    EXPECT_EQ(turn(SDL_ORIENTATION_LANDSCAPE_FLIPPED), "");
    // The before side is now rotatedRight, left by the first turn, not the value set at the start.
    EXPECT_EQ(turn(SDL_ORIENTATION_PORTRAIT), "orient rotatedRight default");
    EXPECT_EQ(turn(SDL_ORIENTATION_PORTRAIT_FLIPPED), "orient default upsideDown");
}

}  // namespace
