#pragma once
// The level base: the operations through which the level container starts a level and
// feeds it pointer and frame events. Every operation does nothing here; the level classes
// override what they use. The container never forwards the release, so `onUp` is never
// called by it.
#include "runtime/Clip.h"

class Step_Vetwick : public rt::Clip {
public:
    Step_Vetwick();                              // an empty one-frame level
    explicit Step_Vetwick(const rt::ClipDef& def);  // a level with its own timeline

    // In slot order. `init` runs once, after the container has added the level and sent it
    // to frame 1, and before the container is put on screen.
    virtual void init() {}
    virtual void onDown(rt::Event&) {}
    virtual void onUp(rt::Event&) {}
    virtual void onMove(rt::Event&) {}
    virtual void onOut(rt::Event&) {}
    virtual void onRoll(rt::Event&) {}
    virtual void onEnter(rt::Event&) {}
    virtual void onOver(rt::Event&) {}

    // A level registers no listeners of its own (the container does), so this has nothing
    // to take off; the time-out path still calls it.
    virtual void removeListeners() {}

    // Set once the container has dismantled the level: a handler still running on it
    // (Next, Replay, Home) must do nothing further.
    bool isDismantled() const { return dismantled_; }

private:
    friend class Container_Vetwick;
    bool dismantled_ = false;
};
