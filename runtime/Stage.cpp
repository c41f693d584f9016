#include "Stage.h"

#include <cstdio>

namespace rt {

Stage::Stage() { name = "stage"; }

// One frame, phase by phase. The order is fixed: loop counters shared by clips and the
// level's tick depend on clips advancing before the frame event is dispatched.
void Stage::runFrame() {
    ++frame_;
    for (Phase phase : {Phase::Input, Phase::Advance, Phase::EnterFrame, Phase::Draw}) {
        switch (phase) {
            case Phase::Input: deliverInput(); break;
            case Phase::Advance:
                path_.assign(1, this);
                advanceClips(*this);
                path_.clear();
                break;
            case Phase::EnterFrame: dispatchFrame(); break;
            case Phase::Draw:
                if (renderer) renderer(*this);
                break;
        }
    }
}

void Stage::deliverInput() {
    while (!input_.empty()) {
        PointerInput in = input_.front();
        input_.pop_front();
        deliver(in);
    }
}

namespace {
// Is `k` still a child of `node`? Checks the old index first: scripts rarely move children.
bool stillChild(const DisplayObject& node, const DisplayObject* k, std::size_t i) {
    const auto& ch = node.children();
    if (i < ch.size() && ch[i].get() == k) return true;
    for (const Ptr& c : ch)
        if (c.get() == k) return true;
    return false;
}
}  // namespace

bool Stage::pathIntact() const {
    for (std::size_t i = 1; i < path_.size(); ++i)
        if (path_[i - 1]->childIndex(path_[i]) == npos) return false;
    return true;
}

// Walks `node` (the last entry of path_). A script may take any part of the path off the
// tree, and the removed part may already be freed: so after a clip's step removed anything,
// the path is checked from the stage down, touching only objects still held, and the walk
// leaves a subtree that is no longer on it. Returns false then. A walk that returns true
// checked the whole path after its last removal, so its parent need not check again.
bool Stage::advanceClips(DisplayObject& node) {
    if (Clip* c = node.asClip(); c && c->isPlaying()) {
        const std::uint64_t mark = treeRemovals();
        c->advance(frame_);
        if (treeRemovals() != mark && !pathIntact()) return false;
    }
    if (node.children().empty()) return true;
    // Walk a copy (scripts may change the list); a child still listed is alive, since the
    // list owns it. One scratch list per depth saves allocations. The loop runs on one thread.
    static std::vector<std::vector<DisplayObject*>> scratch;
    const std::size_t depth = path_.size();
    if (scratch.size() <= depth) scratch.resize(depth + 1);
    std::vector<DisplayObject*> kids = std::move(scratch[depth]);
    kids.clear();
    for (const Ptr& c : node.children()) kids.push_back(c.get());
    bool onTree = true;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (!stillChild(node, kids[i], i)) continue;
        path_.push_back(kids[i]);
        const bool childOnTree = advanceClips(*kids[i]);
        path_.pop_back();
        // The child's subtree left the tree: ours too, or only the child?
        if (!childOnTree && !pathIntact()) {
            onTree = false;
            break;
        }
    }
    scratch[depth] = std::move(kids);
    return onTree;
}

void Stage::addFrameListener(DisplayObject* obj) {
    for (auto& e : frameListeners_)
        if (e.raw == obj) return;
    frameListeners_.push_back({obj, obj->weak_from_this()});
}

void Stage::removeFrameListener(DisplayObject* obj) {
    std::erase_if(frameListeners_, [obj](const FrameEntry& e) { return e.raw == obj; });
}

void Stage::dispatchFrame() {
    auto copy = frameListeners_;
    for (auto& e : copy) {
        // Still registered? (an earlier listener may have removed or destroyed it)
        bool live = std::any_of(frameListeners_.begin(), frameListeners_.end(),
                                [&](const FrameEntry& f) { return f.raw == e.raw; });
        if (!live) continue;
        std::shared_ptr<DisplayObject> keep = e.raw->weak_from_this().lock();
        // Listeners never placed hear the frame; those in a subtree taken off the tree don't.
        if (!keep || keep->removedFromTree()) continue;
        Event ev;
        ev.type = EventType::EnterFrame;
        ev.target = keep;
        ev.stageX = pointer_.x;
        ev.stageY = pointer_.y;
        e.raw->dispatchHere(ev);
    }
}

namespace {
bool anyHit(const DisplayObject& o, const Transform& t, Point p) {
    if (!o.visible) return false;
    Transform inner = t;
    if (o.scrollRect) {
        Rect window = t.apply(Rect::of(0, 0, o.scrollRect->w, o.scrollRect->h));
        if (!window.contains(p.x, p.y)) return false;
        inner = t.then(-o.scrollRect->x, -o.scrollRect->y, 1, 1);
    }
    for (const Look& l : o.currentLooks())
        if (t.apply(l.box).contains(p.x, p.y)) return true;
    for (const Ptr& c : o.children())
        if (anyHit(*c, inner.then(c->x, c->y, c->scaleX, c->scaleY), p)) return true;
    return false;
}

// The innermost object under p that takes the pointer, searching top to bottom. Objects
// that don't take it are transparent: the search goes on below them. A clip whose children
// don't take the pointer is itself the target wherever its children are hit.
DisplayObject* targetBelow(DisplayObject& o, const Transform& t, Point p) {
    if (!o.visible) return nullptr;
    Transform inner = t;
    if (o.scrollRect) {
        Rect window = t.apply(Rect::of(0, 0, o.scrollRect->w, o.scrollRect->h));
        if (!window.contains(p.x, p.y)) return nullptr;
        inner = t.then(-o.scrollRect->x, -o.scrollRect->y, 1, 1);
    }
    const auto& kids = o.children();
    if (o.mouseChildren) {
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            DisplayObject& c = **it;
            if (DisplayObject* hit = targetBelow(c, inner.then(c.x, c.y, c.scaleX, c.scaleY), p))
                return hit;
        }
    } else if (o.mouseEnabled) {
        for (const Ptr& c : kids)
            if (anyHit(*c, inner.then(c->x, c->y, c->scaleX, c->scaleY), p)) return &o;
    }
    if (!o.mouseEnabled) return nullptr;
    for (const Look& l : o.currentLooks())
        if (t.apply(l.box).contains(p.x, p.y)) return &o;
    return nullptr;
}
}  // namespace

Ptr Stage::targetAt(Point p) {
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& c = **it;
        if (DisplayObject* hit = targetBelow(c, Transform{}.then(c.x, c.y, c.scaleX, c.scaleY), p))
            return hit->self();
    }
    return self();
}

// To the target and up its parents. A handler may take part of the chain off the stage:
// what it took gets no more pointer events.
void Stage::bubble(Event& e) {
    std::vector<Ptr> chain;
    for (DisplayObject* o = e.target.get(); o; o = o->parent()) chain.push_back(o->self());
    for (auto& o : chain) {
        if (!o->onStage()) continue;
        o->dispatchHere(e);
        if (e.stopped) break;
    }
}

void Stage::updateOver(const Ptr& now) {
    Ptr before = over_.lock();
    if (before == now) return;
    auto ancestors = [](const Ptr& p) {
        std::vector<Ptr> v;
        for (DisplayObject* o = p.get(); o; o = o->parent()) v.push_back(o->self());
        return v;
    };
    auto oldChain = ancestors(before), newChain = ancestors(now);
    auto in = [](const std::vector<Ptr>& v, const Ptr& p) {
        return std::find(v.begin(), v.end(), p) != v.end();
    };
    if (before) {
        Event out{EventType::Out, before, nullptr, pointer_.x, pointer_.y};
        bubble(out);
        for (auto& o : oldChain) {
            if (in(newChain, o)) break;
            if (!o->onStage()) continue;
            Event ro{EventType::RollOut, before, nullptr, pointer_.x, pointer_.y};
            o->dispatchHere(ro);
        }
    }
    over_ = now;
    if (now) {
        Event ov{EventType::Over, now, nullptr, pointer_.x, pointer_.y};
        bubble(ov);
        std::vector<Ptr> entered;
        for (auto& o : newChain) {
            if (in(oldChain, o)) break;
            entered.push_back(o);
        }
        for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
            if (!(*it)->onStage()) continue;
            Event rv{EventType::RollOver, now, nullptr, pointer_.x, pointer_.y};
            (*it)->dispatchHere(rv);
        }
    }
}

void Stage::deliver(const PointerInput& in) {
    auto keep = self();
    bool moved = in.x != pointer_.x || in.y != pointer_.y;
    pointer_ = {in.x, in.y};
    if (auto d = drag_.lock(); d && moved) {
        if (DisplayObject* par = d->parent()) {
            Point local = par->globalToLocal(pointer_);
            d->x = local.x;
            d->y = local.y;
        }
    }
    Ptr target = targetAt(pointer_);
    if (moved || in.kind != PointerInput::Kind::Move) updateOver(target);
    switch (in.kind) {
        case PointerInput::Kind::Move: {
            if (!moved) break;
            Event e{EventType::Move, target, nullptr, pointer_.x, pointer_.y};
            bubble(e);
            break;
        }
        case PointerInput::Kind::Down: {
            pressed_ = target;
            Event e{EventType::Down, target, nullptr, pointer_.x, pointer_.y};
            bubble(e);
            break;
        }
        case PointerInput::Kind::Up: {
            Event e{EventType::Up, target, nullptr, pointer_.x, pointer_.y};
            bubble(e);
            if (pressed_.lock() == target) {
                Event c{EventType::Click, target, nullptr, pointer_.x, pointer_.y};
                bubble(c);
            }
            pressed_.reset();
            break;
        }
    }
}

bool Stage::handCursorShown() const {
    auto o = over_.lock();
    for (DisplayObject* d = o.get(); d; d = d->parent())
        if (d->buttonMode) return true;
    return false;
}

void Stage::startDrag(DisplayObject& obj) {
    drag_ = obj.weak_from_this();
    if (DisplayObject* par = obj.parent()) {
        Point local = par->globalToLocal(pointer_);
        obj.x = local.x;
        obj.y = local.y;
    }
}

void Stage::stopDrag() { drag_.reset(); }

// ---- the runtime context

namespace {
bool g_alive = false;
}

Runtime::Runtime() : stage(std::make_shared<Stage>()) { g_alive = true; }
Runtime::~Runtime() {
    // The stage goes first, while the hooks and app listeners its objects may touch still live.
    stage.reset();
    g_alive = false;
    hooks = {};
    traceSink = nullptr;
}
bool runtimeAlive() { return g_alive; }

Runtime& runtime() {
    static Runtime r;
    return r;
}

Runtime& resetRuntime(AudioBackend* audio, AppServices* app) {
    Runtime& r = runtime();
    r.stage.reset();
    r.appEvents.clear();
    r.hooks = {};
    r.audio = audio;
    r.app = app;
    r.stage = std::make_shared<Stage>();
#ifdef VETWICK_RELEASE
    r.strictLabels = false;
#else
    r.strictLabels = true;
#endif
    return r;
}

Stage& stage() { return *runtime().stage; }

namespace {
struct NullAudio : AudioBackend {
    std::optional<ChannelHandle> play(const std::string&, double, int, double, double,
                                      bool) override {
        return std::nullopt;
    }
    void stop(ChannelHandle) override {}
    void setLevel(ChannelHandle, double) override {}
    bool isPlaying(ChannelHandle) const override { return false; }
    void stopAll() override {}
};
struct NullApp : AppServices {
    void setKeepAwake(bool) override {}
    void quit() override {}
    std::string cpuArchitecture() const override { return "x86"; }
    void showDialog(const DialogRequest&, std::function<void(bool)>) override {}
    bool openLink(const std::string&, const std::string&) override { return false; }
    void trackScreenView(const std::string&) override {}
};
}  // namespace

AppServices& app() {
    static NullApp none;
    return runtime().app ? *runtime().app : none;
}

AudioBackend& audio() {
    static NullAudio none;
    return runtime().audio ? *runtime().audio : none;
}

bool tracing() { return static_cast<bool>(runtime().traceSink); }

void trace(const std::string& line) {
    if (runtime().traceSink) runtime().traceSink(runtime().frame(), line);
}

std::string level2(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace rt
