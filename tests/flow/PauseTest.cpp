// Pause and resume: the pause screen over a still picture of the level, the volumes, the
// switches while paused, Home, and deactivation outside a level.
#include <gtest/gtest.h>

#include "core/PauseScreen_Vetwick.h"
#include "core/clips/PauseButtons.h"
#include "tests/flow/FlowSession.h"

using flowtest::joined;
using flowtest::obj;
using flowtest::Session;

namespace {
// The shared way into a level: Play opens the tutorial card, Start begins the level, and ten ticks
// run before the screen is checked. A test that wants another level sets `Vetwick::currentLevel`
// before running it.
const char* kToLevel = "tap BtnPlay\ntap btnStart\ntick 10\nexpect screen level\n";
}

// Deactivates the app inside a level, activates it again and then resumes, checking the display
// order and both volumes at each stage. Activation alone must restore nothing; only the tap on
// `btnPlay` does.
TEST(Pause, DeactivationInALevelShowsThePauseScreenOverAStillPicture) {
    Session s;
    ASSERT_EQ(s.run(kToLevel), 0) << s.err.str();
    ASSERT_EQ(s.run("app deactivate\nexpect screen pause\nexpect field Paused true\n"), 0)
        << s.err.str();
    auto& pause = s.game->pauseScreen;
    // Children are drawn in list order, so the pause screen has to be the game's last child to
    // cover the level, and the snapshot the pause screen's first child to lie beneath its buttons.
    EXPECT_EQ(obj(s.game->children().back()), obj(pause));
    ASSERT_TRUE(s.game->pauseSnapshot);
    EXPECT_EQ(obj(pause->children().front()), obj(s.game->pauseSnapshot));
    // Opaque white first, then the level as it looked.
    ASSERT_FALSE(s.game->pauseSnapshot->items.empty());
    const rt::Look& base = s.game->pauseSnapshot->items.front().look;
    EXPECT_EQ(base.fill, 0xffffffffu);
    EXPECT_EQ(base.box.w, 800);
    EXPECT_EQ(base.box.h, 480);
    EXPECT_EQ(s.musicVolume(), 0);
    EXPECT_EQ(s.soundVolume(), 0);
    // The level stays beneath, still fed with frames.
    EXPECT_EQ(obj(s.game->children().front()), obj(s.game->container));

    // Activation leaves the pause up and silent.
    ASSERT_EQ(s.run("app activate\ntick 5\nexpect screen pause\n"), 0) << s.err.str();
    // Only the trace since the latest script began is searched, because `volume music 80` was also
    // written when the game started.
    EXPECT_EQ(s.countLast("volume music 80"), 0) << joined(s.lastTrace());
    EXPECT_EQ(s.musicVolume(), 0);

    // Resume: back to the level, both kinds at 80, the click heard.
    ASSERT_EQ(s.run("tap btnPlay\nexpect screen level\nexpect field Paused false\n"), 0)
        << s.err.str();
    // The snapshot is released at the resume, but the pause screen object is kept and merely taken
    // off the display tree. That is why its parent is tested and not the pointer itself.
    EXPECT_EQ(s.game->pauseSnapshot, nullptr);
    EXPECT_EQ(s.game->pauseScreen->parent(), nullptr);
    EXPECT_DOUBLE_EQ(s.musicVolume(), 0.8);
    EXPECT_DOUBLE_EQ(s.soundVolume(), 0.8);
    // The click is logged at level 0.00 because it starts while the effects are still muted; the
    // volume that comes back to 0.8 afterwards is what makes it audible.
    EXPECT_EQ(s.countLast("sound play SOUND_CLICK level=0.00"), 1) << joined(s.lastTrace());
}

// Calls `pauseGame` twice in a row and compares the state after each call. A repeated call must
// neither add the screen or its parts again nor take a new snapshot.
TEST(Pause, SecondPauseOnTheSameDeactivationChangesNothingFurther) {
    Session s;
    ASSERT_EQ(s.run(kToLevel), 0) << s.err.str();
    s.game->pauseGame();
    // A copy of the child list, so the later comparison is against the state after the first pause
    // and not against the live list.
    auto kids = s.game->children();
    auto screenKids = s.game->pauseScreen->numChildren();
    // Holding this pointer keeps the first snapshot alive, so a replacement could not turn up at
    // the same address and pass for it.
    auto snap = s.game->pauseSnapshot;
    s.game->pauseGame();
    EXPECT_EQ(s.game->children(), kids);
    EXPECT_EQ(s.game->pauseScreen->numChildren(), screenKids);
    EXPECT_EQ(s.game->pauseSnapshot, snap);
    EXPECT_TRUE(Vetwick::Paused);
}

// Each switch changes its flag at once, but the volumes follow only at the resume. For
// `soundBn.s1` the music and effects go from 0 and 0 while paused to 0 and 0.8 afterwards.
TEST(Pause, SwitchesWhilePausedTakeEffectAtTheResume) {
    struct Case {
        const char* tap;
        double music, sound;  // after the resume
        const char* flag;
    };
    const Case cases[] = {
        {"soundBn.s1", 0, 0.8, "musicOff"},
        {"soundBnEffects.s3", 0.8, 0, "soundOff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        Session s;
        ASSERT_EQ(s.run(kToLevel), 0) << s.err.str();
        ASSERT_EQ(s.run(std::string("app deactivate\ntap ") + c.tap + "\nexpect field " + c.flag +
                        " true\n"),
                  0)
            << s.err.str();
        // Nothing is heard while paused, whatever the switch did.
        EXPECT_EQ(s.musicVolume(), 0);
        EXPECT_EQ(s.soundVolume(), 0);
        ASSERT_EQ(s.run("tap btnPlay\nexpect screen level\n"), 0) << s.err.str();
        EXPECT_DOUBLE_EQ(s.musicVolume(), c.music);
        EXPECT_DOUBLE_EQ(s.soundVolume(), c.sound);
        // The switch shows frame 2 the next time the pause screen opens.
        ASSERT_EQ(s.run("app deactivate\n"), 0);
        // The part before the dot is the switch itself: `soundBn.s1` gives `soundBn`, whose frame
        // shows the state, while `s1` is just the piece that was tapped.
        auto* sw = s.game->pauseScreen->child<rt::Clip>(std::string(c.tap).substr(0, std::string(c.tap).find('.')));
        ASSERT_TRUE(sw);
        EXPECT_EQ(sw->currentFrame(), 2);
    }
}

// The opposite direction to the switch table above: effects are off before the level starts and
// are turned on during the pause.
TEST(Pause, SwitchingEffectsOnWhilePausedStaysSilentUntilResume) {
    Session s;
    // Set once the session exists, since a new game is expected to begin with this flag false.
    Vetwick::soundOff = true;
    ASSERT_EQ(s.run(kToLevel), 0) << s.err.str();
    ASSERT_EQ(s.run("app deactivate\nexpect frame soundBnEffects 2\ntap soundBnEffects.s4\n"
                    "expect field soundOff false\n"),
              0)
        << s.err.str();
    // Clearing the flag must not raise the volume by itself. It stays 0 until `btnPlay` is tapped
    // and only then becomes 0.8.
    EXPECT_EQ(s.soundVolume(), 0);
    ASSERT_EQ(s.run("tap btnPlay\n"), 0);
    EXPECT_DOUBLE_EQ(s.soundVolume(), 0.8);
}

// Leaves level 3 through Home. The level number survives so that Play can offer the same level
// again, while the scores are cleared and the level is taken down.
TEST(Pause, HomeFromPauseKeepsCurrentLevelAndShowsThePointer) {
    Session s;
    Vetwick::currentLevel = 3;
    ASSERT_EQ(s.run(kToLevel), 0) << s.err.str();
    // Filled in after the level has started, so the zero found later can only come from going
    // Home.
    Vetwick::totalScore1 = 900;  // as earlier levels left them
    Vetwick::totalScore2 = 1100;
    rt::stage().systemCursorVisible = false;  // a level hides it on every tick
    // `pauseHome` has to be false again by the time the welcome screen shows, so it does not carry
    // over into the next pause.
    ASSERT_EQ(s.run("app deactivate\ntap BtnHome\nexpect screen welcome\n"
                    "expect field currentLevel 3\nexpect field Paused false\n"
                    "expect field pauseHome false\n"),
              0)
        << s.err.str();
    EXPECT_TRUE(rt::stage().systemCursorVisible);
    EXPECT_EQ(s.game->container, nullptr);
    EXPECT_EQ(s.game->pauseScreen->parent(), nullptr);
    EXPECT_EQ(Vetwick::totalScore1, 0);
    // The click of the resume is cut again by the welcome screen's start.
    auto t = s.lastTrace();
    auto click = std::find(t.begin(), t.end(), "sound play SOUND_CLICK level=0.00");
    ASSERT_NE(click, t.end()) << joined(t);
    // The search begins at the click, so a stop logged before it would not count.
    EXPECT_NE(std::find(click, t.end(), "sound stop SOUND_CLICK"), t.end()) << joined(t);
    EXPECT_GE(s.countLast("music play MUSIC_WELCOME level=0.24"), 1) << joined(t);
    // Play leads to the card of the level that was left, and Start does not reset again.
    ASSERT_EQ(s.run("tap BtnPlay\nexpect frame tutorial 3\n"), 0) << s.err.str();
    // A total is put back by hand to show that Start on level 3 leaves it at 900, whereas starting
    // level 1 resets the scores.
    Vetwick::totalScore1 = 900;
    ASSERT_EQ(s.run("tap btnStart\nexpect screen level\nexpect field totalScore1 900\n"), 0)
        << s.err.str();
}

TEST(Pause, ButtonsDoNothingWhileNotPaused) {
    Session s;
    ASSERT_EQ(s.run(kToLevel), 0) << s.err.str();
    ASSERT_EQ(s.run("app deactivate\n"), 0);
    // Clears the flag while the pause screen is still showing. Both buttons can then be tapped but
    // must refuse to act, and Home must not set `pauseHome`.
    Vetwick::Paused = false;
    ASSERT_EQ(s.run("tap btnPlay\nexpect screen pause\ntap BtnHome\nexpect screen pause\n"), 0)
        << s.err.str();
    EXPECT_FALSE(Vetwick::pauseHome);
}

// Outside a level, deactivation only silences the game: no pause screen appears, and activation
// alone brings the sound back, with no resume needed.
TEST(Pause, DeactivationOnAMenuOnlyMutes) {
    struct Case {
        const char* to;  // script to the menu
        const char* screen;
        bool musicOff;
    };
    // An empty script stays on the welcome screen. The last row switches the music off first, so
    // activation has to bring back 0 for the music and 0.8 for the effects.
    const Case cases[] = {
        {"", "welcome", false},
        {"tap BtnInstruction\n", "instructions", false},
        {"tap BtnSetting\n", "settings", false},
        {"tap BtnPlay\n", "tutorial", false},
        {"tap BtnSetting\ntap soundBn.s1\ntap BtnBack\n", "welcome", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.musicOff ? " music off" : ""));
        Session s;
        ASSERT_EQ(s.run(c.to), 0) << s.err.str();
        ASSERT_EQ(s.run(std::string("app deactivate\nexpect screen ") + c.screen + "\n"), 0)
            << s.err.str();
        EXPECT_EQ(s.game->pauseScreen->parent(), nullptr);
        EXPECT_FALSE(Vetwick::Paused);
        EXPECT_EQ(s.musicVolume(), 0);
        EXPECT_EQ(s.soundVolume(), 0);
        ASSERT_EQ(s.run(std::string("app activate\nexpect screen ") + c.screen + "\n"), 0);
        EXPECT_DOUBLE_EQ(s.musicVolume(), c.musicOff ? 0 : 0.8);
        EXPECT_DOUBLE_EQ(s.soundVolume(), 0.8);
    }
}

TEST(Pause, ClosingGameShowsNoPauseAndKeepsTheSound) {
    Session s;
    ASSERT_EQ(s.run(kToLevel), 0) << s.err.str();
    // With this flag set, deactivation skips both the pause and the mute, so the level stays on
    // top and the music stays at 0.8.
    s.game->goingToClose = true;
    ASSERT_EQ(s.run("app deactivate\nexpect screen level\n"), 0) << s.err.str();
    EXPECT_DOUBLE_EQ(s.musicVolume(), 0.8);
    EXPECT_FALSE(Vetwick::Paused);
}

TEST(Pause, BigHandFollowsThePointerAboveEverything) {
    Session s;
    ASSERT_EQ(s.run(kToLevel), 0) << s.err.str();
    ASSERT_EQ(s.run("app deactivate\nmove 123 321\ntick 2\n"), 0) << s.err.str();
    auto& pause = *s.game->pauseScreen;
    auto hand = pause.childByName("bighand");
    ASSERT_TRUE(hand);
    // As the last child, the hand is drawn over every other part of the pause screen.
    EXPECT_EQ(obj(pause.children().back()), obj(hand));
    EXPECT_DOUBLE_EQ(hand->x, 123);
    EXPECT_DOUBLE_EQ(hand->y, 321);
    // The hand sits right under the pointer, so it must not take mouse events, or it would catch
    // the presses meant for the buttons.
    EXPECT_FALSE(hand->mouseEnabled);
}

// Asks the stage what a press would hit near two opposite corners and in the centre of the 800 by
// 480 area. The answer must be the pause screen or something within it, never the level that lives
// on beneath.
TEST(Pause, TapsOnThePauseScreenNeverReachTheLevel) {
    Session s;
    ASSERT_EQ(s.run(kToLevel), 0) << s.err.str();
    ASSERT_EQ(s.run("app deactivate\n"), 0);
    // Anywhere on the stage the target lies inside the pause screen.
    for (auto [x, y] : {std::pair{5.0, 5.0}, {400.0, 240.0}, {790.0, 470.0}}) {
        rt::Ptr t = rt::stage().targetAt({x, y});
        EXPECT_TRUE(s.game->pauseScreen->contains(t.get())) << x << "," << y;
    }
}

TEST(PauseButton, TapTargetsTheButtonItselfAndFrameTwoIsThePressedLook) {
    Session s;
    // The button is placed on the stage in a plain holder, apart from the game, so its behaviour
    // is tested without a level.
    auto holder = rt::make<rt::Clip>();
    rt::stage().addChild(holder);
    auto button = rt::make<Mc_pausebuttoncopy_567>();
    button->name = "btnPause";
    button->x = 100;
    button->y = 100;
    holder->addChild(button);
    EXPECT_FALSE(button->isPlaying());
    EXPECT_TRUE(button->buttonMode);
    // Both frames must hold the two bars and pass the same hit test, since the button changes
    // frame while it is being pressed.
    for (int frame : {1, 2}) {
        SCOPED_TRACE(frame);
        button->gotoAndStop(frame);
        ASSERT_TRUE(button->childByName("s1"));
        ASSERT_TRUE(button->childByName("s2"));
        // On the bars themselves the target is still the button.
        rt::Point bar = button->childByName("s1")->bounds().centre();
        // The point lies on a child, yet the button is returned, so a handler on the button sees
        // one target wherever it is touched.
        EXPECT_EQ(rt::stage().targetAt(bar).get(), button.get());
        EXPECT_GE(button->bounds().w, 64);
        EXPECT_GE(button->bounds().h, 64);
    }
    for (auto art : {rt::Ptr(rt::make<_1stpausecopy_568>()), rt::Ptr(rt::make<Symbol561_547>())})
        EXPECT_FALSE(art->mouseChildren) << art->className();
}
