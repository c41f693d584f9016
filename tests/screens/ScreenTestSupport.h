#pragma once
// A fresh runtime with recording services, the shared state at its start values and a
// sound player, plus helpers to tap what a screen shows and to read what was heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "runtime/App.h"
#include "runtime/Audio.h"
#include "runtime/Stage.h"

namespace screentest {

using SC = SoundController_Vetwick;

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::resetRuntime(&audio, &app);
        app.allowedHosts = settings::kLinkHosts;
        rt::runtime().traceSink = [this](std::uint64_t, const std::string& line) {
            traces.push_back(line);
        };
        Vetwick::resetSharedState();
        sound = std::make_unique<SC>();
        Vetwick::soundController = sound.get();
    }
    void TearDown() override {
        rt::runtime().traceSink = nullptr;
        if (rt::runtime().stage) {
            auto kids = rt::stage().children();
            for (auto& k : kids) rt::stage().removeChild(k.get());
        }
        Vetwick::soundController = nullptr;
        sound.reset();
    }

    // Puts a freshly made object on the stage.
    template <class T>
    std::shared_ptr<T> onStage() {
        auto s = rt::make<T>();
        rt::stage().addChild(s);
        return s;
    }

    // The shallowest object named `name` under `root` (breadth first).
    static rt::Ptr find(const rt::DisplayObject& root, const std::string& name) {
        std::deque<rt::Ptr> todo(root.children().begin(), root.children().end());
        while (!todo.empty()) {
            rt::Ptr o = todo.front();
            todo.pop_front();
            if (o->name == name) return o;
            for (auto& c : o->children()) todo.push_back(c);
        }
        return nullptr;
    }

    // Presses and releases the pointer at the centre of `o`'s bounds.
    static void tap(const rt::DisplayObject& o) {
        rt::Point p = o.bounds().centre();
        tapAt(p.x, p.y);
    }
    static void tapAt(double x, double y) {
        rt::stage().deliver({rt::PointerInput::Kind::Down, x, y});
        rt::stage().deliver({rt::PointerInput::Kind::Up, x, y});
    }
    // Taps the object named `name` under `root`; fails the test when there is none.
    void tapNamed(const rt::DisplayObject& root, const std::string& name) {
        rt::Ptr o = find(root, name);
        ASSERT_TRUE(o) << "nothing named " << name;
        tap(*o);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) rt::stage().runFrame();
    }

    // Trace lines that start with `prefix` ("sound play SOUND_CLICK").
    int count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(traces.begin(), traces.end(), [&](auto& l) {
            return l.rfind(prefix, 0) == 0;
        }));
    }
    // The effect is sounding now (through the shared player, whoever made it).
    bool heard(int effect) const {
        const SC* player = Vetwick::soundController;
        const CustomSound* s = player ? player->sound(effect) : nullptr;
        if (!s || !s->_channel) return false;
        const auto* c = audio.channel(*s->_channel);
        return c && c->playing;
    }

    rt::RecordingAudio audio;
    rt::RecordingApp app;
    std::unique_ptr<SC> sound;
    std::vector<std::string> traces;
};

}  // namespace screentest
