// Walks of the screen-state table: which screen shows after which control, what music
// plays, and what the shared state holds.
#include <gtest/gtest.h>

#include "tests/flow/FlowSession.h"

using flowtest::joined;
using flowtest::obj;
using flowtest::Session;

// Reads the shared state of an untouched game as text through `Vetwick::fieldText`, then checks
// the order of the first sound calls.
TEST(ScreenFlow, FreshRunShowsWelcomeWithDefaults) {
    Session s;
    struct Field {
        const char* name;
        const char* value;
    };
    const Field fields[] = {
        {"currentLevel", "1"},   {"starCount", "0"},       {"star", "0"},
        {"totalScore1", "0"},    {"totalScore5", "0"},     {"finalScore", "0"},
        {"Paused", "false"},     {"startPause", "true"},   {"isLevelUp", "false"},
        {"musicOff", "false"},   {"soundOff", "false"},    {"pauseHome", "false"},
        {"mcExt", "none"},       {"soundController", "set"}, {"pauseFlag", "true"},
        {"goingToClose", "false"}, {"maxLevel", "5"},
    };
    for (const Field& f : fields) {
        auto v = Vetwick::fieldText(f.name);
        // The result has to be tested before it is read, because an unknown name yields no value,
        // as `noSuchField` shows below.
        ASSERT_TRUE(v) << f.name;
        EXPECT_EQ(*v, f.value) << f.name;
    }
    EXPECT_FALSE(Vetwick::fieldText("noSuchField"));
    EXPECT_EQ(s.game->topScreen(), "welcome");
    // The first welcome screen sets both volumes to 80 before its music starts.
    auto t = s.trace();
    // Gives the position of the first matching trace line, or the trace's length if there is none.
    // A volume line that was never written therefore fails the comparison, since nothing lies
    // beyond that length.
    auto at = [&](const std::string& l) { return std::find(t.begin(), t.end(), l) - t.begin(); };
    EXPECT_LT(at("volume music 80"), at("music play MUSIC_WELCOME level=0.24")) << joined(t);
    EXPECT_LT(at("volume sound 80"), at("music play MUSIC_WELCOME level=0.24")) << joined(t);
    EXPECT_TRUE(rt::stage().systemCursorVisible);
    EXPECT_EQ(s.game->pauseScreen->parent(), nullptr);
}

// One walk per row: the script runs on a fresh game and ends on `screen`.
TEST(ScreenFlow, StateTableWalks) {
    // A walk checks its steps in between with `expect` lines inside the script; `screen` is
    // compared only at the end. The lines in `heard` may come in any order, and an empty list
    // means that the sound is not checked.
    struct Walk {
        const char* what;
        const char* script;
        const char* screen;
        std::vector<const char*> heard;  // trace lines the walk must have written
    };
    // The level in a music line follows the volume at the moment it starts: `MUSIC_INGAME1` begins
    // at 0.32 with the volume at 0.8, and at 0.00 once the music is switched off.
    const Walk walks[] = {
        {"play shows tutorial card 1 with its music",
         "tap BtnPlay\nexpect frame tutorial 1\n", "tutorial",
         {"music stop MUSIC_WELCOME", "music play MUSIC_INGAME1 level=0.32", "sound play SOUND_CLICK level=0.80"}},
        {"instructions and back",
         "tap BtnInstruction\nexpect screen instructions\ntap BtnBack\n", "welcome",
         {"volume music 80", "volume sound 80"}},
        {"credits over welcome, back, and play works again",
         "tap BtnCredit\nexpect screen credits\ntap BtnBack\nexpect screen welcome\ntap BtnPlay\n",
         "tutorial", {}},
        {"settings, credits, back, back, then play",
         "tap BtnSetting\nexpect screen settings\ntap BtnCredit\nexpect screen credits\n"
         "tap BtnBack\nexpect screen settings\ntap BtnBack\nexpect screen welcome\ntap BtnPlay\n",
         "tutorial", {}},
        {"tutorial start begins the level at the bottom",
         "tap BtnPlay\ntap btnStart\n", "level", {}},
        {"music off in the settings silences at once and later music starts at 0",
         "tap BtnSetting\ntap soundBn.s1\nexpect field musicOff true\ntap BtnBack\ntap BtnPlay\n",
         "tutorial", {"volume music 0", "music play MUSIC_INGAME1 level=0.00"}},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.what);
        Session s;
        ASSERT_EQ(s.run(w.script), 0) << s.err.str() << joined(s.trace());
        EXPECT_EQ(s.game->topScreen(), w.screen);
        // The whole walk is one script, so the trace of the last run covers all its steps.
        for (const char* line : w.heard) EXPECT_GE(s.countLast(line), 1) << line << "\n" << joined(s.lastTrace());
    }
}

// The instructions open over the welcome screen, which is kept and becomes the top child again on
// Back. Its music is neither stopped nor started a second time.
TEST(ScreenFlow, InstructionsBackKeepsTheWelcomeMusicGoing) {
    Session s;
    ASSERT_EQ(s.run("tap BtnInstruction\ntap BtnBack\n"), 0) << s.err.str();
    // Counted over the whole session, so the single start is the one made when the game opened.
    EXPECT_EQ(s.count("music play MUSIC_WELCOME level=0.24"), 1);
    EXPECT_EQ(s.countLast("music stop MUSIC_WELCOME"), 0);
    EXPECT_EQ(s.game->instruction, nullptr);
    EXPECT_EQ(obj(s.game->children().back()), obj(s.game->welcome));
}

TEST(ScreenFlow, LevelContainerSitsAtTheBottomAndMenusAreGone) {
    Session s;
    ASSERT_EQ(s.run("tap BtnPlay\ntap btnStart\n"), 0) << s.err.str();
    ASSERT_TRUE(s.game->container);
    // The level goes in as the first child, which leaves room for screens such as the pause to be
    // drawn over it.
    EXPECT_EQ(obj(s.game->children().front()), obj(s.game->container));
    EXPECT_EQ(s.game->welcome, nullptr);
    EXPECT_EQ(s.game->tutorial, nullptr);
    // Start of level 1 resets the scores; the tutorial's music goes on.
    EXPECT_EQ(s.countLast("music stop MUSIC_INGAME1"), 0);
}

// Replays a running level by setting `isReplayCalled` and calling `startLevel`. The flag is used
// up by that call, and the music starts afresh, unlike a first start, where the tutorial's music
// simply goes on.
TEST(ScreenFlow, ReplayBuildsAFreshContainerAndRestartsTheLevelMusic) {
    Session s;
    ASSERT_EQ(s.run("tap BtnPlay\ntap btnStart\ntick 5\n"), 0) << s.err.str();
    // Keeps the old container alive past the replay, so that it can be told from the new one and
    // its emptied `step` can be read.
    auto before = s.game->container;
    Vetwick::isReplayCalled = true;
    // An empty script does nothing but begin a new stretch of trace, so the count below sees only
    // what `startLevel` writes.
    ASSERT_EQ(s.run(""), 0);
    s.game->startLevel();
    ASSERT_TRUE(s.game->container);
    EXPECT_NE(s.game->container, before);
    EXPECT_EQ(before->step, nullptr);  // the old level was dismantled
    EXPECT_FALSE(Vetwick::isReplayCalled);
    EXPECT_EQ(s.countLast("music play MUSIC_INGAME1 level=0.32"), 1) << joined(s.lastTrace());
}

TEST(ScreenFlow, LevelMusicByPlaceInPlay) {
    using S = SoundController_Vetwick;
    // Indexed by level number. The pet tracks do not run in step with the levels: level 3 has
    // `MUSIC_PET3` and level 4 `MUSIC_PET2`. Levels 0 and 6 lie outside the game and give -1.
    const int expected[] = {-1, S::MUSIC_INGAME1, S::MUSIC_PET1, S::MUSIC_PET3, S::MUSIC_PET2,
                            S::MUSIC_PET4, -1};
    for (int level = 0; level <= 6; ++level)
        EXPECT_EQ(Vetwick::levelMusic(level), expected[level]) << level;
}

TEST(ScreenFlow, TutorialCardFollowsCurrentLevel) {
    for (int level : {1, 3, 5}) {
        SCOPED_TRACE(level);
        Session s;
        // Set before Play is tapped, because the card is chosen when the tutorial opens; its frame
        // number equals the level number.
        Vetwick::currentLevel = level;
        ASSERT_EQ(s.run("tap BtnPlay\nexpect frame tutorial " + std::to_string(level) + "\n"), 0)
            << s.err.str();
    }
}

// With level 6, one past `maxLevel`, `startGame` must end the game: the level is taken down and
// the you-win screen shows in place of a sixth card.
TEST(ScreenFlow, FifthLevelNextLeadsToYouWinWithoutATutorialCard) {
    Session s;
    Vetwick::currentLevel = 5;
    ASSERT_EQ(s.run("tap BtnPlay\ntap btnStart\ntick 3\n"), 0) << s.err.str();
    Vetwick::currentLevel = 6;  // what the fifth level's Next does before startGame
    s.game->startGame();
    EXPECT_EQ(s.game->topScreen(), "youWin");
    EXPECT_EQ(s.game->container, nullptr);
    EXPECT_EQ(s.game->tutorial, nullptr);
    EXPECT_GE(s.count("music play MUSIC_YOUWIN level=0.40"), 1) << joined(s.trace());
    // The end screen sent the game back to level 1; play again, then Play shows card 1.
    ASSERT_EQ(s.run("expect field currentLevel 1\ntap BtnPlayAgain\nexpect screen welcome\n"
                    "tap BtnPlay\nexpect frame tutorial 1\n"),
              0)
        << s.err.str();
    EXPECT_EQ(s.game->youWin, nullptr);
}

// Calls `createYouLose` directly instead of letting the clock run out, and checks what the level
// leaves behind: no container, a visible pointer and no effect still sounding.
TEST(ScreenFlow, TimeOutShowsYouLoseWithPointerAndNoEffects) {
    Session s;
    ASSERT_EQ(s.run("tap BtnPlay\ntap btnStart\ntick 3\n"), 0) << s.err.str();
    rt::stage().systemCursorVisible = false;  // as a level leaves it
    s.game->createYouLose();
    EXPECT_EQ(s.game->topScreen(), "youLose");
    EXPECT_EQ(s.game->container, nullptr);
    EXPECT_TRUE(rt::stage().systemCursorVisible);
    EXPECT_EQ(s.player().currentMusicIndex, SoundController_Vetwick::MUSIC_GAMEOVER);
    // The list may have empty slots, so each entry is tested first. A sound that still holds its
    // channel would go on playing over the game-over music.
    for (auto& snd : s.player().sounds)
        if (snd) {
            EXPECT_FALSE(snd->holdsChannel()) << snd->traceName;
        }
}

// Every field starts from a value other than zero, so each zero below proves a reset. The level
// number stays at 4, because clearing the scores must not send the player back to the first level.
TEST(ScreenFlow, ResetScoreClearsScoresButNotTheLevel) {
    Session s;
    Vetwick::currentLevel = 4;
    Vetwick::totalScore2 = 1200;
    Vetwick::starCount = 5;
    Vetwick::star = 2.5;
    Vetwick::finalScore = 3000;
    s.game->resetScore();
    EXPECT_EQ(Vetwick::currentLevel, 4);
    EXPECT_EQ(Vetwick::totalScore2, 0);
    EXPECT_EQ(Vetwick::starCount, 0);
    EXPECT_EQ(Vetwick::star, 0);
    EXPECT_EQ(Vetwick::finalScore, 0);
}
