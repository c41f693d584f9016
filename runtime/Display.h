#pragma once
// The display tree: objects with a pose, looks and children, pointer events that bubble,
// and listeners keyed so that registering the same handler twice adds nothing.
//
// Ownership: a parent holds its children by shared_ptr; `parent()` is a plain back pointer.
// Whoever runs a script or handler holds a shared_ptr to its object for the length of the
// call, so an object removed from inside its own script or handler stays valid until the
// call returns. Child lists are always walked over a copy.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Geometry.h"
#include "Look.h"

namespace rt {

class DisplayObject;
class Clip;
using Ptr = std::shared_ptr<DisplayObject>;

enum class EventType {
    Down,        // pointer pressed (bubbles)
    Up,          // pointer released (bubbles)
    Click,       // pressed and released on the same object (bubbles)
    Move,        // pointer moved (bubbles)
    Over,        // pointer came onto a new target (bubbles)
    Out,         // pointer left the old target (bubbles)
    RollOver,    // pointer entered this object or one of its children (does not bubble)
    RollOut,     // pointer left this object and all its children (does not bubble)
    EnterFrame,  // once per frame, to every listener in registration order (no bubbling)
};
const char* eventName(EventType t);

struct Event {
    EventType type = EventType::EnterFrame;
    Ptr target;                      // innermost object that takes the pointer (or the stage)
    DisplayObject* currentTarget = nullptr;
    double stageX = 0, stageY = 0;
    bool stopped = false;
    void stopPropagation() { stopped = true; }
};

using Handler = std::function<void(Event&)>;

// Identity of a listener: who registered it and which handler. Member-function handlers are
// keyed by object and member pointer; other handlers by an explicit tag.
struct ListenerKey {
    const void* owner = nullptr;
    unsigned char fn[2 * sizeof(void*)] = {};
    bool operator==(const ListenerKey& o) const {
        return owner == o.owner && std::memcmp(fn, o.fn, sizeof fn) == 0;
    }
    template <class T, class M>
    static ListenerKey of(const T* self, M member) {
        static_assert(sizeof(M) <= sizeof(fn), "member pointer too large");
        ListenerKey k;
        k.owner = self;
        std::memcpy(k.fn, &member, sizeof(M));
        return k;
    }
    static ListenerKey tag(const void* owner, std::uintptr_t id) {
        ListenerKey k;
        k.owner = owner;
        std::memcpy(k.fn, &id, sizeof id);
        return k;
    }
};

struct Listener {
    EventType type;
    ListenerKey key;
    Handler fn;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
    // Hot fields first: the frame loop's walk reads only these, so keep them on one cache line.
    std::vector<Ptr> children_;
    DisplayObject* parent_ = nullptr;

protected:
    bool isClip_ = false;
    bool playing_ = true;  // clips only

public:
    DisplayObject() = default;
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // ---- identity
    std::string name;                       // instance name, case-sensitive
    virtual std::string className() const { return "DisplayObject"; }
    bool isClip() const { return isClip_; }
    inline Clip* asClip();  // nullptr when not a clip

    // ---- pose (local to the parent)
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;          // negative mirrors
    bool visible = true;
    double alpha = 1;                       // drawn only; hit tests ignore it
    std::optional<Rect> scrollRect;         // shows only this window of the content
    std::vector<GlowFilter> filters;        // drawn as a halo by the front end

    // ---- pointer
    bool mouseEnabled = true;               // can be the target of pointer events
    bool mouseChildren = true;              // children can be targets
    bool buttonMode = false;                // shows the hand cursor when under the pointer

    // ---- own looks (drawn in order, under the children)
    std::vector<Look> looks;
    virtual const std::vector<Look>& currentLooks() const { return looks; }
    // A still picture drawn under the looks (snapshots); nullptr for everything else.
    virtual const std::vector<struct DrawItem>* stillItems() const { return nullptr; }

    // ---- tree
    DisplayObject* parent() const { return parent_; }
    const std::vector<Ptr>& children() const { return children_; }
    std::size_t numChildren() const { return children_.size(); }
    virtual bool canHoldChildren() const { return true; }
    Ptr addChild(Ptr child);
    Ptr addChildAt(Ptr child, std::size_t index);
    void removeChild(const DisplayObject* child);  // no-op when not a child
    Ptr removeChildAt(std::size_t index);
    void removeFromParent();
    void setChildIndex(const DisplayObject* child, std::size_t index);
    std::size_t childIndex(const DisplayObject* child) const;  // npos when not a child
    bool contains(const DisplayObject* o) const;                // self or a descendant
    Ptr childByName(const std::string& n) const;
    template <class T>
    T* child(const std::string& n) const {
        return dynamic_cast<T*>(childByName(n).get());
    }
    Ptr self() { return shared_from_this(); }
    // Walks `steps` parents up (0 is this object); nullptr when the chain is shorter.
    DisplayObject* ancestor(int steps) const;
    bool onStage() const;
    // Removal: the runtime runs nothing of a subtree taken off its parent (no frame steps,
    // frame scripts, frame or pointer events) until it is put back.
    // True while this object sits in a subtree that was taken off its parent.
    bool removedFromTree() const;
    // True when this object's subtree was taken off after `mark`, a treeRemovals() value.
    bool removedSince(std::uint64_t mark) const;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // ---- geometry
    Transform worldTransform() const;       // local to stage
    Rect localBounds() const;               // own looks only, local coordinates
    Rect bounds() const;                    // looks and children, stage coordinates
    bool hitTestObject(const DisplayObject& other) const;  // bounding boxes overlap
    bool hitTestPoint(double stageX, double stageY) const; // point inside the bounding box
    Point globalToLocal(Point p) const { return worldTransform().inverse(p); }
    Point localToGlobal(Point p) const { return worldTransform().apply(p); }

    // ---- events
    void addEventListener(EventType t, ListenerKey key, Handler fn);
    void removeEventListener(EventType t, ListenerKey key);
    bool hasEventListener(EventType t) const;
    bool hasEventListener(EventType t, ListenerKey key) const;
    template <class T>
    void on(EventType t, T* self, void (T::*fn)(Event&)) {
        addEventListener(t, ListenerKey::of(self, fn), [self, fn](Event& e) { (self->*fn)(e); });
    }
    template <class T>
    void off(EventType t, T* self, void (T::*fn)(Event&)) {
        removeEventListener(t, ListenerKey::of(self, fn));
    }
    // Runs this object's handlers for `e` (with currentTarget set). Used by the stage.
    void dispatchHere(Event& e);

protected:
    virtual void onAdded() {}

private:
    friend class Stage;
    std::vector<Listener> listeners_;
    std::uint64_t detachedAt_ = 0;  // treeRemovals() when last taken off a parent
};

// Counts every removal of a child anywhere: a walk compares it to learn cheaply that nothing
// left the tree while a script ran.
std::uint64_t treeRemovals();

// Creates a display object of class T. Clips build their frame 1 and run its script here.
template <class T, class... A>
std::shared_ptr<T> make(A&&... args);

// A display object that holds a piece of text that code can change.
class TextField : public DisplayObject {
public:
    TextField(double w = 120, double h = 30, double size = 20, Colour colour = 0x000000ff);
    std::string className() const override { return "TextField"; }
    bool canHoldChildren() const override { return false; }
    std::string text;
    Look format;  // box, font size, colour, alignment (its text is replaced by `text`)
    const std::vector<Look>& currentLooks() const override;

private:
    mutable std::vector<Look> shown_;
};

// One thing to draw, flattened to stage coordinates.
struct DrawItem {
    Look look;
    Transform world;
    std::optional<Rect> clip;        // stage-space clip rectangle from scroll rectangles
    std::optional<GlowFilter> glow;  // the innermost filtered ancestor's glow
    double alpha = 1;
};

// Flattens the visible subtree under `root` into draw order (hit areas are left out).
void collectDrawItems(const DisplayObject& root, std::vector<DrawItem>& out);

// A still copy of a subtree's look at the moment it was taken.
class Snapshot : public DisplayObject {
public:
    explicit Snapshot(const DisplayObject& source);
    std::string className() const override { return "Bitmap"; }
    bool canHoldChildren() const override { return false; }
    const std::vector<DrawItem>* stillItems() const override { return &items; }
    std::vector<DrawItem> items;  // in the snapshot's own (stage-aligned) coordinates
    Rect box;
};

}  // namespace rt

#include "Clip.h"
