/*
 * Keeps the tree of display objects and derives positions, bounds, event delivery and drawing
 * lists from it. Parents own their children through shared pointers, while the link back to the
 * parent is a plain pointer that has to be cleared on every detachment. Each detachment also takes
 * a stamp from one shared counter, which lets running timeline code notice that it was taken off
 * the tree. Geometry and drawing walk down from a root, combining position, scale and scroll
 * windows on the way.
 */
#include "Display.h"

#include <algorithm>

#include "Stage.h"

namespace rt {

const char* eventName(EventType t) {
    switch (t) {
        case EventType::Down: return "down";
        case EventType::Up: return "up";
        case EventType::Click: return "click";
        case EventType::Move: return "move";
        case EventType::Over: return "over";
        case EventType::Out: return "out";
        case EventType::RollOver: return "rollOver";
        case EventType::RollOut: return "rollOut";
        case EventType::EnterFrame: return "enterFrame";
    }
    // Reached only by a value that matches none of the cases.
    return "?";
}

namespace {
// Raised before each use as a stamp, so a stamp of 0 means never detached and a larger stamp means
// a later removal.
std::uint64_t g_removals = 0;
}

std::uint64_t treeRemovals() { return g_removals; }

DisplayObject::~DisplayObject() {
    // The frame broadcast holds plain pointers; a dying object takes itself out.
    if (!listeners_.empty() && runtimeAlive() && runtime().stage)
        runtime().stage->removeFrameListener(this);
    // Children may outlive this object through other shared pointers, so their parent links must
    // not be left dangling.
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->detachedAt_ = ++g_removals;
    }
}


Ptr DisplayObject::addChild(Ptr child) { return addChildAt(std::move(child), children_.size()); }

// Adding a child that is already here only reorders it: no removal stamp is taken and onAdded()
// does not run. A child of another parent is detached first, so it never sits in two lists.
// Indexes past the end are clamped.
Ptr DisplayObject::addChildAt(Ptr child, std::size_t index) {
    if (!child || child.get() == this) return child;
    if (child->parent_ == this) {
        setChildIndex(child.get(), std::min(index, children_.size() - 1));
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    child->onAdded();
    return child;
}

void DisplayObject::removeChild(const DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const Ptr& p) { return p.get() == child; });
    if (it == children_.end()) return;
    Ptr keep = *it;  // the caller may be running inside `child`
    (*it)->parent_ = nullptr;
    (*it)->detachedAt_ = ++g_removals;
    children_.erase(it);
}

Ptr DisplayObject::removeChildAt(std::size_t index) {
    if (index >= children_.size()) return nullptr;
    Ptr c = children_[index];
    removeChild(c.get());
    return c;
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

// The index counts positions after the child has been lifted out: in A, B, C, moving A to 1 gives
// B, A, C. The parent link stays intact throughout, so the move does not count as a removal.
void DisplayObject::setChildIndex(const DisplayObject* child, std::size_t index) {
    std::size_t at = childIndex(child);
    if (at == npos) return;
    Ptr c = children_[at];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(at));
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), c);
}

std::size_t DisplayObject::childIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return i;
    return npos;
}

bool DisplayObject::contains(const DisplayObject* o) const {
    for (; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

Ptr DisplayObject::childByName(const std::string& n) const {
    for (auto& c : children_)
        if (c->name == n) return c;
    return nullptr;
}

// Zero steps gives the object itself; walking past the root gives nullptr.
DisplayObject* DisplayObject::ancestor(int steps) const {
    const DisplayObject* o = this;
    for (int i = 0; i < steps && o; ++i) o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

bool DisplayObject::onStage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return runtime().stage && o == runtime().stage.get();
}

bool DisplayObject::removedFromTree() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    // Only the topmost object's stamp counts. Attaching does not clear a stamp, so one left from
    // an earlier move is ignored while the object has a parent.
    return o->detachedAt_ != 0;
}

// Callers take `mark` from treeRemovals() before running code that may change the tree. With a
// mark of 5, a holder detached next gets stamp 6, and everything below it then reports true. An
// unchanged counter answers without a walk.
bool DisplayObject::removedSince(std::uint64_t mark) const {
    if (g_removals == mark) return false;
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->detachedAt_ > mark;
}

Transform DisplayObject::worldTransform() const {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = this; o; o = o->parent_) chain.push_back(o);
    Transform t;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const DisplayObject* o = *it;
        t = t.then(o->x, o->y, o->scaleX, o->scaleY);
        // A scroll offset moves an object's contents, not the object itself, so the object's own
        // scrollRect is left out.
        if (o->scrollRect && o != this) t = t.then(-o->scrollRect->x, -o->scrollRect->y, 1, 1);
    }
    return t;
}

Rect DisplayObject::localBounds() const {
    Rect r;
    for (const Look& l : currentLooks()) r = r.united(l.box);
    return r;
}

namespace {
// Bounds of `o` in the coordinates of `t`'s space, where `t` maps o's local space.
Rect boundsUnder(const DisplayObject& o, const Transform& t) {
    // Visibility is not consulted, so hidden objects and hit areas still count towards the bounds.
    Rect r = t.apply(o.localBounds());
    Transform inner = t;
    if (o.scrollRect) inner = t.then(-o.scrollRect->x, -o.scrollRect->y, 1, 1);
    for (const Ptr& c : o.children())
        r = r.united(boundsUnder(*c, inner.then(c->x, c->y, c->scaleX, c->scaleY)));
    // The window is cut in the unscrolled space `t`, and it limits the object's own looks as well
    // as its children.
    if (o.scrollRect) {
        Rect window = t.apply(Rect::of(0, 0, o.scrollRect->w, o.scrollRect->h));
        r = r.intersected(window);
    }
    return r;
}
}  // namespace

Rect DisplayObject::bounds() const { return boundsUnder(*this, worldTransform()); }

// Compares bounding boxes only, so two objects can hit where their drawn shapes do not touch.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return bounds().intersects(other.bounds());
}

bool DisplayObject::hitTestPoint(double sx, double sy) const { return bounds().contains(sx, sy); }

void DisplayObject::addEventListener(EventType t, ListenerKey key, Handler fn) {
    // The type and key together identify a listener; adding the pair again keeps the first
    // handler.
    if (hasEventListener(t, key)) return;
    listeners_.push_back({t, key, std::move(fn)});
    if (t == EventType::EnterFrame && runtime().stage) runtime().stage->addFrameListener(this);
}

void DisplayObject::removeEventListener(EventType t, ListenerKey key) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.type == t && l.key == key; });
    // The stage holds one entry for the object, so it goes only when the last EnterFrame listener
    // has gone.
    if (t == EventType::EnterFrame && !hasEventListener(EventType::EnterFrame) && runtime().stage)
        runtime().stage->removeFrameListener(this);
}

bool DisplayObject::hasEventListener(EventType t) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [t](const Listener& l) { return l.type == t; });
}

bool DisplayObject::hasEventListener(EventType t, ListenerKey key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.type == t && l.key == key; });
}

void DisplayObject::dispatchHere(Event& e) {
    if (listeners_.empty()) return;
    // A handler may drop the last outside reference to this object, which must survive until the
    // loop ends.
    std::shared_ptr<DisplayObject> keep = weak_from_this().lock();
    auto copy = listeners_;  // handlers may add or remove listeners
    e.currentTarget = this;
    for (auto& l : copy) {
        // The list is checked again because an earlier handler may have removed this listener. One
        // added during the dispatch is not in the copy and waits for the next event.
        if (l.type != e.type || !hasEventListener(l.type, l.key)) continue;
        l.fn(e);
    }
}

// ---- TextField

TextField::TextField(double w, double h, double size, Colour colour) {
    format = Look::label("", size, colour, w, h);
}

// Rebuilt on each call so that changes to `text` or `format` show at once. The returned reference
// is to a shared buffer that the next call overwrites.
const std::vector<Look>& TextField::currentLooks() const {
    shown_.assign(1, format);
    shown_[0].text = text;
    return shown_;
}

// ---- drawing list and snapshots

namespace {
void collect(const DisplayObject& o, const Transform& t, std::optional<Rect> clip,
             std::optional<GlowFilter> glow, double alpha, std::vector<DrawItem>& out) {
    if (!o.visible) return;
    // Opacity multiplies down the tree: 0.5 inside 0.5 draws at 0.25. A glow is replaced instead,
    // by the first filter of the nearest object that has one.
    alpha *= o.alpha;
    if (!o.filters.empty()) glow = o.filters.front();
    if (o.scrollRect) {
        Rect window = t.apply(Rect::of(0, 0, o.scrollRect->w, o.scrollRect->h));
        clip = clip ? clip->intersected(window) : window;
    }
    // Stored items were captured in their own coordinates, so position, scale and clip are mapped
    // through `t`. With `t` at x 100 and scale 2, an item at x 10 lands at 120. Each item keeps
    // its own glow.
    if (const std::vector<DrawItem>* still = o.stillItems()) {
        for (const DrawItem& d : *still) {
            DrawItem c = d;
            c.world = Transform{t.tx + d.world.tx * t.sx, t.ty + d.world.ty * t.sy,
                                d.world.sx * t.sx, d.world.sy * t.sy};
            if (c.clip) c.clip = t.apply(*c.clip);
            if (clip) c.clip = c.clip ? c.clip->intersected(*clip) : *clip;
            c.alpha *= alpha;
            out.push_back(std::move(c));
        }
    }
    for (const Look& l : o.currentLooks()) {
        if (l.kind == Look::Kind::HitArea) continue;
        out.push_back(DrawItem{l, t, clip, glow, alpha});
    }
    // Scrolling shifts the children but not the window: a scrollRect x of 30 moves them 30 units
    // left. The object's own looks were added above without that shift.
    Transform inner = t;
    if (o.scrollRect) inner = t.then(-o.scrollRect->x, -o.scrollRect->y, 1, 1);
    auto kids = o.children();
    for (const Ptr& c : kids)
        collect(*c, inner.then(c->x, c->y, c->scaleX, c->scaleY), clip, glow, alpha, out);
}
}  // namespace

// The root's ancestors contribute position and scale through worldTransform(), but not their
// visibility, opacity, glow or clipping.
void collectDrawItems(const DisplayObject& root, std::vector<DrawItem>& out) {
    collect(root, root.worldTransform(), std::nullopt, std::nullopt, 1, out);
}

// Items and box are copied in the source's world coordinates, so later changes to the source do
// not alter the picture.
Snapshot::Snapshot(const DisplayObject& source) {
    collectDrawItems(source, items);
    box = source.bounds();
    mouseEnabled = false;
}

}  // namespace rt
