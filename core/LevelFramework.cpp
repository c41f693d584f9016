/*
 * Runs one level frame by frame, steered by a LevelConfig: a clock, characters that react to
 * waiting, hint bubbles, a carried tool and the end panel. onEnter walks the config's step letters
 * and ends the frame early when the level is over, paused or dropped. onDown tries buttons, then a
 * drop, then a click, then a pick-up. Bubbles and reactions meet in shared flags and counters:
 * actBubble raises the owner's called flag, and the reaction tables read it to choose the next
 * pose. Reaching the final state, or running out of time, leads to the end panel or to a loss.
 */
#include "core/LevelFramework.h"

#include <cstdio>
#include <deque>

#include "core/Autoplay.h"
#include "core/Container_Vetwick.h"
#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"

using S = SoundController_Vetwick;

namespace {

// The sound names every level knows, with one meaning everywhere.
const std::vector<std::pair<std::string, int>>& sharedSounds() {
    // Keys are the names passed to playEffects, and they need not match the constant: "JackTense"
    // leads to SOUND_JAKETENSE.
    static const std::vector<std::pair<std::string, int>> t = {
        {"click", S::SOUND_CLICK},         {"ok", S::SOUND_OK},
        {"cry", S::SOUND_CRY},             {"yes", S::SOUND_YES},
        {"watch", S::SOUND_WATCH},         {"LiamTense", S::SOUND_LIAMTENSE},
        {"laugh", S::SOUND_LAUGH},         {"LiamSob", S::SOUND_LIAMSOB},
        {"tense", S::SOUND_TENSED},        {"JackTense", S::SOUND_JAKETENSE},
        {"sayno", S::SOUND_NO},            {"JackSob", S::SOUND_JAKESOB},
        {"sobbing", S::SOUND_SOB},         {"BunnyTense", S::SOUND_BUNNYTENSE},
        {"clap", S::SOUND_CLAP},           {"RoxyTense", S::SOUND_ROXYTENSE},
        {"drop", S::SOUND_DROP},           {"TommyTense", S::SOUND_TOMMYTENSE},
        {"talk", S::SOUND_TALK},           {"LiamLaugh", S::SOUND_LIAMLAUGH},
    };
    return t;
}

// This may be null; the helpers below then do nothing, so their callers need no check.
S* player() { return Vetwick::soundController; }
void stopFx(int id) {
    if (S* s = player()) s->stopSound(id);
}
void stopAllFx() {
    if (S* s = player()) s->stopAllSoundEffects();
}
void playFx(int id) {
    if (S* s = player()) s->playSound(id);
}
bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Fallback owner for a bubble that has no BubbleSpec in the level's config. Bubbles not named here
// belong to the pet.
Who ownerOf(Bubble b) {
    switch (b) {
        case Bubble::hint: return Who::Baby;
        case Bubble::dhint: return Who::Doc;
        case Bubble::jhint:
        case Bubble::lhint: return Who::Friend;
        default: return Who::Pet;
    }
}

// One row of a reaction table: the first row whose label test and condition hold acts.
struct Row {
    // Exact compares the whole label. Contains finds the text anywhere in it, so "Expnormal" also
    // matches "ExpnormalCharlie".
    enum class Match { Exact, Contains } match;
    std::string text;
    // When true, the row needs the owner's called flag, which actBubble raises and resetBubble
    // clears. When false, it matches with or without the flag.
    bool needShown;
    // Next and Prev move by one frame, so they rely on the order of the poses in the clip's
    // timeline.
    enum class Go { Label, Next, Prev } go;
    std::string to;     // Go::Label
    std::string voice;  // sound name played before the move ("" none)
    bool petVoice = false;  // playPetSound after the move (playground pets)
};

bool matches(const Row& r, const std::string& label, bool shown) {
    if (r.needShown && !shown) return false;
    return r.match == Row::Match::Exact ? label == r.text : has(label, r.text.c_str());
}

// Runs the first matching row on `c`; true when one acted.
template <class Level>
bool runRows(Level& lvl, rt::Clip& c, const std::vector<Row>& rows, bool shown) {
    // The label is read once, before any move, so rows are judged on the pose at entry and at most
    // one acts per call.
    std::string label = c.currentLabel();
    for (const Row& r : rows) {
        if (!matches(r, label, shown)) continue;
        if (!r.voice.empty()) lvl.playEffects(r.voice);
        switch (r.go) {
            case Row::Go::Label: c.gotoAndStop(r.to); break;
            case Row::Go::Next: c.nextFrame(); break;
            case Row::Go::Prev: c.prevFrame(); break;
        }
        // This comes after the move because playPetSound picks the voice from the pose now shown.
        if (r.petVoice) lvl.playPetSound();
        return true;
    }
    return false;
}

using M = Row::Match;
using G = Row::Go;

const std::vector<Row>& babyRows() {
    // Order matters for "watch": with the hint shown its first row leads to "tense", otherwise the
    // second returns to "normal". Without a hint the baby swaps between normal and watch; with one
    // it goes normal, watch, tense, sobbing, tense and so on.
    static const std::vector<Row> rows = {
        {M::Exact, "normal", false, G::Label, "watch", "watch"},
        {M::Exact, "watch", true, G::Label, "tense", "tense"},
        {M::Exact, "watch", false, G::Label, "normal", ""},
        {M::Exact, "with bunny", true, G::Label, "Exptensebunny", "tense"},
        {M::Exact, "tense", true, G::Label, "sobbing", "sobbing"},
        {M::Exact, "sobbing", true, G::Label, "tense", "tense"},
        {M::Contains, "Expnormal", true, G::Next, "", "tense"},
        {M::Contains, "Exptense", false, G::Next, "", "sobbing"},
        {M::Contains, "Expsobbing", false, G::Prev, "", "tense"},
    };
    return rows;
}

std::vector<Row> friendRows(const LevelConfig& c) {
    // Built on each call because the labels come from the level's config; a static table would
    // keep those of the first level that ran. Labels in friendTense lead to friendSob while a hint
    // is shown, and friendSob goes back to "tense" with or without one. No row has a voice, since
    // friendReaction calls playFrndSound afterwards.
    std::vector<Row> rows = {{M::Exact, "normal", true, G::Label, "tense", ""}};
    for (const std::string& t : c.friendTense) rows.push_back({M::Exact, t, true, G::Label, c.friendSob, ""});
    rows.push_back({M::Exact, c.friendSob, false, G::Label, "tense", ""});
    rows.push_back({M::Contains, "Expnormal", true, G::Next, "", ""});
    rows.push_back({M::Contains, "Exptense", false, G::Next, "", ""});
    rows.push_back({M::Contains, "Expsobbing", false, G::Prev, "", ""});
    return rows;
}

const std::vector<Row>& playgroundPetRows() {
    // The voice belongs to the move, so a pet already in "tense" matches no row and stays quiet.
    static const std::vector<Row> rows = {
        {M::Exact, "normal", true, G::Label, "tense", "", true},
        {M::Contains, "Expnormal", true, G::Next, "", "", true},
    };
    return rows;
}

const std::vector<Row>& clinicPetRows() {
    // With a hint shown the pet swaps between "normal" and "tense". From "sayno" it goes to
    // "ExpnormalCharlie", which the Expnormal row moves on by one frame at the next period if the
    // hint is still shown.
    static const std::vector<Row> rows = {
        {M::Exact, "normal", true, G::Label, "tense", ""},
        {M::Exact, "tense", true, G::Label, "normal", ""},
        {M::Exact, "sayno", true, G::Label, "ExpnormalCharlie", ""},
        {M::Contains, "Expnormal", true, G::Next, "", ""},
        {M::Contains, "Exptense", false, G::Prev, "", ""},
    };
    return rows;
}

std::vector<Row> docRows(const LevelConfig& c) {
    // No row leads out of "tense": the doctor stays there until other code moves the clip.
    std::vector<Row> rows = {{M::Exact, "normal", true, G::Label, "tense", "DocTense"}};
    if (c.docLookroxyIsNormal) rows.push_back({M::Exact, "lookroxy", true, G::Label, "tense", "DocTense"});
    rows.push_back({M::Contains, "Expnormal", true, G::Next, "", "DocTense"});
    return rows;
}

}  // namespace

const char* bubbleName(Bubble b) {
    // These are also the child names by which bubbleClip finds the bubbles, so a change here must
    // be matched in the scene.
    switch (b) {
        case Bubble::hint: return "hint";
        case Bubble::dhint: return "dhint";
        case Bubble::jhint: return "jhint";
        case Bubble::lhint: return "lhint";
        case Bubble::bhint: return "bhint";
        case Bubble::rhint: return "rhint";
        case Bubble::chint: return "chint";
        case Bubble::thint: return "thint";
    }
    return "";
}

LevelFramework::LevelFramework(const rt::ClipDef& def, const LevelConfig& config)
    : Step_Vetwick(def), cfg_(config) {
    // Shared names go in first, so a level's own entry of the same name replaces the shared one.
    for (auto& [n, i] : sharedSounds()) sounds_[n] = i;
    for (auto& [n, i] : cfg_.sounds) sounds_[n] = i;
}

LevelFramework::~LevelFramework() = default;

// The level sits in a container whose parent is the controller, hence two steps up. The result is
// null when the object there is not a Vetwick.
Vetwick* LevelFramework::controller() const { return dynamic_cast<Vetwick*>(ancestor(2)); }

bool LevelFramework::dismantled() const { return isDismantled(); }

// ============================================================================ start, clock

void LevelFramework::init() {
    levelTime = 240;
    getGameTime(levelTime);
    if (rt::TextField* t = textField("scoreText")) t->text = std::to_string(gameScore);
    Vetwick::levelup = false;
    Vetwick::babyHappy = false;
    rt::trace("level start " + std::to_string(cfg_.level));
    rt::runtime().hooks.autoplay = Autoplay::hookFor(*this);
    // Runs before the glow filter is filled in below, so anything setInitState writes to gf is
    // replaced.
    setInitState();
    gf = rt::GlowFilter{};
    gf.colour = 0x00ff00ff;
    gf.alpha = 1;
    gf.blurX = gf.blurY = 10;
    gf.strength = 3;
    gf.quality = 3;
}

void LevelFramework::getGameTime(int seconds) {
    // Negative values count as 0. The text is minutes and seconds, so 125 becomes "02:05".
    if (seconds < 0) seconds = 0;
    if (rt::TextField* t = textField("txtTime"))
        t->text = twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

void LevelFramework::onEnter(rt::Event&) {
    auto keep = self();  // a step may make the controller drop this level
    // Each letter is one step, and the config fixes their order. Steps placed before the guard run
    // even while paused or after the end of the level. Unknown letters are skipped.
    for (char step : cfg_.tickOrder) {
        switch (step) {
            case 'A':
                if (!tickGuard()) return;
                break;
            case 'B': tickRefresh(); break;
            case 'C': tickTorchDone(); break;
            case 'D':
                if (!tickClock()) return;
                break;
            case 'E': tickPointer(); break;
            case 'F': tickFinalState(); break;
            case 'G': tickReactions(); break;
            case 'H': tickCarry(); break;
            case 'I': tickVoiceCut(); break;
            case 'J': tickBubbles(); break;
            case 'K': tickBeat(); break;
            case 'L': tickDropperAttach(); break;
            case 'M': tickBarWindow(); break;
            case 'N': tickBarStep(); break;
            case 'O': tickBunnyLook(); break;
            default: break;
        }
        // The step just run may have taken the level apart, so the rest of the frame must not
        // touch the scene.
        if (dismantled()) return;
    }
}

bool LevelFramework::tickGuard() { return !Vetwick::levelup && !Vetwick::Paused; }

void LevelFramework::tickRefresh() {
    // Puts back what presses leave changed: handleButtons moves the pause button to frame 2, and
    // both it and startCarry hide the hand.
    if (rt::Clip* p = sceneClip("btnPause")) p->gotoAndStop(1);
    if (rt::DisplayObject* h = find("bighand")) h->visible = true;
    if (rt::TextField* t = textField("scoreText")) t->text = std::to_string(gameScore);
}

bool LevelFramework::tickClock() {
    // The ending below runs on the tick that takes the time from 1 to 0; later ticks leave here.
    if (levelTime <= 0) return true;
    // From 0, calls 1 to 24 just raise tempTime and the 25th takes a second off, so one game
    // second lasts 25 ticks.
    if (tempTime < 24) {
        ++tempTime;
        return true;
    }
    tempTime = 0;
    --levelTime;
    getGameTime(levelTime);
    if (levelTime > 0) return true;
    // A level that counts as finished at zero still gets its panel, though no time is left to earn
    // a bonus; otherwise the player loses.
    if (countsAsFinished()) {
        stopAllFx();
        rt::stage().systemCursorVisible = true;
        ShowLevelUp();
    } else {
        stopAllFx();
        // Raised before gameOver, so that tickGuard stops later frames even if gameOver returns
        // without changing the screen.
        Vetwick::levelup = true;
        gameOver(1);
    }
    return false;
}

void LevelFramework::tickPointer() {
    if (!showHand) return;
    rt::stage().systemCursorVisible = false;
    rt::DisplayObject* h = find("bighand");
    if (!h) return;
    // The pointer is in stage coordinates, while the hand's x and y count in its parent's space.
    rt::Point p = rt::stage().pointer();
    if (rt::DisplayObject* par = h->parent()) p = par->globalToLocal(p);
    h->x = p.x;
    h->y = p.y;
    // The hand lies right under the pointer, so it must not become the target of presses meant for
    // the objects below it.
    h->mouseEnabled = false;
    h->mouseChildren = false;
}

bool LevelFramework::inFinalState() {
    // An empty path means the config names no final state, and this test then stays false for the
    // whole level.
    if (cfg_.finalPath.empty()) return false;
    rt::Clip* c = sceneClip(cfg_.finalPath);
    return c && c->currentLabel() == cfg_.finalLabel;
}

bool LevelFramework::countsAsFinished() { return inFinalState(); }

void LevelFramework::tickFinalState() {
    if (!inFinalState()) return;
    // isClickable blocks the pause button and new pick-ups while countDown runs toward the panel.
    isClickable = true;
    if (!cfg_.finalBubble.empty())
        if (rt::DisplayObject* b = find(cfg_.finalBubble)) b->visible = false;
    if (rt::Clip* bar = sceneClip("gameBar")) bar->gotoAndStop(100);
    countDown();
}

void LevelFramework::tickReactions() {
    for (const ReactionSpec& r : cfg_.reactions) {
        switch (r.who) {
            case Who::Baby: babyReaction(); break;
            case Who::Friend: friendReaction(); break;
            case Who::Pet:
                // With petNeedsCurrent set, the pet's counter stands still while there is no
                // current pet; without it the counter runs on.
                if (!cfg_.petNeedsCurrent || currentPet) petReaction();
                break;
            case Who::Doc: docReaction(); break;
        }
        if (dismantled()) return;
    }
}

void LevelFramework::tickCarry() {
    rt::DisplayObject* h = find("bighand");
    rt::DisplayObject* pause = find("btnPause");
    // tickRefresh shows the hand again, so when it comes before this step the hand is hidden and
    // pause locked anew on each tick of the carry. After the drop the else branch frees the pause
    // button.
    if (dragObject && h && h->visible) {
        h->visible = false;
        if (pause) pause->mouseEnabled = false;
    } else if (pause) {
        pause->mouseEnabled = true;
    }
}

void LevelFramework::tickVoiceCut() {
    if (!dragObject) return;
    // Cuts on each tick while the named proxy is carried, so a voice that a reaction starts
    // meanwhile is silenced too. A proxy may have several rows; a Doc row cuts nothing.
    std::string n = dragObject.name();
    for (const CarryVoiceCut& c : cfg_.carryCuts) {
        if (c.proxy != n) continue;
        switch (c.kind) {
            case Who::Baby: stopBabySound(); break;
            case Who::Pet: stopPetSound(); break;
            case Who::Friend: stopFriendSound(); break;
            case Who::Doc: break;
        }
    }
}

void LevelFramework::tickBubbles() {
    for (const BubbleSpec& b : cfg_.bubbles)
        if (pendingFlag(b.bubble)) playBubbleAnim(b.bubble);
}

void LevelFramework::tickBeat() {
    if (beatFlag) beatCounter();
}

void LevelFramework::tickBarWindow() {
    if (barFilling) countDown1();
}

void LevelFramework::tickBarStep() {
    if (!Vetwick::babyHappy) return;
    // With a barStep of 5, a count starting at 1 passes four ticks and moves the bar on the fifth,
    // so the bar gains one frame per barStep ticks. barStep is a divisor and must not be 0.
    if (happyCount % cfg_.barStep == 0) {
        happyCount = 1;
        if (rt::Clip* bar = sceneClip("gameBar")) bar->nextFrame();  // stays on its last frame
    } else {
        ++happyCount;
    }
}

// ============================================================================ bar and end

void LevelFramework::updateScoreBar() {
    // Opens the window in which tickBarStep moves the bar. timeCounter1 is not reset, so scoring
    // again in an open window does not lengthen it: with a window of 50, a second score at count
    // 30 still leaves 20 ticks.
    gameScore += 100;
    Vetwick::babyHappy = true;
    barFilling = true;
    rt::trace("score " + std::to_string(gameScore));
}

void LevelFramework::countDown1() {
    ++timeCounter1;
    if (timeCounter1 == cfg_.barWindow) {  // exact: a counter pushed past W never closes
        timeCounter1 = 0;
        barFilling = false;
        Vetwick::babyHappy = false;
    }
}

void LevelFramework::countDown() {
    // Shares timeCounter1 with countDown1, so ticks already counted in an open bar window shorten
    // the wait for the panel.
    ++timeCounter1;
    if (timeCounter1 >= cfg_.endDelay) {
        if (rt::DisplayObject* h = find("bighand")) h->visible = false;
        rt::stage().systemCursorVisible = true;
        ShowLevelUp();
    }
}

void LevelFramework::ShowLevelUp() {
    if (rt::DisplayObject* h = find("bighand")) h->visible = false;
    showHand = false;
    // From here on playEffects is silent and tickGuard ends the frame.
    Vetwick::levelup = true;
    stopAllFx();
    // The bonus pays for each second left: 40 seconds at a rate of 10 give 400. With no time left,
    // bonusScore keeps the value it had.
    if (levelTime > 0) bonusScore = levelTime * cfg_.bonusRate;
    if (rt::TextField* t = textField("levelUp.scoreBox.levelScore")) t->text = std::to_string(gameScore);
    if (rt::TextField* t = textField("levelUp.scoreBox.bonusScore")) t->text = std::to_string(bonusScore);
    calculateStar();
    // star holds a rank with 1 as the best, so 4 minus the rank is the number of stars: rank 1
    // gives three.
    rt::trace("panel stars=" + std::to_string(4 - static_cast<int>(Vetwick::star)) +
              " score=" + std::to_string(gameScore) + " bonus=" + std::to_string(bonusScore));
    if (rt::Clip* panel = sceneClip("levelUp")) panel->gotoAndPlay(2);
    // Started last because calculateStar stops all effects, and through playFx because playEffects
    // is silent by now.
    playFx(S::SOUND_LEVELUP);
}

void LevelFramework::calculateStar() {
    // 31 seconds or more give rank 1, 16 to 30 rank 2, and 15 or less rank 3. starCount adds up
    // ranks, not stars, so a lower sum is the better result.
    int rank = levelTime > 30 ? 1 : levelTime >= 16 ? 2 : 3;
    Vetwick::star = rank;
    Vetwick::starCount += rank;
    stopAllFx();
}

void LevelFramework::showScore() {
    // The config names the slot; a number outside 1 to 5 stores nothing.
    double total = gameScore + bonusScore;
    switch (cfg_.scoreSlot) {
        case 1: Vetwick::totalScore1 = total; break;
        case 2: Vetwick::totalScore2 = total; break;
        case 3: Vetwick::totalScore3 = total; break;
        case 4: Vetwick::totalScore4 = total; break;
        case 5: Vetwick::totalScore5 = total; break;
        default: break;
    }
}

void LevelFramework::gameOver(int kind) {
    Vetwick* v = controller();
    // Kind 0 moves on to the next level, any other kind is a loss. Nothing happens, and no score
    // is stored, unless the level sits in its container under the controller.
    if (!v || !dynamic_cast<Container_Vetwick*>(parent())) return;
    auto keep = self();
    showScore();
    if (kind == 0) {
        // Progress and flags are written before the controller is called, because that call may
        // replace this level.
        ++Vetwick::currentLevel;
        if (cfg_.nextCountsLevel) ++Vetwick::levelCount;
        switch (cfg_.nextFlag) {
            case LevelConfig::Flag::Bunny: Vetwick::isBunny = true; break;
            case LevelConfig::Flag::Roxy: Vetwick::isRoxy = true; break;
            case LevelConfig::Flag::Charlie: Vetwick::isCharlie = true; break;
            case LevelConfig::Flag::Tommy: Vetwick::isTommy = true; break;
            case LevelConfig::Flag::None: break;
        }
        if (cfg_.next == LevelConfig::Next::StartGame)
            v->startGame();
        else
            v->createTutorial();
    } else {
        removeListeners();
        stopAllFx();
        v->createYouLose();
    }
}

// ============================================================================ presses

void LevelFramework::onDown(rt::Event& e) {
    auto keep = self();
    // Kept in str because pickStethoscope reads it later in the same press.
    str = e.target ? e.target->name : std::string();
    // A proxy waiting at its start point joins the finger that presses.
    if (rt::Clip* d = dragObject.get(); d && rt::stage().dragged() == d) {
        if (rt::DisplayObject* par = d->parent()) {
            rt::Point p = par->globalToLocal({e.stageX, e.stageY});
            d->x = p.x;
            d->y = p.y;
        }
    }
    // A button, a drop or a click may take the level apart, hence the check after each. A press
    // that drops an object goes on to clickActivity, because dragObject is empty by then.
    handleButtons(str);
    if (dismantled()) return;
    if (dragObject) dropRules();
    if (dismantled()) return;
    if (!dragObject) clickActivity(str);
    if (dismantled()) return;
    rt::DisplayObject* h = find("bighand");
    // A hidden hand bars a pick-up. startCarry hides it, so the press that drops an object does
    // not pick one up again while the hand is still hidden.
    if (!dragObject && (!h || h->visible) && !isClickable) attachDragObject();
}

void LevelFramework::onOver(rt::Event& e) {
    // Next belongs to the end panel, where playEffects is silent, so the hover sound goes through
    // playFx.
    if (cfg_.hoverNextSound && e.target && e.target->name == "btnNext") playFx(S::SOUND_MOUSEBUTTON);
}

void LevelFramework::onOut(rt::Event& e) {
    if (cfg_.hoverNextSound && e.target && e.target->name == "btnNext") stopFx(S::SOUND_MOUSEBUTTON);
}

void LevelFramework::handleButtons(const std::string& name) {
    if (name == "btnPause") {
        // The final state allows no pause, as the panel is about to open.
        if (isClickable) return;
        if (rt::DisplayObject* h = find("bighand")) h->visible = false;
        if (rt::Clip* p = sceneClip("btnPause")) p->gotoAndStop(2);
        Vetwick* v = controller();
        if (v) v->pauseFlag = true;
        // While Paused is already set, a press changes just the button, the hand and pauseFlag and
        // does not call pauseGame again.
        if (!Vetwick::Paused && Vetwick::startPause) {
            if (v) v->pauseGame();
            Vetwick::Paused = true;
        }
        return;
    }
    if (name != "btnNext" && name != "btnReplay" && name != "btnHome") return;
    rt::Clip* panel = sceneClip("levelUp");
    // The panel's buttons act once the panel stands at "end" and clickLevelup is up. The branches
    // below lower clickLevelup, so a second press on the way out does nothing.
    if (!panel || panel->currentLabel() != "end" || !Vetwick::clickLevelup) return;
    Vetwick* v = controller();
    if (name == "btnNext") {
        playFx(S::SOUND_CLICK);
        mouseEnabled = mouseChildren = false;
        Vetwick::clickLevelup = false;
        gameOver(0);
    } else if (name == "btnReplay") {
        stopAllFx();
        playEffects("click");  // silent: the level is over
        mouseEnabled = mouseChildren = false;
        Vetwick::clickLevelup = false;
        Vetwick::isLevelUp = false;
        // Replay keeps currentLevel and starts the same level again, whereas Home sets it back to
        // 1.
        Vetwick::isReplayCalled = true;
        if (v) v->startLevel();
    } else {
        stopAllFx();
        playEffects("click");
        mouseEnabled = mouseChildren = false;
        Vetwick::clickLevelup = false;
        Vetwick::isLevelUp = false;
        Vetwick::currentLevel = 1;
        if (v) v->createWelcome();
    }
}

// The stethoscope is the one tool handled here; true means that it was placed.
bool LevelFramework::dropRules() { return dropStethoscope(); }

void LevelFramework::attachDragObject() { pickStethoscope(); }

void LevelFramework::startCarry(rt::Clip* proxy) {
    if (!proxy) return;
    if (rt::DisplayObject* h = find("bighand")) h->visible = false;
    proxy->visible = true;
    attachProxy(proxy);
    SetHand();
}

void LevelFramework::attachProxy(rt::Clip* proxy) {
    if (!proxy) return;
    dragObject = proxy;
    // Following centres it on the pointer at once: on a touch screen, where the finger last
    // was.
    rt::stage().startDrag(*proxy);
    // With the mouse off, presses reach the things beneath the proxy instead of the proxy itself.
    proxy->mouseEnabled = false;
    proxy->mouseChildren = false;
    if (rt::DisplayObject* par = proxy->parent()) par->setChildIndex(proxy, par->numChildren() - 1);
}

void LevelFramework::removeDragObject() {
    rt::Clip* d = dragObject.get();
    if (!d) return;
    if (rt::Clip* hand = sceneClip("hand")) hand->gotoAndStop(1);
    // Dragging ends before the proxy is parked at x -700, or following the pointer would bring it
    // back. A drag of some other object is left alone.
    if (rt::stage().dragged() == d) rt::stage().stopDrag();
    d->x = -700;
    dragObject = nullptr;
}

// ============================================================================ stethoscope

bool LevelFramework::pickStethoscope() {
    const StethoscopeSpec& s = cfg_.stethoscope;
    // A carry starts when the stethoscope was pressed and the doctor's bubble stands open on
    // "h_sscope"; pickNeedsVisible also asks that the bubble be visible. The scene's own
    // stethoscope goes blank while the Dstethoscope proxy is carried.
    if (!s.used || str != "stethoscope") return false;
    if (!bubbleShows(Bubble::dhint, "h_sscope", s.pickNeedsVisible)) return false;
    rt::Clip* proxy = sceneClip("Dstethoscope");
    if (!proxy) return false;
    dragObject = proxy;
    sendTo("stethoscope", "blank");
    sendToFrame("handpointer", 1);
    setClickable("hitfloor", true);
    startCarry(proxy);
    return true;
}

bool LevelFramework::dropStethoscope() {
    const StethoscopeSpec& s = cfg_.stethoscope;
    if (!s.used || dragObject.name() != "Dstethoscope") return false;
    rt::Clip* bubble = bubbleClip(Bubble::dhint);
    if (!bubble || bubble->currentLabel() != "end") return false;
    std::string mark;
    if (rt::Clip* hp = sceneClip("handpointer")) mark = hp->currentFrameLabel();
    // Either the bubble's picture or one of the glow marks allows the drop, so a placement can
    // also go by the mark when the picture is a different one.
    bool picture = hintLabel(Bubble::dhint) == s.dropPicture || mark == "glow1" ||
                   mark == "glow2" || mark == "glow3" || mark == "glow4";
    // A child named "hit" limits the touch test to that part; without one the whole proxy counts.
    rt::DisplayObject* probe = dragObject->childByName("hit").get();
    if (!probe) probe = dragObject.get();
    if (!picture || !touches(probe, s.target)) return false;
    docresponseTime = 0;
    docHintCalled = false;
    bubble->visible = false;  // keeps its frame and picture for the next placements
    removeDragObject();
    for (auto& [path, label] : s.listen) sendTo(path, label);
    playEffects("SoundStetho");
    // beatCount counts placements, and beatFlag makes tickBeat time the listening that follows.
    // Each placement scores 100, so four give 400.
    ++beatCount;
    beatFlag = true;
    if (rt::Clip* hp = sceneClip("handpointer")) hp->nextFrame();
    setClickable("hitfloor", false);
    updateScoreBar();
    return true;
}

void LevelFramework::beatCounter() {
    // Listening lasts 15 ticks. After the fourth placement the job is done; before that the tool
    // returns to the pointer by itself. handpointer moves one frame at the drop and one here, so
    // from frame 1, given enough frames, the drops fall on frames 1, 3, 5 and 7.
    ++timeCount1;
    if (timeCount1 < 15) return;
    beatFlag = false;
    timeCount1 = 0;
    if (beatCount >= 4) {
        stopFx(S::SOUND_STETHO);
        sendTo("handpointer", "blank");
        sendToFrame("stethoscope", 1);
        stethoscopeDone();
    } else {
        if (rt::Clip* hp = sceneClip("handpointer")) hp->nextFrame();
        attachStethescope();
    }
}

void LevelFramework::attachStethescope() {
    const StethoscopeSpec& s = cfg_.stethoscope;
    stopFx(S::SOUND_STETHO);
    for (auto& [path, label] : s.reattach) sendTo(path, label);
    if (s.reattachRestartsBaby) responseTime = 0;
    if (s.reattachRestartsDoc) docresponseTime = 0;
    // Goes straight to attachProxy, because the drop has hidden the bubble and a new pick-up could
    // fail its visibility test.
    attachProxy(sceneClip("Dstethoscope"));
    setClickable("hitfloor", true);
}

void LevelFramework::stethoscopeDone() {
    const StethoscopeSpec& s = cfg_.stethoscope;
    // The old hint is cleared before a new one is shown; in the other order the reset could close
    // the new one.
    if (s.doneResetsDHint) resetDHint();
    for (auto& [path, label] : s.done) sendTo(path, label);
    if (s.doneRestartsBaby) responseTime = 0;
    if (!s.doneHint.empty()) showDHint(s.doneHint);
}

// ============================================================================ sounds

int LevelFramework::soundIndex(const std::string& name) const {
    // -1 stands for an unknown name, which playEffects ignores.
    auto it = sounds_.find(name);
    return it == sounds_.end() ? -1 : it->second;
}

void LevelFramework::playEffects(const std::string& name) {
    // Late reactions stay silent once time is up or the level is over. Sounds needed after that go
    // through playFx.
    if (levelTime <= 0 || Vetwick::levelup) return;
    int id = soundIndex(name);
    if (id >= 0) playFx(id);
}

void LevelFramework::stopBabySound() {
    for (int id : {S::SOUND_WATCH, S::SOUND_TENSED, S::SOUND_SOB, S::SOUND_CRY, S::SOUND_CLAP,
                   S::SOUND_LAUGH})
        stopFx(id);
}

void LevelFramework::stopPetSound() {
    for (int id : cfg_.petVoices) stopFx(id);
}

void LevelFramework::stopFriendSound() {
    for (int id : cfg_.friendVoices) stopFx(id);
}

void LevelFramework::playFrndSound() {
    rt::Clip* f = currentFriend.get();
    if (!f) return;
    const std::string& n = f->name;
    // friendReaction calls this after its rows, so the label is that of the new pose. It runs each
    // period even if no row acted, so a friend left in "tense" is heard again.
    std::string label = f->currentLabel();
    bool tense = label == "tense" || has(label, "Exptense");
    bool sob = label == cfg_.friendSob || has(label, "Expsobbing");
    // The name "seesaw" does not contain "liam", so a config flag decides whether that clip speaks
    // with his voice.
    if (has(n, "liam") || (cfg_.seesawIsLiam && n == "seesaw")) {
        if (tense) playEffects("LiamTense");
        else if (sob) playEffects("LiamSob");
    } else if (has(n, "jack")) {
        if (tense) playEffects("JackTense");
        else if (sob) playEffects("JackSob");
    }
}

void LevelFramework::playPetSound() {
    rt::Clip* p = currentPet.get();
    if (!p) return;
    std::string label = p->currentLabel();
    // Pets are heard in tense poses only; the other labels leave here.
    if (label != "tense" && !has(label, "Exptense")) return;
    const std::string& n = p->name;
    if (cfg_.playgroundPet) {
        if (has(n, "bunny")) playEffects("BunnyTense");
        else if (has(n, "roxy")) playEffects("RoxyTense");
    } else {
        if (has(n, "charlie")) playEffects("CharlieTense");
        else if (has(n, "roxy")) playEffects("RoxyTense");
    }
}

// ============================================================================ bubbles

bool& LevelFramework::pendingFlag(Bubble b) {
    // Returned by reference, so the shared bubble code can both test and change the flag of
    // whichever bubble it is given.
    switch (b) {
        case Bubble::hint: return hintBubble;
        case Bubble::dhint: return dhintBubble;
        case Bubble::jhint: return jhintBubble;
        case Bubble::lhint: return lhintBubble;
        case Bubble::bhint: return bhintBubble;
        case Bubble::rhint: return rhintBubble;
        case Bubble::chint: return chintBubble;
        case Bubble::thint: return thintBubble;
    }
    return hintBubble;
}

int& LevelFramework::delayCount(Bubble b) {
    switch (b) {
        case Bubble::hint: return hintCount;
        case Bubble::dhint: return dhintCount;
        case Bubble::jhint: return jhintCount;
        case Bubble::lhint: return lhintCount;
        case Bubble::bhint: return bhintCount;
        case Bubble::rhint: return rhintCount;
        case Bubble::chint: return chintCount;
        case Bubble::thint: return thintCount;
    }
    return hintCount;
}

bool& LevelFramework::calledFlag(Who w) {
    // The flag belongs to the character, not the bubble, so bubbles with the same owner share it.
    switch (w) {
        case Who::Baby: return pemmiHintCalled;
        case Who::Friend: return frndHintCalled;
        case Who::Pet: return petHintCalled;
        case Who::Doc: return docHintCalled;
    }
    return pemmiHintCalled;
}

int& LevelFramework::reactionCount(Who w) {
    switch (w) {
        case Who::Baby: return responseTime;
        case Who::Friend: return frndresponseTime;
        case Who::Pet: return petresponseTime;
        case Who::Doc: return docresponseTime;
    }
    return responseTime;
}

rt::Clip* LevelFramework::bubbleClip(Bubble b) const { return child<rt::Clip>(bubbleName(b)); }

std::string LevelFramework::hintLabel(Bubble b) const {
    // The picture is a clip named "hint" inside the bubble. Empty text is returned when the bubble
    // or the picture is absent.
    rt::Clip* bubble = bubbleClip(b);
    rt::Clip* pic = bubble ? bubble->child<rt::Clip>("hint") : nullptr;
    return pic ? pic->currentLabel() : std::string();
}

bool LevelFramework::bubbleShows(Bubble b, const std::string& picture, bool needVisible) const {
    rt::Clip* bubble = bubbleClip(b);
    // The bubble's timeline must have reached "end", so one that is still opening does not count.
    if (!bubble || bubble->currentLabel() != "end") return false;
    if (needVisible && !bubble->visible) return false;
    return hintLabel(b) == picture;
}

namespace {
const BubbleSpec* specOf(const LevelConfig& c, Bubble b) {
    for (const BubbleSpec& s : c.bubbles)
        if (s.bubble == b) return &s;
    return nullptr;
}
}  // namespace

void LevelFramework::showBubble(Bubble b, const std::string& label) {
    const BubbleSpec* row = specOf(cfg_, b);
    // Restarting the owner's counter makes the next reaction wait a full period. The picture
    // changes at once, but the opening is left to playBubbleAnim.
    if (row && row->showRestarts) reactionCount(row->whose) = 0;
    pendingFlag(b) = true;
    if (rt::Clip* bubble = bubbleClip(b))
        if (rt::Clip* pic = bubble->child<rt::Clip>("hint")) pic->gotoAndStop(label);
    rt::trace(std::string("hint ") + bubbleName(b) + " " + label);
}

void LevelFramework::setBubblePos(Bubble b, double x, double y) {
    if (rt::Clip* bubble = bubbleClip(b)) {
        bubble->x = x;
        bubble->y = y;
    }
}

void LevelFramework::playBubbleAnim(Bubble b) {
    if (!pendingFlag(b)) return;
    int& n = delayCount(b);
    // Two calls pass and the third opens the bubble, so the delay is three ticks when this runs
    // once a frame.
    if (++n < 3) return;
    n = 0;
    pendingFlag(b) = false;
    if (rt::Clip* bubble = bubbleClip(b)) {
        bubble->visible = true;
        bubble->gotoAndPlay(2);
    }
    const BubbleSpec* row = specOf(cfg_, b);
    if (row && row->playRestartsDoc) docresponseTime = 0;
}

void LevelFramework::actBubble(Bubble b) {
    const BubbleSpec* row = specOf(cfg_, b);
    // This flag lets the needShown rows match; showBubble alone does not raise it.
    calledFlag(row ? row->whose : ownerOf(b)) = true;
    if (row && row->actRestartsDoc) docresponseTime = 0;
    SetHand();
}

void LevelFramework::resetBubble(Bubble b) {
    const BubbleSpec* row = specOf(cfg_, b);
    Who who = row ? row->whose : ownerOf(b);
    if (rt::Clip* bubble = bubbleClip(b)) {
        bubble->visible = false;
        bubble->gotoAndStop(1);
    }
    // A bubble closed while its opening is still pending stays closed.
    pendingFlag(b) = false;
    // The delay starts afresh for the next hint. A caller that swaps hints must reset first, since
    // a reset after showBubble cancels the new opening.
    delayCount(b) = 0;
    if (rt::Clip* hand = sceneClip("hand")) hand->gotoAndStop(1);
    calledFlag(who) = false;
    reactionCount(who) = 0;
}

// ============================================================================ reactions

namespace {
int periodOf(const LevelConfig& c, Who w) {
    // The first row for the character wins; without a row the period is 60 ticks.
    for (const ReactionSpec& r : c.reactions)
        if (r.who == w) return r.period;
    return 60;
}
}  // namespace

void LevelFramework::babyReaction() {
    // The counter is compared before it is raised: from 0 with a period of 60, the first reaction
    // comes on call 61 and later ones every 60 calls. It restarts even when there is no clip or no
    // row matched. The other three reactions count the same way.
    if (responseTime >= periodOf(cfg_, Who::Baby)) {
        if (rt::Clip* c = currentBaby.get()) runRows(*this, *c, babyRows(), pemmiHintCalled);
        responseTime = 0;
    }
    ++responseTime;
}

void LevelFramework::friendReaction() {
    if (frndresponseTime >= periodOf(cfg_, Who::Friend)) {
        if (rt::Clip* c = currentFriend.get()) {
            runRows(*this, *c, friendRows(cfg_), frndHintCalled);
            playFrndSound();
        }
        frndresponseTime = 0;
    }
    ++frndresponseTime;
}

void LevelFramework::petReaction() {
    if (petresponseTime >= periodOf(cfg_, Who::Pet)) {
        if (rt::Clip* c = currentPet.get()) {
            // Playground rows play the voice as part of a move, while the clinic pet's voice is
            // tried each period, move or not.
            if (cfg_.playgroundPet) {
                runRows(*this, *c, playgroundPetRows(), petHintCalled);
            } else {
                runRows(*this, *c, clinicPetRows(), petHintCalled);
                playPetSound();
            }
        }
        petresponseTime = 0;
    }
    ++petresponseTime;
}

void LevelFramework::docReaction() {
    if (docresponseTime >= periodOf(cfg_, Who::Doc)) {
        if (rt::Clip* c = currentDoc.get()) runRows(*this, *c, docRows(cfg_), docHintCalled);
        docresponseTime = 0;
    }
    ++docresponseTime;
}

// ============================================================================ scene helpers

rt::DisplayObject* LevelFramework::find(const std::string& path) const {
    // Walks a dotted path such as "levelUp.scoreBox.levelScore" one name at a time. A direct child
    // is preferred, and deeper descendants are searched when there is none, so a path may leave
    // out levels in between.
    const rt::DisplayObject* at = this;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        std::size_t dot = path.find('.', start);
        std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        rt::DisplayObject* next = at->childByName(name).get();
        if (!next) {
            // the shallowest descendant of that name
            std::deque<const rt::DisplayObject*> queue{at};
            while (!queue.empty() && !next) {
                const rt::DisplayObject* o = queue.front();
                queue.pop_front();
                // The queue takes nodes level by level, so the nearest match wins, and the earlier
                // one in child order at equal depth.
                for (const rt::Ptr& c : o->children()) {
                    if (c->name == name) {
                        next = c.get();
                        break;
                    }
                    queue.push_back(c.get());
                }
            }
        }
        if (!next) return nullptr;
        at = next;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // The method is const, but its callers need to change what they find, hence the cast. The
    // level itself is not returned.
    return const_cast<rt::DisplayObject*>(at == this ? nullptr : at);
}

rt::Clip* LevelFramework::sceneClip(const std::string& path) const {
    // Null also when the object found is not a clip, so one test covers both cases.
    return dynamic_cast<rt::Clip*>(find(path));
}

rt::TextField* LevelFramework::textField(const std::string& path) const {
    return dynamic_cast<rt::TextField*>(find(path));
}

void LevelFramework::sendTo(const std::string& path, const std::string& label) {
    // Absent clips are skipped, so an entry in a config list that the scene does not hold has no
    // effect.
    if (rt::Clip* c = sceneClip(path)) c->gotoAndStop(label);
}

void LevelFramework::sendToFrame(const std::string& path, int frame) {
    if (rt::Clip* c = sceneClip(path)) c->gotoAndStop(frame);
}

void LevelFramework::setClickable(const std::string& path, bool on) {
    if (rt::DisplayObject* o = find(path)) o->mouseEnabled = on;
}

bool LevelFramework::labelIs(const std::string& path, const std::string& label) const {
    rt::Clip* c = sceneClip(path);
    return c && c->currentLabel() == label;
}

bool LevelFramework::pointerOn(const std::string& path) const {
    rt::DisplayObject* o = find(path);
    rt::Point p = rt::stage().pointer();
    return o && o->hitTestPoint(p.x, p.y);
}

bool LevelFramework::touches(const std::string& a, const std::string& b) const {
    return touches(find(a), b);
}

bool LevelFramework::touches(rt::DisplayObject* a, const std::string& b) const {
    // An object that is not found touches nothing, so both overloads accept unknown names.
    rt::DisplayObject* o = find(b);
    return a && o && a->hitTestObject(*o);
}

const std::vector<HintAction>* LevelFramework::autoplayTable() const {
    // The table is looked up by class name, so renaming a level class means changing its key there
    // too.
    return Autoplay::tableFor(className());
}
