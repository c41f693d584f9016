/*
 * Builds the level for Vetwick::currentLevel, puts it on the display list, starts it and passes
 * events on to it until it is torn down. `step` is the switch for all of this: it is set before
 * the level's init runs, each forwarder does nothing while it is null, and the teardown clears it
 * last.
 */
#include "core/Container_Vetwick.h"

#include "core/Vetwick.h"
#include "levels/bird/Step5_Vetwick.h"
#include "levels/bunny/Step4_Vetwick.h"
#include "levels/cat/Step6_Vetwick.h"
#include "levels/dog/Step7_Vetwick.h"
#include "levels/playground/Step1_Vetwick.h"

using rt::EventType;

// The numbers in the class names do not follow the order of play: place 2 is Step4 and place 4 is
// Step5.
std::shared_ptr<Step_Vetwick> Container_Vetwick::makeLevel(int currentLevel) {
    switch (currentLevel) {
        case 1: return rt::make<Step1_Vetwick>();
        case 2: return rt::make<Step4_Vetwick>();
        case 3: return rt::make<Step6_Vetwick>();
        case 4: return rt::make<Step5_Vetwick>();
        case 5: return rt::make<Step7_Vetwick>();
        default: return nullptr;
    }
}

void Container_Vetwick::init() { addLevel(); }

void Container_Vetwick::addLevel() {
    std::shared_ptr<Step_Vetwick> level = makeLevel(Vetwick::currentLevel);
    // For a number without a level the container stays empty and gets no listeners.
    if (!level) return;
    // The level is parented and stands on frame 1 before its init, so init can already reach its
    // parent. Events are forwarded only once init has returned.
    addChild(level);
    step = level;
    level->gotoAndStop(1);
    level->init();
    addListeners();
}

// Each check keeps a repeated call from adding a second forwarder, which would hand the level the
// same event twice.
void Container_Vetwick::addListeners() {
    if (!hasEventListener(EventType::Down)) on(EventType::Down, this, &Container_Vetwick::onDown);
    if (!hasEventListener(EventType::EnterFrame))
        on(EventType::EnterFrame, this, &Container_Vetwick::onEnter);
    if (!hasEventListener(EventType::Move)) on(EventType::Move, this, &Container_Vetwick::onMove);
    if (!hasEventListener(EventType::RollOver))
        on(EventType::RollOver, this, &Container_Vetwick::onRoll);
    if (!hasEventListener(EventType::Out)) on(EventType::Out, this, &Container_Vetwick::onOut);
    if (!hasEventListener(EventType::Over)) on(EventType::Over, this, &Container_Vetwick::onOver);
}

void Container_Vetwick::removeListeners() {
    off(EventType::Down, this, &Container_Vetwick::onDown);
    off(EventType::Move, this, &Container_Vetwick::onMove);
    off(EventType::EnterFrame, this, &Container_Vetwick::onEnter);
    off(EventType::Out, this, &Container_Vetwick::onOut);
    off(EventType::Over, this, &Container_Vetwick::onOver);
    // A second call ends here, as the first one cleared `step`.
    if (!step) return;
    std::shared_ptr<Step_Vetwick> level = step;  // stays valid for a handler still running on it
    // This must come before the children are removed, since it finds the clips by walking down
    // through them.
    stopAll(level.get());
    while (level->numChildren() > 0) level->removeChildAt(0);
    if (level->parent() == this) removeChild(level.get());
    // Others may still hold the level after this, so being alive is not enough: Autoplay also asks
    // isDismantled() before it acts.
    level->dismantled_ = true;
    step = nullptr;
}

void Container_Vetwick::stopAll(rt::DisplayObject* node) {
    if (!node) return;
    if (rt::Clip* c = node->asClip()) c->stop();
    auto kids = node->children();
    for (const rt::Ptr& k : kids) {
        // Nodes that cannot hold children are passed over; a childless clip is stopped directly,
        // without another call.
        if (!k->canHoldChildren()) continue;
        if (k->numChildren() > 0)
            stopAll(k.get());
        else if (rt::Clip* c = k->asClip())
            c->stop();
    }
}

// Each forwarder holds the level for the length of the call: the level may make the
// controller drop this container from inside its own handler.
void Container_Vetwick::onDown(rt::Event& e) {
    if (auto s = step) s->onDown(e);
}
void Container_Vetwick::onMove(rt::Event& e) {
    if (auto s = step) s->onMove(e);
}
void Container_Vetwick::onEnter(rt::Event& e) {
    if (auto s = step) s->onEnter(e);
}
void Container_Vetwick::onRoll(rt::Event& e) {
    if (auto s = step) s->onRoll(e);
}
void Container_Vetwick::onOut(rt::Event& e) {
    if (auto s = step) s->onOut(e);
}
void Container_Vetwick::onOver(rt::Event& e) {
    if (auto s = step) s->onOver(e);
}
