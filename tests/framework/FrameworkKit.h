#pragma once
// A small level built on the framework, run by the runtime's own frame loop, and the
// session around it (recording services, the sound player, the trace).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/LevelFramework.h"
#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "core/clips/LevelKit.h"
#include "runtime/Stage.h"

namespace fwtest {

using S = SoundController_Vetwick;

// The constants of the test level; each test starts from defaults() and may change them
// before it makes the level.
LevelConfig& testConfig();
LevelConfig defaults();

// A bubble of the test level: calls actDHint for `dhint`, actHint for `hint`.
class TestBubble : public rt::Clip {
public:
    RT_CLIP(TestBubble)
    static void define(rt::Def<TestBubble>& d);
    void callLevel();
};

// The test level: a baby, a friend, a pet, the doctor, two bubbles, a ball to carry onto a
// goal, and the stethoscope set on a bed.
//   ball (tap) -> Dball carried; a drop counts on `goal` while dhint shows "h_ball".
class TestLevel : public LevelFramework {
public:
    VW_LEVEL(TestLevel, testConfig())
    static void define(rt::Def<TestLevel>& d);
    void setInitState() override;
    void attachDragObject() override;
    bool dropRules() override;
    void clickActivity(const std::string& name) override { taps.push_back(name); }
    void SetHand() override { ++setHandCalls; }
    std::vector<std::string> taps;
    int setHandCalls = 0;
};

class Session : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a level to the stage and feeds it frames and presses as the container would.
    template <class L>
    std::shared_ptr<L> mount() {
        auto l = rt::make<L>();
        rt::stage().addChild(l);
        l->gotoAndStop(1);
        auto* f = static_cast<LevelFramework*>(l.get());
        f->on(rt::EventType::EnterFrame, f, &LevelFramework::onEnter);
        f->on(rt::EventType::Down, f, &LevelFramework::onDown);
        l->init();
        return l;
    }
    void tick(int n = 1);
    void pressAt(double x, double y);         // move there, press, release
    void pressOn(const rt::DisplayObject& o); // at the centre of its bounds
    void moveTo(double x, double y);
    bool playing(int sound) const;            // the effect's channel is sounding
    int count(const std::string& prefix) const;  // trace lines starting so
    void clearTrace() { traces.clear(); }

    rt::RecordingAudio audio;
    rt::RecordingApp app;
    std::unique_ptr<SoundController_Vetwick> player;
    std::vector<std::string> traces;
};

// A state clip of one frame per label, each stopping (for characters the tests move).
rt::Factory stateClip(const std::vector<std::string>& labels, const std::string& glyph);

}  // namespace fwtest
