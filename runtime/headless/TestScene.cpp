/*
 * Builds a one-frame scene in code and wires its events: the frame's script creates the counter
 * and the listeners, a press on the switch sends the lamp to its second frame, and each frame
 * event updates the counter.
 */
#include "TestScene.h"

namespace rt::headless {

void TestLamp::define(Def<TestLamp>& d) {
    d.frames(2).label(1, "off").label(2, "on")
        .look(1, 1, Look::emoji("💡", 80)).look(2, 2, Look::emoji("🌟", 80))
        .script(1, &TestLamp::halt).script(2, &TestLamp::lit);
}

void TestScene::define(Def<TestScene>& d) {
    d.frames(1)
        .look(Look::rect(800, 480, 0xcdeefdff, 0, 400, 240))
        .child<TestLamp>("lamp", 1, 1, {300, 240})
        .hit("switch", 1, 1, {520, 240}, 96, 96)
        .look(Look::rect(96, 96, 0x7ccf6bff, 16, 520, 240))
        .script(1, &TestScene::start);
}

void TestScene::start() {
    stop();
    auto field = make<TextField>(200, 40, 28);
    field->name = "counter";
    field->x = 400;
    field->y = 60;
    // A plain pointer that owns nothing: onFrame relies on the field outliving the listener.
    counter = field.get();
    addChild(field);
    on(EventType::Down, this, &TestScene::onPress);
    on(EventType::EnterFrame, this, &TestScene::onFrame);
}

void TestScene::onPress(Event& e) {
    // Traced before the name check, so a press on anything else is logged too.
    trace("press " + (e.target ? e.target->name : std::string()));
    if (e.target && e.target->name == "switch") {
        if (auto* lamp = child<TestLamp>("lamp")) lamp->gotoAndStop("on");
    }
}

void TestScene::onFrame(Event&) {
    ++frames;
    if (counter) counter->text = std::to_string(frames);
}

void bootTestScene() {
    auto scene = make<TestScene>();
    scene->name = "scene";
    stage().addChild(scene);
    runtime().hooks.screen = [] { return std::string("test"); };
}

}  // namespace rt::headless
