#pragma once
// Autoplay: plays a level the way a patient child would, one pointer action at a time.
//
// Each level keeps a table of hint to action beside its own code and registers it under its
// class name:
//
//   static const Autoplay::Table kTable("Step4_Vetwick", {
//       {"h_sscope", HintAction::PickDrop, "stethoscope", "hitfloor"},
//       {"h_dettol", HintAction::Tap, "antiseptic"},
//       {"h_torchmoving", HintAction::Rub, "bunnyZoom.hiteye1", "", 24},
//       {"h_sscope", HintAction::Drop, "", "hitfloor", 0, "", "Dstethoscope"},
//   });
//
// (or overrides LevelFramework::autoplayTable()). The level framework sets
// rt::runtime().hooks.autoplay to Autoplay::hookFor(level) in init; the headless driver calls
// it whenever it may act and performs what it returns through the real pointer path:
//   Tap  PATH    move to the centre of PATH's bounds, press, release;
//   Press PATH / Move PATH   the raw halves;
//   Rub  PATH N  N pointer moves inside PATH's bounds;
//   Wait         run a frame and ask again;  Done  stop (the level cannot be played on).
//
// What the level asks for, in this order:
//   1. the panel: once it stands at "end" and its strip has stopped, Tap "levelUp.btnNext";
//   2. the open bubble: visible, at "end"; its picture label (`hint` child) is the ask,
//      bubbles taken in the level's delay order;
//   3. the guide hand `hand`, where no open bubble's ask has a row: its label ("hand_...");
//   4. while a proxy is carried and no ask has a row: a Drop / PickDrop row whose `proxy`
//      names the carried proxy.
// The first row whose `hint` equals the ask (and whose `bubble`, when set, is the bubble
// showing it) decides, unless what it would tap first is not there (a tool used up, or one
// of two alike taken out of turn): then the next such row decides.
//   Tap       Tap `path`;
//   Pick      Tap `path` while nothing is carried, else Wait;
//   Drop      Tap `target` while something is carried, else Wait;
//   PickDrop  Tap `path` while nothing is carried, then (next call) Tap `target`;
//   Rub       Rub `path` `count` times.
// So a pick then a drop is two Tap actions on successive calls. After each action the
// autoplayer lets a few frames pass, and it repeats the very same action on the same ask
// only after a longer pause (a story still running, a tap that missed).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Stage.h"

class LevelFramework;

struct HintAction {
    std::string hint;  // the picture label asked for ("h_sscope") or the hand's ("hand_bed")
    enum Kind { Tap, Pick, Drop, PickDrop, Rub } kind = Tap;
    std::string path;    // what to tap, pick or rub (a driver path: "stethoscope")
    std::string target;  // where to drop (Drop, PickDrop)
    int count = 0;       // Rub: pointer moves
    std::string bubble;  // only when this bubble shows the hint ("" any, or the hand)
    std::string proxy;   // Drop rows: the carried proxy they finish ("Dstethoscope")

    HintAction() = default;
    HintAction(std::string hint_, Kind kind_, std::string path_, std::string target_ = "",
               int count_ = 0, std::string bubble_ = "", std::string proxy_ = "")
        : hint(std::move(hint_)), kind(kind_), path(std::move(path_)), target(std::move(target_)),
          count(count_), bubble(std::move(bubble_)), proxy(std::move(proxy_)) {}
};

namespace Autoplay {

// Registers a level class's table at load time; a later registration replaces it.
struct Table {
    Table(const char* levelClass, std::vector<HintAction> rows);
    ~Table();  // puts back the table it replaced (tables made for a while, in tests)
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

private:
    std::string levelClass_;
    std::vector<HintAction> before_;
    bool hadBefore_ = false;
};
const std::vector<HintAction>* tableFor(const std::string& levelClass);

// What the level shows as its next step right now.
struct Ask {
    std::string from;  // "dhint", "hand", "panel", "carry", or "" when nothing is asked
    std::string hint;
};
Ask currentAsk(const LevelFramework& level);

class Player {
public:
    explicit Player(LevelFramework& level);
    rt::AutoAction next();
    int settleFrames = 6;     // frames between two actions
    int repeatFrames = 100;   // before the same action on the same ask again

private:
    rt::AutoAction act(rt::AutoAction::Kind k, const std::string& path, int count,
                       const std::string& why);
    std::weak_ptr<rt::DisplayObject> level_;
    LevelFramework* raw_;
    std::uint64_t lastFrame_ = 0;
    bool acted_ = false;
    std::string lastKey_;
};

// The hook for rt::runtime().hooks.autoplay: a Player on this level (Wait once it is gone).
std::function<rt::AutoAction()> hookFor(LevelFramework& level);

// A level's own cues, for steps that show no bubble and no guide hand, answered before
// `common`: `cue` returns Wait when none stands. Paced like the Player: nothing for a few
// frames after a cue, and the same cue (same path) again only after a longer pause. `cue` is
// only asked while the level is alive.
std::function<rt::AutoAction()> withCues(LevelFramework& level, std::function<rt::AutoAction()> common,
                                         std::function<rt::AutoAction()> cue);

}  // namespace Autoplay
