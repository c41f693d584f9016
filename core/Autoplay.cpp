/*
 * Works out the next pointer action from what a level is showing. Table objects put rows into one
 * registry shared by the whole process; a Player gathers the level's asks, looks for a matching
 * row and returns an action, or Wait when nothing fits or it is too soon. Cues puts a level's own
 * callback in front of such a hook. Both hold the level weakly beside a raw pointer, which may be
 * used only after the weak one has locked, and both pace themselves by the runtime's frame
 * counter.
 */
#include "core/Autoplay.h"

#include <map>
#include <optional>

#include "core/LevelFramework.h"
#include "core/Vetwick.h"

namespace Autoplay {

namespace {
// Built on first use, so a static Table in another source file can register whatever the start-up
// order. The map is also finished before the first Table is, and so outlives it at exit.
std::map<std::string, std::vector<HintAction>>& registry() {
    static std::map<std::string, std::vector<HintAction>> r;
    return r;
}

// The object at `path` is there to tap: it and its parents up to the level are visible and
// it shows something.
bool showsIn(const LevelFramework& level, const std::string& path) {
    // An unknown path counts as not showing. The walk upwards stops before the level, so the
    // level's own visibility is not tested.
    rt::DisplayObject* o = level.find(path);
    if (!o || o->bounds().empty) return false;
    for (const rt::DisplayObject* d = o; d && d != &level; d = d->parent())
        if (!d->visible) return false;
    return true;
}

// Every ask the level shows, in the order they are tried.
std::vector<Ask> asksOf(const LevelFramework& level) {
    std::vector<Ask> out;
    for (const BubbleSpec& b : level.config().bubbles) {
        rt::Clip* c = level.bubbleClip(b.bubble);
        if (c && c->visible && c->currentLabel() == "end")
            out.push_back({bubbleName(b.bubble), level.hintLabel(b.bubble)});
    }
    // A hand resting on frame 1 asks for nothing.
    if (rt::Clip* hand = level.sceneClip("hand"); hand && hand->currentFrame() != 1)
        out.push_back({"hand", hand->currentLabel()});
    return out;
}

// Shared by every copy of the hook withCues returns, so the pacing carries on whichever copy is
// called.
struct Cues {
    std::weak_ptr<rt::DisplayObject> level;
    LevelFramework* raw = nullptr;
    std::function<rt::AutoAction()> common, cue;
    std::uint64_t lastFrame = 0;
    std::string lastPath;
    bool acted = false;

    static constexpr std::uint64_t kSettle = 6, kRepeat = 100;

    rt::AutoAction next() {
        auto keep = level.lock();
        if (!keep || raw->isDismantled()) return {};
        std::uint64_t now = rt::runtime().frame();
        // With a cue given at frame 10, frames 11 to 15 wait and 16 asks again. `acted` keeps the
        // zero in `lastFrame` from holding back the very first cue.
        if (acted && now < lastFrame + kSettle) return {};
        rt::AutoAction a = cue();
        // With no cue standing, the common hook answers and the cue's pacing is left untouched.
        if (a.kind == rt::AutoAction::Kind::Wait) return common ? common() : rt::AutoAction{};
        // A cue still standing on the same path silences the common hook too, until 100 frames
        // have passed.
        if (a.path == lastPath && now < lastFrame + kRepeat) return {};
        lastPath = a.path;
        lastFrame = now;
        acted = true;
        return a;
    }
};
}  // namespace

// The rows being replaced are kept in this object, so overlapping tables for one class must be
// destroyed in reverse order of creation. Otherwise an older set of rows comes back after its own
// Table has gone.
Table::Table(const char* levelClass, std::vector<HintAction> rows) : levelClass_(levelClass) {
    auto& r = registry();
    if (auto it = r.find(levelClass_); it != r.end()) {
        before_ = std::move(it->second);
        hadBefore_ = true;
    }
    r[levelClass_] = std::move(rows);
}

Table::~Table() {
    if (hadBefore_)
        registry()[levelClass_] = std::move(before_);
    else
        registry().erase(levelClass_);
}

// The pointer leads into the registry and is good only while that class's entry stays; registering
// other classes does not move it.
const std::vector<HintAction>* tableFor(const std::string& levelClass) {
    auto it = registry().find(levelClass);
    return it == registry().end() ? nullptr : &it->second;
}

// Reports the first ask whether or not a row answers it, whereas Player::next goes on to later
// asks.
Ask currentAsk(const LevelFramework& level) {
    if (Vetwick::levelup) return {"panel", "end"};
    auto asks = asksOf(level);
    if (!asks.empty()) return asks.front();
    if (level.dragObject) return {"carry", level.dragObject.name()};
    return {};
}

// The level must already be owned by a shared pointer; otherwise the weak pointer is empty and
// next() only ever waits.
Player::Player(LevelFramework& level) : level_(level.weak_from_this()), raw_(&level) {}

rt::AutoAction Player::act(rt::AutoAction::Kind k, const std::string& path, int count,
                           const std::string& why) {
    rt::AutoAction a;
    a.kind = k;
    a.path = path;
    a.count = count;
    a.why = why;
    std::uint64_t now = rt::runtime().frame();
    // Carrying is part of the key, so the drop after a pick is a new action and need not wait out
    // the long pause. A refused repeat leaves `lastFrame_` alone, so the pause counts from the
    // last action given.
    std::string key = why + "|" + path + "|" + (raw_->dragObject ? "carry" : "free");
    if (key == lastKey_ && now < lastFrame_ + static_cast<std::uint64_t>(repeatFrames)) return {};
    lastKey_ = key;
    lastFrame_ = now;
    acted_ = true;
    return a;
}

rt::AutoAction Player::next() {
    using K = rt::AutoAction::Kind;
    auto keep = level_.lock();
    if (!keep || raw_->isDismantled()) return {};
    LevelFramework& level = *raw_;
    std::uint64_t now = rt::runtime().frame();
    if (acted_ && now < lastFrame_ + static_cast<std::uint64_t>(settleFrames)) return {};

    if (Vetwick::levelup) {
        rt::Clip* panel = level.sceneClip("levelUp");
        if (panel && panel->currentLabel() == "end" && Vetwick::clickLevelup)
            return act(K::Tap, "levelUp.btnNext", 0, "panel");
        return {};
    }
    if (Vetwick::Paused) return {};

    const std::vector<HintAction>* table = level.autoplayTable();
    if (!table || table->empty()) {
        rt::AutoAction done;
        done.kind = K::Done;
        done.why = "no autoplay table for " + level.className();
        return done;
    }

    const bool carrying = static_cast<bool>(level.dragObject);
    // An empty result means the row does not apply and the next may be tried. A Wait from act() is
    // still a result: the row is right but it is too soon, and the search ends there. Drop targets
    // are not checked for being visible.
    auto decide = [&](const HintAction& r, const std::string& why) -> std::optional<rt::AutoAction> {
        K kind = K::Tap;
        std::string path = r.path;
        switch (r.kind) {
            case HintAction::Tap: break;
            case HintAction::Pick:
                if (carrying) return std::nullopt;
                break;
            case HintAction::Drop:
                if (!carrying) return std::nullopt;
                path = r.target;
                break;
            case HintAction::PickDrop:
                if (carrying) path = r.target;
                break;
            case HintAction::Rub: kind = K::Rub; break;
        }
        // Rows for the same ask are alternatives: a tool already used up (gone, hidden or
        // showing nothing) gives way to the next row.
        if (path == r.path && !showsIn(level, path)) return std::nullopt;
        return act(kind, path, kind == K::Rub ? r.count : 0, why);
    };

    // Asks are the outer loop, so a bubble without a usable row gives way to the next bubble and
    // then to the hand.
    for (const Ask& ask : asksOf(level)) {
        for (const HintAction& r : *table) {
            if (r.hint != ask.hint || (!r.bubble.empty() && r.bubble != ask.from)) continue;
            if (auto a = decide(r, "hint " + ask.from + " " + ask.hint)) return *a;
        }
    }
    if (carrying) {
        std::string carried = level.dragObject.name();
        for (const HintAction& r : *table) {
            if (r.proxy != carried) continue;
            if (r.kind != HintAction::Drop && r.kind != HintAction::PickDrop) continue;
            return act(K::Tap, r.target, 0, "carry " + carried);
        }
    }
    return {};
}

std::function<rt::AutoAction()> hookFor(LevelFramework& level) {
    // Held by shared pointer because a std::function may be copied, and the copies must share one
    // pacing state.
    auto player = std::make_shared<Player>(level);
    return [player] { return player->next(); };
}

std::function<rt::AutoAction()> withCues(LevelFramework& level, std::function<rt::AutoAction()> common,
                                         std::function<rt::AutoAction()> cue) {
    auto cues = std::make_shared<Cues>();
    cues->level = level.weak_from_this();
    cues->raw = &level;
    cues->common = std::move(common);
    cues->cue = std::move(cue);
    return [cues] { return cues->next(); };
}

}  // namespace Autoplay
