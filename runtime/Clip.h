#pragma once
// Clips: display objects with a timeline of frames 1..N, labels, one script per frame and
// placed children that live for a span of frames.
//
// Timeline rules (every go-to, play step and creation follows them):
//  1. A new clip builds its frame 1 children and runs its frame 1 script when it is made
//     (rt::make<T>() or placement by a parent), then plays on unless a script stops it.
//  2. gotoAndStop/gotoAndPlay(frame or label) set playing/stopped, then, when the frame
//     differs from the current one: build the target frame's children (placed children
//     whose span ends are removed; new spans create fresh children that run their frame 1),
//     then run the target frame's script, all before returning. Frames jumped over run
//     nothing.
//  3. A go-to to the frame already shown changes only playing/stopped.
//  4. A placed child is the same object across its whole span; entering the span again
//     creates a fresh one that starts at its frame 1.
//  5. nextFrame/prevFrame stop and stay within 1..N. Playing past frame N wraps to 1 and
//     runs its script (a one-frame clip stays put and runs nothing).
//  6. A go-to to a missing label is an error: it throws in builds with assertions (tests)
//     and is ignored in release builds.
//  7. A clip moved by a go-to, or created, during a frame is not advanced again by the
//     play step of that same frame.
//  8. A clip taken off the tree (itself or a holder) in the middle of a go-to or a play
//     step ends that step: no further children are built and its script does not run. The
//     frame loop does not step, and sends no events to, a subtree taken off the tree.
//
// Declaring a clip class:
//
//   class Mc_Bell_12 : public rt::Clip {
//   public:
//       RT_CLIP(Mc_Bell_12)
//       static void define(rt::Def<Mc_Bell_12>& d) {
//           d.frames(3).label(1, "normal").label(2, "ring")
//            .look(1, 3, rt::Look::emoji("🔔", 60))
//            .child<rt::HitBox>("bellhit", 1, 3, {0, 0}, 64, 64)
//            .script(1, &Mc_Bell_12::halt).script(3, &Mc_Bell_12::rang);
//       }
//       void halt() { stop(); }
//       void rang() { stop(); gotoAndStop("normal"); }
//   };
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Display.h"

namespace rt {

using Factory = std::function<Ptr()>;
using Script = std::function<void(Clip&)>;

// Pose of a placed child at the start of its span; `to` (optional) is the pose at the end,
// reached by a linear tween across the span's frames.
struct Pose {
    double x = 0, y = 0, sx = 1, sy = 1;
};

struct Placement {
    std::string name;
    Factory make;
    int from = 1, to = 1;  // frame span, inclusive
    Pose pose;
    std::optional<Pose> tweenTo;
    bool visible = true;
    bool mouseEnabled = true;
    bool mouseChildren = true;
    bool buttonMode = false;
};

struct LookSpan {
    int from = 1, to = 1;
    Look look;
};

struct ClipDef {
    std::string className = "MovieClip";
    int frames = 1;
    std::vector<std::pair<int, std::string>> labels;  // in declaration order
    std::map<int, Script> scripts;
    std::vector<Placement> placements;
    std::vector<LookSpan> looks;

    int frameOf(const std::string& label) const;  // 0 when missing
};

class Clip : public DisplayObject {
public:
    explicit Clip(const ClipDef& def);
    Clip();  // an empty one-frame clip
    ~Clip() override;

    std::string className() const override { return def_->className; }
    const ClipDef& def() const { return *def_; }

    // ---- timeline
    int currentFrame() const { return frame_; }
    int totalFrames() const { return def_->frames; }
    bool isPlaying() const { return playing_; }
    std::string currentLabel() const;        // nearest label at or before the current frame
    std::string currentFrameLabel() const;   // label on exactly this frame, or ""
    bool hasLabel(const std::string& l) const { return def_->frameOf(l) != 0; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    const std::vector<Look>& currentLooks() const override;

    // Builds frame 1 and runs its script; called once by rt::make and by placing parents.
    void enterFirstFrame();
    // The play step of the frame loop: moves one frame on when playing.
    void advance(std::uint64_t frameNo);

    // Walks `steps` parents up and casts; nullptr when missing or of another class.
    template <class T>
    T* up(int steps) const {
        return dynamic_cast<T*>(ancestor(steps));
    }

protected:
    // Lets a subclass swap its definition before frame 1 is built (rarely needed).
    void setDef(const ClipDef& d) { def_ = &d; }

private:
    void enter(int frame);  // rules 2 and 4
    void buildChildren(std::uint64_t mark);
    void runScript(int frame);
    void goTo(int frame, bool play);
    int resolve(const std::string& label) const;

    const ClipDef* def_;
    int frame_ = 0;
    std::uint64_t touched_ = static_cast<std::uint64_t>(-1);
    // One slot per placement: the child made in the current span, if any.
    struct Slot {
        std::weak_ptr<DisplayObject> child;
        bool live = false;  // made in the current span
        bool gone = false;  // removed by code inside its span: not rebuilt until re-entry
    };
    std::vector<Slot> slots_;
    mutable std::vector<Look> shown_;
};

inline Clip* DisplayObject::asClip() { return isClip_ ? static_cast<Clip*>(this) : nullptr; }

// A clip with no frames of its own that only shows a box: hit areas and simple shapes.
class HitBox : public Clip {
public:
    HitBox();
    std::string className() const override { return "HitBox"; }
};

// Builder for a clip class's definition. T is the clip class whose member functions are the
// frame scripts.
template <class T>
class Def {
public:
    explicit Def(ClipDef& d) : d_(d) {}
    Def& frames(int n) {
        d_.frames = n;
        return *this;
    }
    Def& label(int frame, std::string text) {
        d_.labels.emplace_back(frame, std::move(text));
        return *this;
    }
    // Labels for consecutive frames starting at `first`; "" leaves a frame unlabelled.
    Def& labels(int first, std::initializer_list<const char*> texts) {
        int f = first;
        for (const char* t : texts) {
            if (t && *t) d_.labels.emplace_back(f, t);
            ++f;
        }
        return *this;
    }
    Def& script(int frame, void (T::*fn)()) {
        d_.scripts[frame] = [fn](Clip& c) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    Def& script(std::initializer_list<int> frames, void (T::*fn)()) {
        for (int f : frames) script(f, fn);
        return *this;
    }
    Def& script(int frame, std::function<void(T&)> fn) {
        d_.scripts[frame] = [fn](Clip& c) { fn(static_cast<T&>(c)); };
        return *this;
    }
    Def& look(int from, int to, Look l) {
        d_.looks.push_back({from, to, std::move(l)});
        return *this;
    }
    Def& look(Look l) { return look(1, d_.frames, std::move(l)); }
    // Places a child of class C, named `name`, on frames from..to at `pose`. The parent names,
    // poses and adds the child before the child's frame 1 runs.
    template <class C>
    Def& child(std::string name, int from, int to, Pose pose = {}) {
        return place(std::move(name), [] { return Ptr(std::make_shared<C>()); }, from, to, pose);
    }
    // Places an invisible tappable box of w by h centred at the pose.
    Def& hit(std::string name, int from, int to, Pose pose, double w, double h);
    // `f` returns a new object whose frame 1 has not run yet (std::make_shared, not rt::make).
    Def& place(std::string name, Factory f, int from, int to, Pose pose = {}) {
        Placement p;
        p.name = std::move(name);
        p.make = std::move(f);
        p.from = from;
        p.to = to;
        p.pose = pose;
        d_.placements.push_back(std::move(p));
        return *this;
    }
    // Modifiers for the last placed child.
    Def& tween(Pose to) {
        last().tweenTo = to;
        return *this;
    }
    Def& hidden() {
        last().visible = false;
        return *this;
    }
    Def& noMouse() {
        last().mouseEnabled = false;
        last().mouseChildren = false;
        return *this;
    }
    Def& button() {
        last().buttonMode = true;
        return *this;
    }
    ClipDef& raw() { return d_; }

private:
    Placement& last() {
        if (d_.placements.empty()) throw std::logic_error("modifier before any child");
        return d_.placements.back();
    }
    ClipDef& d_;
};

// Builds a look-only box clip. Used for hit areas and simple placed shapes.
Factory boxFactory(Look look);

template <class T>
Def<T>& Def<T>::hit(std::string name, int from, int to, Pose pose, double w, double h) {
    return place(std::move(name), boxFactory(Look::hitArea(w, h)), from, to, pose);
}

// The one definition of clip class T, built on first use from T::define.
template <class T>
const ClipDef& classDef(const char* className) {
    static const ClipDef def = [className] {
        ClipDef d;
        d.className = className;
        Def<T> b(d);
        T::define(b);
        return d;
    }();
    return def;
}

#define RT_CLIP(Cls) \
    Cls() : ::rt::Clip(::rt::classDef<Cls>(#Cls)) {}

template <class T, class... A>
std::shared_ptr<T> make(A&&... args) {
    auto p = std::make_shared<T>(std::forward<A>(args)...);
    if constexpr (std::is_base_of_v<Clip, T>) p->enterFirstFrame();
    return p;
}

}  // namespace rt
