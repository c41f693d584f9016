#include "Clip.h"

#include "Stage.h"

namespace rt {

int ClipDef::frameOf(const std::string& label) const {
    for (auto& [f, l] : labels)
        if (l == label) return f;
    return 0;
}

namespace {
const ClipDef& emptyDef() {
    static const ClipDef d;
    return d;
}
}  // namespace

Clip::Clip(const ClipDef& def) : def_(&def) { isClip_ = true; }
Clip::Clip() : def_(&emptyDef()) { isClip_ = true; }
Clip::~Clip() = default;

std::string Clip::currentLabel() const {
    int best = 0;
    std::string out;
    for (auto& [f, l] : def_->labels) {
        if (f <= frame_ && f > best) {
            best = f;
            out = l;
        }
    }
    return out;
}

std::string Clip::currentFrameLabel() const {
    for (auto& [f, l] : def_->labels)
        if (f == frame_) return l;
    return "";
}

int Clip::resolve(const std::string& label) const {
    int f = def_->frameOf(label);
    if (f == 0) {
        std::string msg = "clip " + def_->className + " (" + name + ") has no label \"" + label + "\"";
        if (runtime().strictLabels) throw std::logic_error(msg);
        if (tracing()) trace("warning " + msg);
    }
    return f;
}

void Clip::gotoAndStop(int frame) { goTo(frame, false); }
void Clip::gotoAndPlay(int frame) { goTo(frame, true); }
void Clip::gotoAndStop(const std::string& label) {
    if (int f = resolve(label)) goTo(f, false);
}
void Clip::gotoAndPlay(const std::string& label) {
    if (int f = resolve(label)) goTo(f, true);
}

void Clip::nextFrame() {
    playing_ = false;
    if (frame_ < def_->frames) enter(frame_ + 1);
}

void Clip::prevFrame() {
    playing_ = false;
    if (frame_ > 1) enter(frame_ - 1);
}

void Clip::goTo(int frame, bool play) {
    frame = std::clamp(frame, 1, std::max(1, def_->frames));
    playing_ = play;
    if (frame == frame_) return;  // rule 3: only playing/stopped changes
    enter(frame);
}

void Clip::enterFirstFrame() {
    if (frame_ != 0) return;
    enter(1);
}

void Clip::enter(int frame) {
    auto keep = weak_from_this().lock();
    const std::uint64_t mark = treeRemovals();
    frame_ = frame;
    touched_ = runtime().frame();
    buildChildren(mark);
    // A child's frame 1 may have sent our holder elsewhere: then our own script never runs.
    if (frame_ == frame && !removedSince(mark)) runScript(frame);
}

void Clip::advance(std::uint64_t frameNo) {
    if (!playing_ || touched_ == frameNo) return;
    int n = def_->frames;
    if (n <= 1) return;
    enter(frame_ >= n ? 1 : frame_ + 1);
}

namespace {
// The pose of a placed child on frame f: its start pose, tweened towards its end pose.
void applyPose(DisplayObject& c, const Placement& p, int f) {
    double k = p.tweenTo && p.to > p.from ? double(f - p.from) / double(p.to - p.from) : 0;
    const Pose& to = p.tweenTo ? *p.tweenTo : p.pose;
    c.x = p.pose.x + (to.x - p.pose.x) * k;
    c.y = p.pose.y + (to.y - p.pose.y) * k;
    c.scaleX = p.pose.sx + (to.sx - p.pose.sx) * k;
    c.scaleY = p.pose.sy + (to.sy - p.pose.sy) * k;
}
}  // namespace

void Clip::buildChildren(std::uint64_t mark) {
    const auto& ps = def_->placements;
    if (slots_.size() != ps.size()) slots_.resize(ps.size());
    const int f = frame_;
    // Leave spans first, so that children entering at the same depth take their place.
    for (std::size_t i = 0; i < ps.size(); ++i) {
        if (f >= ps[i].from && f <= ps[i].to) continue;
        if (auto c = slots_[i].child.lock(); c && c->parent() == this) removeChild(c.get());
        slots_[i] = {};
    }
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const Placement& p = ps[i];
        Slot& slot = slots_[i];
        if (f < p.from || f > p.to) continue;
        auto live = slot.child.lock();
        if (slot.live && (!live || live->parent() != this)) {
            // Taken away by code inside its span: it stays away until the span is re-entered.
            slot = {std::weak_ptr<DisplayObject>(), false, true};
            live.reset();
        }
        if (live) {
            if (p.tweenTo) applyPose(*live, p, f);
            continue;
        }
        if (slot.gone) continue;
        Ptr c = p.make();
        c->name = p.name;
        applyPose(*c, p, f);
        c->visible = p.visible;
        c->mouseEnabled = p.mouseEnabled;
        c->mouseChildren = p.mouseChildren;
        c->buttonMode = p.buttonMode;
        // Stack after the live children of earlier placements, before later ones and code-added ones.
        std::size_t at = 0;
        for (std::size_t j = 0; j < i; ++j) {
            if (auto prev = slots_[j].child.lock()) {
                std::size_t idx = childIndex(prev.get());
                if (idx != npos) at = std::max(at, idx + 1);
            }
        }
        addChildAt(c, at);
        slot = {c, true, false};
        if (Clip* cc = c->asClip()) cc->enterFirstFrame();
        if (frame_ != f) return;  // a child's script moved us on; that go-to built its own frame
        if (removedSince(mark)) return;  // ... or took us off the tree: build no more
    }
}

void Clip::runScript(int frame) {
    auto it = def_->scripts.find(frame);
    if (it == def_->scripts.end()) return;
    auto keep = weak_from_this().lock();
    it->second(*this);
}

const std::vector<Look>& Clip::currentLooks() const {
    if (def_->looks.empty()) return looks;
    shown_ = looks;
    for (auto& s : def_->looks)
        if (frame_ >= s.from && frame_ <= s.to) shown_.push_back(s.look);
    return shown_;
}

HitBox::HitBox() { mouseChildren = false; }

Factory boxFactory(Look look) {
    return [look] {
        auto b = make<HitBox>();
        b->looks.push_back(look);
        return Ptr(b);
    };
}

}  // namespace rt
