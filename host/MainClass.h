#pragma once
// The host's main clip: what the device starts. It registers the app-level handlers,
// reports the start to analytics, shows the preloader, and on a tap of the start button
// loads the game module, creates the controller "Vetwick" from it and hands over. It then
// stays beneath the game for the whole run: it pauses the game when the app goes to the
// background and asks before quitting on the back key. It knows nothing of screens.
//
// Start-up runs in the frame 1 script, so rt::make<MainClass>() does all of it, in order:
// analytics screen view "Vetwick"; on ARM the orientation veto; activation and
// deactivation; the 800 by 480 view; the device set-up ("android"); the back key.
#include <memory>
#include <string>

#include "host/ClassLoader.h"
#include "host/HostedGame.h"
#include "runtime/Stage.h"

class MainClass : public rt::Clip {
public:
    RT_CLIP(MainClass)
    ~MainClass() override;
    static void define(rt::Def<MainClass>& d);

    // ---- preloader
    // Plays both bar displays of the animation `bar` from frame 2 (called at its frame 12).
    void playBar1();
    // Started by the armed start button: loads the game module. At most one load runs and
    // at most one controller results, however often the button is tapped.
    void loadModule();
    void removePreloader();  // takes away `mc2` and `bar`; `gtext` stays

    // ---- hand-over and app services
    void setPortal(const std::string& pType = "GP");  // to the controller, once it exists
    void callPause();                                  // the controller's pauseGame, if any
    void closeGame(bool confirmed = false);            // true quits; false asks first
    void showModalExitQuestionDialog();

    // ---- handlers
    void handleActive(rt::AppEvent& e);
    void handleDeactive(rt::AppEvent& e);
    void onBackPressed(rt::AppEvent& e);
    void onOrientationChanging(rt::AppEvent& e);
    void classLoadedHandler();
    void loadErrorHandler();

    // The orientation rule shared with the controller (vetoesTurnToPortrait).
    static bool vetoesTurn(rt::Orientation before, rt::Orientation after);

    // ---- state
    std::string moduleName = "Vetwick";
    std::string deviceKind = "android";
    std::string trackingId;
    // Where the game module is looked for: the executable's own directory.
    std::string moduleDir = rt::executableDir();
    std::unique_ptr<ClassLoader> loader;  // made by the start button's tap
    rt::Ptr game;                          // the controller, none until the module loaded
    HostedGame* controller = nullptr;      // the same object, seen as the host needs it
    bool loading = false;
    bool dialogOpen = false;  // the exit question is showing

    static constexpr const char* kExitTitle = "Do you realy want to exit?";
    static constexpr const char* kExitMessage = "Yes or no?";
    static constexpr const char* kExitYes = "YES!";
    static constexpr const char* kExitNo = "NO!";
    static constexpr const char* kLoadFailed = "Cannot load the specified file.";

private:
    void startUp();
    void checkOs();
    bool started_ = false;
};
