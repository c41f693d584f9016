#pragma once
// Watching a level stand still: the ticks at which characters changed state and which of
// their voices started (and whether a voice was cut again in the tick it started), counted
// from the start of the watch, for the checks of impatience periods.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/LevelFramework.h"
#include "tests/support/GameSession.h"

namespace testsupport {

using Events = std::vector<std::pair<int, std::string>>;  // (tick, what)

struct Watched {
    std::map<std::string, Events> states;  // by clip path: (tick, label) at each change
    Events sounds;                         // (tick, sound) at each start of a watched voice
    Events cut;                            // (tick, sound) started and stopped in one tick
};

// Runs `ticks` frames with no input, noting every change of label of the clips at `paths`
// and every start of a sound named in `voices` ("SOUND_TENSED"); tick 1 is the first frame.
inline Watched watch(GameSession& s, const LevelFramework& lv, const std::vector<std::string>& paths,
                     int ticks, const std::vector<std::string>& voices) {
    Watched w;
    auto labelOf = [&](const std::string& p) {
        rt::Clip* c = lv.sceneClip(p);
        return c ? c->currentLabel() : std::string("<none>");
    };
    std::map<std::string, std::string> last;
    for (const std::string& p : paths) last[p] = labelOf(p);
    for (int t = 1; t <= ticks; ++t) {
        s.run("tick");
        std::vector<std::string> started;
        for (const std::string& line : s.lastTrace()) {
            for (const std::string& v : voices) {
                if (line.rfind("sound play " + v + " ", 0) == 0) {
                    w.sounds.emplace_back(t, v);
                    started.push_back(v);
                }
                if (line == "sound stop " + v)
                    for (const std::string& st : started)
                        if (st == v) w.cut.emplace_back(t, v);
            }
        }
        for (const std::string& p : paths) {
            std::string now = labelOf(p);
            if (now != last[p]) w.states[p].emplace_back(t, now);
            last[p] = now;
        }
    }
    return w;
}

// A story point at which nobody acts, and what a watch from there must show: each watched
// clip's changes of state and the voices started.
template <class Level>
struct Wait {
    const char* where;
    std::function<bool(Level&)> reached;  // the watch starts on the first frame this holds
    std::map<std::string, Events> states;
    Events sounds;
};

// For each wait: a fresh game entered by `enter`, played by the level's autoplay until the
// point is reached, then watched for `ticks` frames. No watched voice may be cut in the tick
// it starts.
template <class Session, class Level>
void expectWaits(const std::vector<Wait<Level>>& waits, const std::function<void(Session&)>& enter,
                 const std::vector<std::string>& paths, const std::vector<std::string>& voices,
                 int ticks = 250) {
    for (const Wait<Level>& w : waits) {
        SCOPED_TRACE(w.where);
        Session s;
        enter(s);
        ASSERT_TRUE(s.playUntil([&] { return w.reached(*s.level()); })) << s.err.str();
        Watched seen = watch(s, *s.level(), paths, ticks, voices);
        for (const std::string& p : paths) {
            auto want = w.states.find(p);
            EXPECT_EQ(seen.states[p], want == w.states.end() ? Events{} : want->second) << p;
        }
        EXPECT_EQ(seen.sounds, w.sounds);
        EXPECT_EQ(seen.cut, Events{}) << "a reaction's voice cut in the tick it started";
    }
}

}  // namespace testsupport
