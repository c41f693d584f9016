#pragma once
// The game controller: the game module's main clip. The host creates one from the loaded
// module, adds it, selects the portal and calls `Main`. It owns the screens, the level
// container and the pause screen, builds and swaps them, and decides which music plays.
//
// Its static fields are the game's shared state: levels, screens and clips read and write
// them directly, with no accessors. Every run starts from the values below.
//
// Screens and levels call the operations below from inside their own tap or frame
// handlers, and an operation may drop the very screen or level whose handler is running.
// The runtime keeps an object alive while its handler runs; after such a call the handler
// must do nothing further with its screen or level.
#include <memory>
#include <optional>
#include <string>

#include "host/HostedGame.h"
#include "runtime/Stage.h"

class SoundController_Vetwick;
class Welcome_Vetwick;
class Instruction_Vetwick;
class CreditScreen_Vetwick;
class SettingScreen_Vetwick;
class Tutorial_Vetwick;
class YouWin_Vetwick;
class YouLose_Vetwick;
class PauseScreen_Vetwick;
class Container_Vetwick;

class Vetwick : public rt::Clip, public HostedGame {
public:
    Vetwick();
    ~Vetwick() override;
    static void define(rt::Def<Vetwick>& d);

    // The live controller; null before it is made.
    static inline Vetwick* instance = nullptr;

    // ---- shared state
    static inline SoundController_Vetwick* soundController = nullptr;  // made by Main, once
    static inline int currentLevel = 1;  // 1..5; 6 only between the last Next and you-win
    static inline int starCount = 0;     // sum of the ranks earned since the last reset
    static inline double star = 0;       // rank a star strip shows: 1 best, 3 worst
    static inline double totalScore1 = 0;  // score slots by level class: Step1 1, Step4 2,
    static inline double totalScore2 = 0;  // Step5 3, Step6 4, Step7 5
    static inline double totalScore3 = 0;
    static inline double totalScore4 = 0;
    static inline double totalScore5 = 0;
    static inline int finalScore = 0;      // shown on the end screens
    static inline bool levelup = false;    // the current level is over
    static inline bool babyHappy = false;  // the progress bar is filling
    static inline bool clickLevelup = false;   // the level-complete panel accepts a button
    static inline bool isReplayCalled = false; // the restarted level starts its music again
    static inline bool Paused = false;         // a pause is in force
    static inline bool startPause = true;      // always true
    static inline bool isLevelUp = false;      // nothing sets it
    static inline bool pauseHome = false;      // after resuming, go on to the welcome screen
    static inline bool musicOff = false;       // the player switched music off
    static inline bool soundOff = false;       // the player switched effects off
    static inline rt::Ptr mcExt;               // an outside logo; always none
    static inline int levelCount = 0;
    static inline bool isBunny = false, isRoxy = false, isCharlie = false, isTommy = false;

    // Every shared field back to its value at the start of a run (fresh runs, tests).
    static void resetSharedState();
    // A shared field (or `goingToClose`, `pauseFlag`, `maxLevel`) as text: "1", "true", "2.2".
    static std::optional<std::string> fieldText(const std::string& name);
    // The topmost shown screen: welcome, instructions, credits, settings, tutorial, level,
    // pause, youWin, youLose; "preloader" while none is up yet.
    std::string topScreen() const;

    // ---- screens: each none while not in use, made when first needed, dropped when left
    std::shared_ptr<Welcome_Vetwick> welcome;
    std::shared_ptr<Instruction_Vetwick> instruction;
    std::shared_ptr<CreditScreen_Vetwick> creditScreen;
    std::shared_ptr<SettingScreen_Vetwick> setting;
    std::shared_ptr<Tutorial_Vetwick> tutorial;
    std::shared_ptr<YouWin_Vetwick> youWin;
    std::shared_ptr<YouLose_Vetwick> youLose;
    std::shared_ptr<Container_Vetwick> container;      // while a level is in use
    std::shared_ptr<PauseScreen_Vetwick> pauseScreen;  // made by Main, kept for the run
    std::shared_ptr<rt::Snapshot> pauseSnapshot;       // only while the pause screen is up
    int maxLevel = 5;
    bool goingToClose = false;  // a close control is quitting: pauseGame does nothing
    bool pauseFlag = false;     // set by Main and the pause button; nothing acts on it

    // ---- operations, in their declared order
    void setPortal(const std::string& pType = "GP") override;
    // Called once by the host, after adding the controller and removing the preloader.
    void Main() override;
    void initialise();
    void handleActive(rt::AppEvent& e);
    void onOrientationChanging(rt::AppEvent& e);
    void handleDeactive(rt::AppEvent& e);
    void pauseGame() override;
    void unpauseGame();
    void createWelcome();
    void createSetting();
    void removeSettingScreen();
    void createInstruction();
    void createCreditScreen();
    void removeCreditScreen();
    void createTutorial();
    void startGame();
    void startLevel();
    void clearGraphics();
    void clearGraphics1();
    void nextLevel();
    void createYouWin();
    void createYouLose();
    void playTransition(int n);
    void resetScore();
    void closeGame();  // quits at once, without a dialog

    // Music of a level by its place in play; -1 for none.
    static int levelMusic(int level);

private:
    bool shown(const rt::DisplayObject* screen) const;  // among this controller's children
    void onTop(const rt::Ptr& screen);
    void atBottom(const rt::Ptr& screen);
    template <class T>
    void drop(std::shared_ptr<T>& screen);
    void dismantleContainer();
    void dropYouWinQuietly();  // stops the star sounds first when it is shown
    void dropWelcomeQuietly();  // stops the heroine's laugh first when it is shown
    void restoreVolumes();      // 80 for each kind the player did not switch off
    void muteAll();
};
