#pragma once
// A small scene built from runtime clips: the driver runs it with --test-scene, and the
// driver's own tests use it. A lamp that a tap on its switch turns on, and a counter.
#include "runtime/Stage.h"

namespace rt::headless {

class TestLamp : public Clip {
public:
    RT_CLIP(TestLamp)
    static void define(Def<TestLamp>& d);
    void halt() { stop(); }
    void lit() {
        stop();
        trace("lamp on");
    }
};

class TestScene : public Clip {
public:
    RT_CLIP(TestScene)
    static void define(Def<TestScene>& d);
    void start();
    void onPress(Event& e);
    void onFrame(Event& e);
    int frames = 0;
    TextField* counter = nullptr;
};

// Puts a TestScene on the stage.
void bootTestScene();

}  // namespace rt::headless
