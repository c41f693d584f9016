// Each screen's tap handler, driven through the real controller: the control tapped by
// name, where it leads, whether it clicks (after the change of screen) and what it opens;
// and names a screen does not list are ignored.
#include "ScreenTestSupport.h"

#include <functional>
#include <ostream>

#include "GameURL/URLHandler.h"
#include "core/CreditScreen_Vetwick.h"
#include "core/Instruction_Vetwick.h"
#include "core/SettingScreen_Vetwick.h"
#include "core/Tutorial_Vetwick.h"
#include "core/Welcome_Vetwick.h"
#include "core/YouLose_Vetwick.h"
#include "core/YouWin_Vetwick.h"
#include "core/clips/ScreenLinks.h"

namespace screentest {
namespace {

// Taps named controls on a live controller and checks the result from outside: the topmost
// screen's name, the traced sounds and the links the fake app recorded. The fixture brings the
// game up to the welcome screen; reach then moves it to the starting screen and clears what that
// produced, so a case sees the effects of its own tap alone. Two tables feed this path, one of
// controls a screen lists and one of names it does not. The remaining tests follow longer routes
// and check arming, ambience, tutorial cards and the pointer.
enum class Start { Welcome, Instructions, Credits, Settings, CreditsOverSettings, YouWin, YouLose };

// Gives the name topScreen is expected to report. Credits has the same name however it was opened,
// so two starts map to it.
const char* startName(Start s) {
    switch (s) {
        case Start::Welcome: return "welcome";
        case Start::Instructions: return "instructions";
        case Start::Credits: return "credits";
        case Start::Settings: return "settings";
        case Start::CreditsOverSettings: return "credits";
        case Start::YouWin: return "youWin";
        case Start::YouLose: return "youLose";
    }
    return "";
}

class WithController : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Vetwick::soundController = nullptr;  // Main makes the game's own player
        game = rt::make<Vetwick>();
        rt::stage().addChild(game);
        game->Main();
        ASSERT_EQ(game->topScreen(), "welcome");
    }
    void TearDown() override {
        // The stage was given the controller as well, so dropping this pointer alone would leave
        // it there. SetUp may have ended early, hence the null test.
        if (game) game->removeFromParent();
        game.reset();
        ScreenTest::TearDown();
    }

    // The topmost of the controller's children that holds an object named `name`.
    rt::Ptr topmost(const std::string& name) const {
        const auto& kids = game->children();
        // Later children lie in front, so the search runs backwards and a name found on several
        // screens, such as BtnBack, resolves to the front one.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if ((*it)->name == name) return *it;
            if (rt::Ptr o = find(**it, name)) return o;
        }
        return nullptr;
    }
    void tapTop(const std::string& name) {
        rt::Ptr o = topmost(name);
        // ASSERT_TRUE ends only this helper: the failure is recorded, but the calling test carries
        // on with its next line.
        ASSERT_TRUE(o) << "nothing named " << name << " on " << game->topScreen();
        tap(*o);
    }
    void reach(Start s) {
        switch (s) {
            case Start::Welcome: break;
            case Start::Instructions: tapTop("BtnInstruction"); break;
            case Start::Credits: tapTop("BtnCredit"); break;
            case Start::Settings: tapTop("BtnSetting"); break;
            // The same screen as Credits but opened from the settings, so its BtnBack leads to
            // settings instead of welcome.
            case Start::CreditsOverSettings:
                tapTop("BtnSetting");
                tapTop("BtnCredit");
                break;
            case Start::YouWin: game->createYouWin(); break;
            case Start::YouLose: game->createYouLose(); break;
        }
        frames(2);  // some link clips take presses from their second frame
        ASSERT_EQ(game->topScreen(), startName(s));
        // Getting here may already have clicked: the route over settings to credits plays
        // SOUND_CLICK twice, and the tested tap would then count as the third.
        traces.clear();
        app.opened.clear();
    }

    std::shared_ptr<Vetwick> game;
};

// ---- known names

struct TapCase {
    Start start;
    std::string name;
    std::string leadsTo;  // topmost screen afterwards
    bool clicks;
    // Called only after the tap, so the link is read at that time and not while the table is being
    // built.
    std::function<std::string()> opens;  // the link opened, "" for none
};
std::ostream& operator<<(std::ostream& o, const TapCase& c) {
    return o << startName(c.start) << " " << c.name;
}

std::string none() { return ""; }
std::string familyHome() { return screenlinks::familyPortalHome(); }

class KnownNames : public WithController, public ::testing::WithParamInterface<TapCase> {};

TEST_P(KnownNames, LeadWhereTheySayClickAfterTheChangeAndOpenTheirLink) {
    const TapCase& c = GetParam();
    reach(c.start);
    tapTop(c.name);
    EXPECT_EQ(game->topScreen(), c.leadsTo);
    EXPECT_EQ(count("sound play SOUND_CLICK"), c.clicks ? 1 : 0);
    // The click comes after whatever the new screen stopped, so it is still sounding.
    if (c.clicks) {
        EXPECT_TRUE(heard(SC::SOUND_CLICK));
    }
    std::string link = c.opens();
    if (link.empty()) {
        // The message is evaluated only when the check fails, so front is not called on an empty
        // list.
        EXPECT_TRUE(app.opened.empty()) << app.opened.front();
    } else {
        ASSERT_EQ(app.opened.size(), 1u);
        EXPECT_EQ(app.opened.front(), link);
    }
}

// The two BtnBack rows for credits show that the way in is remembered: opened from welcome it
// returns to welcome, opened over settings it returns to settings. The link rows on credits are
// the silent ones; they keep the screen and open exactly one link.
INSTANTIATE_TEST_SUITE_P(
    Screens, KnownNames,
    ::testing::Values(
        TapCase{Start::Welcome, "BtnPlay", "tutorial", true, none},
        TapCase{Start::Welcome, "BtnInstruction", "instructions", true, none},
        TapCase{Start::Welcome, "BtnCredit", "credits", true, none},
        TapCase{Start::Welcome, "BtnSetting", "settings", true, none},
        TapCase{Start::Welcome, "BtnMoreGame", "welcome", true, familyHome},
        TapCase{Start::Welcome, "BtnAddGame", "welcome", true, none},  // none under "GP"
        TapCase{Start::Instructions, "BtnBack", "welcome", true, none},
        TapCase{Start::Credits, "BtnBack", "welcome", true, none},
        TapCase{Start::Credits, "ourURL", "credits", false, [] { return URLHandler::siteURL; }},
        TapCase{Start::Credits, "btnPMGUrl", "credits", false, familyHome},
        TapCase{Start::Credits, "btnWKSUrl", "credits", false, screenlinks::makerPortalHome},
        TapCase{Start::Settings, "BtnBack", "welcome", true, none},
        TapCase{Start::Settings, "BtnCredit", "credits", true, none},
        TapCase{Start::Settings, "BtnFacebook", "settings", true, screenlinks::familySocialPage},
        TapCase{Start::Settings, "btnStar", "settings", true, screenlinks::ownStorePage},
        TapCase{Start::CreditsOverSettings, "BtnBack", "settings", true, none},
        TapCase{Start::YouWin, "BtnPlayAgain", "welcome", true, none},
        TapCase{Start::YouWin, "BtnMoreGame", "youWin", true,
                [] { return URLHandler::playmoregamesURL; }},
        TapCase{Start::YouLose, "BtnPlayAgain", "welcome", true, none},
        TapCase{Start::YouLose, "BtnMoreGame", "youLose", true,
                [] { return URLHandler::playmoregamesURL; }}));

// ---- names a screen does not list

struct StrayCase {
    Start start;
    std::string name;  // a control of another screen, or no control at all
};
std::ostream& operator<<(std::ostream& o, const StrayCase& c) {
    return o << startName(c.start) << " " << c.name;
}

class StrayNames : public WithController, public ::testing::WithParamInterface<StrayCase> {};

TEST_P(StrayNames, AreIgnored) {
    const StrayCase& c = GetParam();
    reach(c.start);
    // A tappable box of that name on top of the screen that is up.
    rt::DisplayObject& screen = *game->children().back();
    auto stray = rt::make<rt::HitBox>();
    stray->name = c.name;
    stray->looks.push_back(rt::Look::hitArea(80, 80));
    stray->x = 770;
    stray->y = 240;
    // Added last, the box lies above the screen's own content, and being its child it puts the tap
    // before that screen's handler.
    screen.addChild(stray);
    tap(*stray);
    // The unnamed background is ignored as well.
    tapAt(400, 472);
    EXPECT_EQ(game->topScreen(), startName(c.start));
    EXPECT_EQ(count("sound"), 0);
    EXPECT_TRUE(app.opened.empty());
    EXPECT_FALSE(app.quitRequested);
}

// BtnCredit is a stray on the credits screen and BtnPlay on the settings, though both work on
// welcome: a name counts only where the screen in front lists it.
INSTANTIATE_TEST_SUITE_P(
    Screens, StrayNames,
    ::testing::Values(StrayCase{Start::Welcome, "btnStart"}, StrayCase{Start::Welcome, "BtnBack"},
                      StrayCase{Start::Welcome, "Bogus"},
                      StrayCase{Start::Instructions, "BtnPlay"},
                      StrayCase{Start::Credits, "BtnCredit"}, StrayCase{Start::Credits, "s1"},
                      StrayCase{Start::Settings, "BtnPlay"}, StrayCase{Start::Settings, "s3"},
                      StrayCase{Start::Settings, "ourURL"},
                      StrayCase{Start::YouWin, "btnStart"}, StrayCase{Start::YouWin, "BtnBack"},
                      StrayCase{Start::YouLose, "BtnPlay"}, StrayCase{Start::YouLose, "liam"}));

// ---- arming

TEST_F(WithController, WelcomeDisarmsForPlayInstructionsAndCreditsButNotForSettings) {
    struct Case {
        const char* name;
        bool armedAfter;
    };
    for (Case c : {Case{"BtnPlay", false}, Case{"BtnInstruction", false},
                   Case{"BtnCredit", false}, Case{"BtnSetting", true}}) {
        // Each pass needs a fresh welcome screen, because the tap before left another screen in
        // front and may have disarmed the old one.
        game->createWelcome();
        // This copy keeps the screen alive after the tap, whatever the controller does with its
        // own pointer.
        std::shared_ptr<Welcome_Vetwick> welcome = game->welcome;
        ASSERT_TRUE(welcome && welcome->armed());
        tapTop(c.name);
        EXPECT_EQ(welcome->armed(), c.armedAfter) << c.name;
    }
}

// Opening credits disarms the welcome screen, so the way back has to yield one that takes taps
// again; the last tap proves it.
TEST_F(WithController, CreditsAndBackLeaveTheWelcomeScreenWorking) {
    tapTop("BtnCredit");
    tapTop("BtnBack");
    ASSERT_EQ(game->topScreen(), "welcome");
    tapTop("BtnInstruction");
    EXPECT_EQ(game->topScreen(), "instructions");
}

TEST_F(WithController, SettingsCreditsBackBackEndsOnAWorkingWelcomeScreen) {
    tapTop("BtnSetting");
    tapTop("BtnCredit");
    tapTop("BtnBack");
    ASSERT_EQ(game->topScreen(), "settings");
    tapTop("btnStar");  // the settings screen still works
    EXPECT_EQ(app.opened.size(), 1u);
    tapTop("BtnBack");
    ASSERT_EQ(game->topScreen(), "welcome");
    tapTop("BtnPlay");
    EXPECT_EQ(game->topScreen(), "tutorial");
}

TEST_F(WithController, TheWelcomeAmbienceNeverOutlastsTheOpening) {
    // The opening in SetUp started the sound once. This test does not clear the traces, so the
    // count stays 1 to the end unless something starts it again.
    EXPECT_EQ(count("sound play SOUND_AMBIENCE"), 1);
    EXPECT_FALSE(heard(SC::SOUND_AMBIENCE));
    // Coming back over the welcome screen that is still there starts nothing.
    tapTop("BtnCredit");
    tapTop("BtnBack");
    tapTop("BtnSetting");
    tapTop("BtnCredit");
    tapTop("BtnBack");
    tapTop("BtnBack");
    ASSERT_EQ(game->topScreen(), "welcome");
    EXPECT_EQ(count("sound play SOUND_AMBIENCE"), 1);
    EXPECT_FALSE(heard(SC::SOUND_AMBIENCE));
}

TEST_F(WithController, TutorialShowsTheCardOfTheCurrentLevel) {
    for (int level = 1; level <= Tutorial_Vetwick::kCards; ++level) {
        // The level picks the frame, so level 3 must show frame 3. It has to be set before the tap
        // on BtnPlay that brings the tutorial up.
        Vetwick::currentLevel = level;
        game->createWelcome();
        tapTop("BtnPlay");
        ASSERT_TRUE(game->tutorial);
        EXPECT_EQ(game->tutorial->currentFrame(), level);
        EXPECT_TRUE(game->tutorial->armed());
        frames(3);  // the card holds still
        EXPECT_EQ(game->tutorial->currentFrame(), level);
    }
}

// The end screen puts currentLevel back to 1, so losing in level 4 still leads to card 1 on the
// next play.
TEST_F(WithController, PlayAgainDisarmsTheEndScreenAndTheNextPlayShowsCardOne) {
    Vetwick::currentLevel = 4;
    game->createYouLose();
    // Held here so that the screen can still be asked for its state once it is off the stage.
    std::shared_ptr<YouLose_Vetwick> lose = game->youLose;
    ASSERT_TRUE(lose);
    tapTop("BtnPlayAgain");
    EXPECT_FALSE(lose->armed());
    EXPECT_FALSE(lose->parent());
    ASSERT_EQ(game->topScreen(), "welcome");
    tapTop("BtnPlay");
    ASSERT_TRUE(game->tutorial);
    EXPECT_EQ(game->tutorial->currentFrame(), 1);
}

TEST_F(WithController, EveryMenuAndEndScreenShowsThePointer) {
    // Clearing the flag before a step means that a true value afterwards was set by the screen
    // just opened.
    auto hidden = [] { rt::stage().systemCursorVisible = false; };
    hidden();
    game->createWelcome();
    EXPECT_TRUE(rt::stage().systemCursorVisible) << "welcome";
    for (const char* name : {"BtnInstruction", "BtnCredit", "BtnSetting", "BtnPlay"}) {
        game->createWelcome();
        // This must follow createWelcome, which shows the pointer itself and would otherwise
        // satisfy the check before the tap.
        hidden();
        tapTop(name);
        EXPECT_TRUE(rt::stage().systemCursorVisible) << name;
    }
    hidden();
    game->createYouWin();
    EXPECT_TRUE(rt::stage().systemCursorVisible) << "you win";
    hidden();
    game->createYouLose();
    EXPECT_TRUE(rt::stage().systemCursorVisible) << "you lose";
}

}  // namespace
}  // namespace screentest
