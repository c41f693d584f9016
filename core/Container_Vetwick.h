#pragma once
// The clip that holds the level being played. The controller makes a new one for every
// start of a level: `init` builds the level for `currentLevel` and starts forwarding events
// to it; `removeListeners` stops forwarding and dismantles the level.
//
// Forwarded, only while `step` is set: press, frame, pointer move, roll-over, pointer out,
// pointer over. The release is never forwarded, so no level's onUp runs.
#include <memory>

#include "core/Step_Vetwick.h"
#include "runtime/Clip.h"

class Container_Vetwick : public rt::Clip {
public:
    RT_CLIP(Container_Vetwick)
    static void define(rt::Def<Container_Vetwick>& d) { d.frames(1); }

    std::shared_ptr<Step_Vetwick> step;  // the level, or null before init / after removal

    // Builds and starts the level; called once right after creation, before the container
    // is put on screen.
    void init();
    void addListeners();
    // Takes off the forwarders (the roll-over one stays: the container is dropped right
    // after), stops every clip of the level, removes its children and drops it.
    void removeListeners();
    // Stops `node` if it is a clip and every clip below it.
    static void stopAll(rt::DisplayObject* node);

    // The level class for a place in play: 1 playground, 2 bunny, 3 cat, 4 bird, 5 dog;
    // null outside 1..5.
    static std::shared_ptr<Step_Vetwick> makeLevel(int currentLevel);

    void onDown(rt::Event& e);
    void onMove(rt::Event& e);
    void onEnter(rt::Event& e);
    void onRoll(rt::Event& e);
    void onOut(rt::Event& e);
    void onOver(rt::Event& e);

private:
    void addLevel();
};
