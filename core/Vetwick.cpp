/*
 * Builds, swaps and drops the screens and levels, and pauses play. A create operation makes its
 * screen if the pointer is null, runs its `init`, then has it placed among this clip's children,
 * mostly by playTransition, which also drops what it replaces. A null pointer means a screen is
 * not in use, while its parent tells whether it is shown. Pausing mutes both volumes and covers
 * the level; resuming reverses that and may go on to the welcome screen. Main has to run with the
 * clip on stage, or no first screen appears.
 */
#include "core/Vetwick.h"

#include <charconv>
#include <functional>
#include <map>

#include "GameURL/URLHandler.h"
#include "core/Container_Vetwick.h"
#include "core/CreditScreen_Vetwick.h"
#include "core/Instruction_Vetwick.h"
#include "core/PauseScreen_Vetwick.h"
#include "core/SettingScreen_Vetwick.h"
#include "core/SoundController_Vetwick.h"
#include "core/Tutorial_Vetwick.h"
#include "core/Welcome_Vetwick.h"
#include "core/YouLose_Vetwick.h"
#include "core/YouWin_Vetwick.h"

using rt::AppEventType;
using S = SoundController_Vetwick;

namespace {

constexpr int kOn = 80;   // volume of a kind that is on
constexpr int kOff = 0;

// The player Main made; tests may lend the controller one of their own instead.
SoundController_Vetwick* g_ownPlayer = nullptr;

// The shared pointer is cleared only when it points at this player, so a lent one stays in use.
// With no player made yet the call is harmless, since deleting null does nothing.
void dropOwnPlayer() {
    if (Vetwick::soundController == g_ownPlayer) Vetwick::soundController = nullptr;
    delete g_ownPlayer;
    g_ownPlayer = nullptr;
}

// Screens go by their field's name, so that scripts and dumps can point at them.
template <class T>
std::shared_ptr<T> named(std::shared_ptr<T> screen, const char* name) {
    screen->name = name;
    return screen;
}

// One overload per field type: a bool matches this one exactly, so it reads "true" and not "1".
std::string text(bool b) { return b ? "true" : "false"; }
std::string text(int v) { return std::to_string(v); }
std::string text(double v) {
    char buf[32];
    // to_chars writes no terminating zero, so the string has to end at the returned pointer. The
    // shortest form of a double needs at most 24 characters, so 32 are enough.
    auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest form: "2500", "1.8"
    return std::string(buf, r.ptr);
}

}  // namespace

// ---- construction

void Vetwick::define(rt::Def<Vetwick>& d) {
    d.frames(1).script(1, [](Vetwick& v) { v.stop(); });
}

Vetwick::Vetwick() : rt::Clip(rt::classDef<Vetwick>("Vetwick")) {
    // The link handler keeps all its state static: one construction fills its tables.
    URLHandler handler;
    // No parent yet, so the portal is chosen here directly.
    URLHandler::setPortal("GP");
    stop();
    // The newest controller becomes the live one and its hooks replace those of an earlier one.
    // The screen hook holds a bare `this`, which is why the destructor has to clear it.
    instance = this;
    auto& hooks = rt::runtime().hooks;
    hooks.screen = [this] { return topScreen(); };
    hooks.field = [](const std::string& n) { return fieldText(n); };
}

Vetwick::~Vetwick() {
    // A newer controller may have been built since. Then `instance` and the hooks belong to that
    // one and must outlast this destructor; only the listeners, keyed by this object, are taken
    // off.
    const bool live = instance == this;
    if (live) instance = nullptr;
    // At exit the runtime may already be gone: then there is nothing left to unregister from.
    if (!rt::runtimeAlive()) return;
    auto& ev = rt::runtime().appEvents;
    ev.remove(AppEventType::Activate, rt::ListenerKey::of(this, &Vetwick::handleActive));
    ev.remove(AppEventType::Deactivate, rt::ListenerKey::of(this, &Vetwick::handleDeactive));
    ev.remove(AppEventType::OrientationChanging,
              rt::ListenerKey::of(this, &Vetwick::onOrientationChanging));
    if (live) {
        rt::runtime().hooks.screen = nullptr;
        rt::runtime().hooks.field = nullptr;
    }
}

void Vetwick::setPortal(const std::string& pType) { URLHandler::setPortal(pType); }

void Vetwick::Main() {
    // One player for the run (a test may make a second controller: it gets a fresh one).
    dropOwnPlayer();
    g_ownPlayer = new SoundController_Vetwick();
    soundController = g_ownPlayer;
    pauseFlag = true;
    // Made up front but not added. pauseGame puts it on top when needed, and unpauseGame only
    // takes it out of the children, so the same object serves the next pause.
    pauseScreen = named(rt::make<PauseScreen_Vetwick>(), "pauseScreen");
    scrollRect = rt::Rect::of(0, 0, rt::kStageWidth, rt::kStageHeight);
    auto& ev = rt::runtime().appEvents;
    ev.on(AppEventType::Activate, this, &Vetwick::handleActive);
    ev.on(AppEventType::Deactivate, this, &Vetwick::handleDeactive);
    // A launch that asks for a later level (the headless driver's --level) starts there.
    if (int n = rt::runtime().startLevel; n >= 1 && n <= maxLevel) currentLevel = n;
    // Comes last because the welcome screen built here plays its sound and music through the
    // player made above, and because the starting level has to be settled before a tutorial card
    // is asked for.
    initialise();
}

void Vetwick::initialise() {
    // Off stage no screen is built, and topScreen goes on answering "preloader".
    if (!onStage()) return;
    rt::app().setFocus(this);
    createWelcome();
}

// ---- app events

void Vetwick::handleActive(rt::AppEvent&) {
    rt::app().setKeepAwake(true);
    if (rt::app().cpuArchitecture() == "ARM")
        rt::runtime().appEvents.on(AppEventType::OrientationChanging, this,
                                   &Vetwick::onOrientationChanging);
    // While the pause screen is up both stay at 0 until the player resumes.
    if (!shown(pauseScreen.get())) restoreVolumes();
}

void Vetwick::onOrientationChanging(rt::AppEvent& e) {
    if (vetoesTurnToPortrait(e.before, e.after, rt::kStageWidth, rt::kStageHeight))
        e.preventDefault();
}

void Vetwick::handleDeactive(rt::AppEvent&) { pauseGame(); }

// ---- pause

void Vetwick::pauseGame() {
    // A close control sets this flag before it quits, so a deactivation during the shutdown
    // neither puts up the pause screen nor changes the volumes.
    if (goingToClose) return;
    if (container && !isLevelUp && pauseScreen) {
        // Adding a child that is already here only moves it to the top, so a second pause does not
        // show the screen twice.
        onTop(pauseScreen);
        pauseScreen->init();
        if (!pauseSnapshot) {
            // An opaque white picture of the stage's size, then the level drawn over it.
            pauseSnapshot = std::make_shared<rt::Snapshot>(*container);
            pauseSnapshot->items.clear();
            rt::DrawItem white;
            white.look = rt::Look::rect(rt::kStageWidth, rt::kStageHeight, 0xffffffff, 0,
                                        rt::kStageWidth / 2, rt::kStageHeight / 2);
            pauseSnapshot->items.push_back(white);
            pauseSnapshot->box = rt::Rect::of(0, 0, rt::kStageWidth, rt::kStageHeight);
        }
        rt::Snapshot now(*container);
        pauseSnapshot->items.insert(pauseSnapshot->items.end(), now.items.begin(), now.items.end());
        // Index 0 puts the picture beneath the pause screen's own parts, which stay in view. The
        // parent test keeps a repeated pause from adding it again.
        if (pauseSnapshot->parent() != pauseScreen.get()) pauseScreen->addChildAt(pauseSnapshot, 0);
        Paused = true;
    }
    // Runs outside a level too: losing focus on a menu shows no pause screen but still silences
    // the game, and handleActive raises the volumes again. In a level they stay at 0 until
    // unpauseGame.
    muteAll();
}

void Vetwick::unpauseGame() {
    if (shown(pauseScreen.get())) {
        pauseScreen->remove();
        if (soundController) soundController->playSound(S::SOUND_CLICK);
        Paused = false;
        removeChild(pauseScreen.get());
    }
    // Dropped on every resume, so the next pause starts from a new picture of the level as it
    // stands then.
    if (pauseSnapshot) {
        if (pauseScreen && pauseSnapshot->parent() == pauseScreen.get())
            pauseScreen->removeChild(pauseSnapshot.get());
        pauseSnapshot = nullptr;
    }
    // Raising the effects brings up the click just played, too.
    restoreVolumes();
    Paused = false;
    // The flag is cleared first, so a later resume stays in its level. The container still exists
    // here; createWelcome has clearGraphics1 dismantle it.
    if (pauseHome) {
        pauseHome = false;
        createWelcome();
    }
}

// ---- screens

void Vetwick::createWelcome() {
    clearGraphics1();
    if (!welcome) welcome = named(rt::make<Welcome_Vetwick>(), "welcome");
    welcome->init();
    resetScore();
    // clearGraphics1 has already dropped the level or one end screen. If another screen is still
    // held, such as the instructions, transition 1 drops it and lifts the welcome screen to the
    // top; otherwise the welcome screen just goes in at the bottom.
    if (youWin || instruction || youLose || creditScreen || tutorial || setting)
        playTransition(1);
    else
        atBottom(welcome);
    // A level hides the system pointer on every tick, and the way here from the pause
    // screen's Home shows it nowhere: the menus need it on a desktop.
    rt::stage().systemCursorVisible = true;
    if (soundController) {
        soundController->stopAllSoundEffects();
        soundController->playMusic(S::MUSIC_WELCOME);
    }
}

void Vetwick::createSetting() {
    if (!setting) setting = named(rt::make<SettingScreen_Vetwick>(), "setting");
    setting->init();
    // No transition is needed: the screen beneath is neither dropped nor disarmed, so removing the
    // settings uncovers it as it was.
    onTop(setting);
}

void Vetwick::removeSettingScreen() { drop(setting); }

void Vetwick::createInstruction() {
    if (!instruction) instruction = named(rt::make<Instruction_Vetwick>(), "instruction");
    instruction->init();
    // Only lays the instructions on top. The welcome screen stays a child beneath them, and
    // createWelcome later reuses that object and arms its taps again.
    playTransition(2);
}

void Vetwick::createCreditScreen() {
    if (!creditScreen) creditScreen = named(rt::make<CreditScreen_Vetwick>(), "creditScreen");
    creditScreen->init();
    playTransition(3);
}

void Vetwick::removeCreditScreen() {
    drop(creditScreen);
    // The welcome screen gave up its taps for the credits; the settings screen kept its own.
    if (welcome) welcome->init();
}

void Vetwick::createTutorial() {
    if (!tutorial) tutorial = named(rt::make<Tutorial_Vetwick>(), "tutorial");
    // Picks the card for currentLevel before the screen is added, so no other card is shown first.
    tutorial->init();
    playTransition(4);
    // A level outside 1 to 5 gives -1, and the music already playing is left alone.
    int music = levelMusic(currentLevel);
    if (music >= 0 && soundController) soundController->playMusic(music);
}

void Vetwick::startGame() {
    // Level 1 begins a new run, so the scores go back to 0. At a later level, say 3, the scores
    // and stars earned so far are kept.
    if (currentLevel <= 1) {
        resetScore();
        startLevel();
    } else {
        nextLevel();
    }
}

void Vetwick::startLevel() {
    clearGraphics();
    container = named(rt::make<Container_Vetwick>(), "container");
    // The level starts before its container is shown.
    container->init();
    playTransition(5);
    // A normal start follows the tutorial card, whose music plays on into the level. A replay has
    // no card before it, and clearGraphics has just stopped the music, so it is started here. The
    // flag is used up by one start.
    if (isReplayCalled) {
        int music = levelMusic(currentLevel);
        if (music >= 0 && soundController) soundController->playMusic(music);
        isReplayCalled = false;
    }
}

// Only the first branch that applies runs, the level before the others. Starting from a tutorial
// card with nothing else held, the last line drops the card and no sound is touched. Leaving a
// level stops its sound and music first, then all remaining audio.
void Vetwick::clearGraphics() {
    if (container) {
        if (soundController) {
            soundController->stopCurrentSound();
            soundController->stopCurrentMusic();
        }
        dismantleContainer();
        rt::audio().stopAll();
        rt::app().reclaimMemory();
        return;
    }
    if (welcome) {
        dropWelcomeQuietly();
        return;
    }
    if (youLose) {
        drop(youLose);
        return;
    }
    if (youWin) {
        dropYouWinQuietly();
        return;
    }
    if (tutorial) drop(tutorial);
}

// The lighter clearing used on the way to the welcome screen: it stops no music and leaves the
// welcome and tutorial pointers alone. The pause clean-up at the end is reached only with no level
// or end screen held; when Home is chosen from a pause, unpauseGame has done that work already.
void Vetwick::clearGraphics1() {
    if (container) {
        dismantleContainer();
        return;
    }
    if (youLose) {
        drop(youLose);
        return;
    }
    if (youWin) {
        dropYouWinQuietly();
        return;
    }
    if (pauseScreen && shown(pauseScreen.get())) removeChild(pauseScreen.get());
    if (pauseSnapshot) {
        pauseSnapshot->removeFromParent();
        pauseSnapshot = nullptr;
    }
    restoreVolumes();
}

void Vetwick::nextLevel() {
    // With maxLevel at 5, level 5 still starts, and 6, the value after the last Next, leads to the
    // winning screen.
    if (currentLevel <= maxLevel)
        startLevel();
    else
        createYouWin();
}

void Vetwick::createYouWin() {
    // Has to come before the screen is made: clearGraphics drops a held `youWin`, so afterwards it
    // could take away the new one.
    clearGraphics();
    if (!youWin) youWin = named(rt::make<YouWin_Vetwick>(), "youWin");
    youWin->init();
    playTransition(6);
    if (soundController) soundController->playMusic(S::MUSIC_YOUWIN);
}

void Vetwick::createYouLose() {
    // Clears first for the same reason as in createYouWin, and so the level is gone before its end
    // screen is built.
    clearGraphics();
    if (!youLose) youLose = named(rt::make<YouLose_Vetwick>(), "youLose");
    youLose->init();
    playTransition(7);
    if (soundController) {
        soundController->stopAllSoundEffects();
        soundController->playMusic(S::MUSIC_GAMEOVER);
    }
}

// Places a screen its caller has already made and started. Dropping accepts null, so a case can
// list screens that may not be open. The swap happens at once, and an unknown number changes
// nothing.
void Vetwick::playTransition(int n) {
    switch (n) {
        case 1:
            drop(instruction);
            drop(creditScreen);
            dropYouWinQuietly();
            drop(youLose);
            drop(setting);
            if (welcome) onTop(welcome);
            break;
        case 2:
            if (instruction) onTop(instruction);
            break;
        case 3:
            if (creditScreen) onTop(creditScreen);
            break;
        case 4:
            dropWelcomeQuietly();
            // createTutorial does not call clearGraphics, so a level that was just finished is
            // taken down here.
            if (container) dismantleContainer();
            if (tutorial) atBottom(tutorial);
            break;
        case 5:
            dropWelcomeQuietly();
            drop(creditScreen);
            drop(tutorial);
            if (container) atBottom(container);
            break;
        case 6:
            drop(tutorial);
            if (container) dismantleContainer();
            if (youWin) atBottom(youWin);
            break;
        case 7:
            drop(tutorial);
            if (container) {
                auto c = container;
                c->removeListeners();
                if (soundController) soundController->stopAllSoundEffects();
                removeChild(c.get());
                container = nullptr;
            }
            if (youLose) atBottom(youLose);
            rt::stage().systemCursorVisible = true;
            break;
        default:
            break;
    }
}

void Vetwick::resetScore() {
    finalScore = 0;
    // currentLevel is not touched, so returning to the welcome screen does not by itself send the
    // player back to level 1.
    totalScore1 = totalScore2 = totalScore3 = totalScore4 = totalScore5 = 0;
    star = 0;
    starCount = 0;
}

void Vetwick::closeGame() { rt::app().quit(); }

int Vetwick::levelMusic(int level) {
    // The tracks do not follow the level numbers: level 3 takes PET3 and level 4 takes PET2.
    switch (level) {
        case 1: return S::MUSIC_INGAME1;
        case 2: return S::MUSIC_PET1;
        case 3: return S::MUSIC_PET3;
        case 4: return S::MUSIC_PET2;
        case 5: return S::MUSIC_PET4;
        default: return -1;
    }
}

// ---- helpers

bool Vetwick::shown(const rt::DisplayObject* screen) const {
    return screen && screen->parent() == this;
}

void Vetwick::onTop(const rt::Ptr& screen) { addChild(screen); }  // moves one already here

// Index 0 is drawn first, so whatever is still open stays above the new screen.
void Vetwick::atBottom(const rt::Ptr& screen) { addChildAt(screen, 0); }

template <class T>
void Vetwick::drop(std::shared_ptr<T>& screen) {
    // Takes the member itself by reference, so clearing it makes the next create operation build a
    // fresh screen. A screen that is held but not shown is only released.
    if (!screen) return;
    auto keep = screen;  // its own handler may be the caller
    if (shown(keep.get())) removeChild(keep.get());
    screen = nullptr;
}

// The caller checks that `container` is set. Listeners come off while the container is still in
// place, and the local pointer keeps it alive to the end of this call, which may come from a
// handler inside it.
void Vetwick::dismantleContainer() {
    auto c = container;
    c->removeListeners();
    removeChild(c.get());
    container = nullptr;
}

void Vetwick::dropYouWinQuietly() {
    if (!youWin) return;
    if (shown(youWin.get()) && soundController) {
        soundController->stopSound(S::SOUND_STAR1);
        soundController->stopSound(S::SOUND_STAR2);
        soundController->stopSound(S::SOUND_STAR3);
    }
    drop(youWin);
}

void Vetwick::dropWelcomeQuietly() {
    if (!welcome) return;
    // The sound has to be stopped before the drop, since afterwards the screen no longer counts as
    // shown.
    if (shown(welcome.get()) && soundController) soundController->stopSound(S::SOUND_LAUGH);
    drop(welcome);
}

// A kind the player switched off keeps its present volume, so neither resuming nor returning to
// the app turns it back on.
void Vetwick::restoreVolumes() {
    if (!soundController) return;
    if (!musicOff) soundController->setMusicVolume(kOn);
    if (!soundOff) soundController->setSoundVolume(kOn);
}

// Changes the volumes only. musicOff and soundOff keep the player's choice, from which
// restoreVolumes later decides what to raise.
void Vetwick::muteAll() {
    if (!soundController) return;
    soundController->setMusicVolume(kOff);
    soundController->setSoundVolume(kOff);
}

// ---- what the headless driver reads

std::string Vetwick::topScreen() const {
    const auto& kids = children();
    // Children are drawn in order, so the search runs from the last one, the topmost. With the
    // pause screen over a level the answer is "pause". Hidden children and ones that are no known
    // screen are passed over.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const rt::DisplayObject* c = it->get();
        if (!c->visible) continue;
        if (c == pauseScreen.get()) return "pause";
        if (c == container.get()) return "level";
        if (c == welcome.get()) return "welcome";
        if (c == instruction.get()) return "instructions";
        if (c == creditScreen.get()) return "credits";
        if (c == setting.get()) return "settings";
        if (c == tutorial.get()) return "tutorial";
        if (c == youWin.get()) return "youWin";
        if (c == youLose.get()) return "youLose";
    }
    return "preloader";
}

std::optional<std::string> Vetwick::fieldText(const std::string& name) {
    // The table is built once, but each entry is a function that reads its field when asked, so
    // the text is current.
    static const std::map<std::string, std::function<std::string()>> fields = {
        {"soundController", [] { return std::string(soundController ? "set" : "none"); }},
        {"currentLevel", [] { return text(currentLevel); }},
        {"starCount", [] { return text(starCount); }},
        {"star", [] { return text(star); }},
        {"totalScore1", [] { return text(totalScore1); }},
        {"totalScore2", [] { return text(totalScore2); }},
        {"totalScore3", [] { return text(totalScore3); }},
        {"totalScore4", [] { return text(totalScore4); }},
        {"totalScore5", [] { return text(totalScore5); }},
        {"finalScore", [] { return text(finalScore); }},
        {"levelup", [] { return text(levelup); }},
        {"babyHappy", [] { return text(babyHappy); }},
        {"clickLevelup", [] { return text(clickLevelup); }},
        {"isReplayCalled", [] { return text(isReplayCalled); }},
        {"Paused", [] { return text(Paused); }},
        {"startPause", [] { return text(startPause); }},
        {"isLevelUp", [] { return text(isLevelUp); }},
        {"pauseHome", [] { return text(pauseHome); }},
        {"musicOff", [] { return text(musicOff); }},
        {"soundOff", [] { return text(soundOff); }},
        {"mcExt", [] { return std::string(mcExt ? "set" : "none"); }},
        {"levelCount", [] { return text(levelCount); }},
        {"isBunny", [] { return text(isBunny); }},
        {"isRoxy", [] { return text(isRoxy); }},
        {"isCharlie", [] { return text(isCharlie); }},
        {"isTommy", [] { return text(isTommy); }},
    };
    if (auto it = fields.find(name); it != fields.end()) return it->second();
    // These three live in the object, so without a live controller they give no value, just like
    // an unknown name.
    if (instance) {
        if (name == "goingToClose") return text(instance->goingToClose);
        if (name == "pauseFlag") return text(instance->pauseFlag);
        if (name == "maxLevel") return text(instance->maxLevel);
    }
    return std::nullopt;
}

void Vetwick::resetSharedState() {
    dropOwnPlayer();
    // Forgets a lent player without deleting it, as its lender owns it; the game's own was deleted
    // just above. `instance` and the screens are left as they are.
    soundController = nullptr;
    currentLevel = 1;
    starCount = 0;
    star = 0;
    totalScore1 = totalScore2 = totalScore3 = totalScore4 = totalScore5 = 0;
    finalScore = 0;
    levelup = babyHappy = clickLevelup = isReplayCalled = Paused = false;
    startPause = true;
    isLevelUp = pauseHome = musicOff = soundOff = false;
    mcExt = nullptr;
    levelCount = 0;
    isBunny = isRoxy = isCharlie = isTommy = false;
}
