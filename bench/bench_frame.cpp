// One frame of the loop over a synthetic tree: 2,000 clips, 200 of them playing, 6 levels
// deep, with per-frame listeners. Prints the mean time per frame. Run by hand:
//   build/release/bin/bench_frame
#include <chrono>
#include <cstdio>

#include "runtime/Stage.h"

using namespace rt;

namespace {

int g_scripts = 0;

class Spinner : public Clip {
public:
    RT_CLIP(Spinner)
    static void define(Def<Spinner>& d) {
        d.frames(12).look(Look::emoji("🐶", 40)).script(6, &Spinner::mid).script(12, &Spinner::end);
    }
    void mid() { ++g_scripts; }
    void end() { ++g_scripts; }
};

struct Counter : Clip {
    int n = 0;
    void onFrame(Event&) { ++n; }
};

}  // namespace

int main() {
    RecordingAudio audio;
    RecordingApp app;
    resetRuntime(&audio, &app);
    // 6 levels: a root, then fan-outs so the tree holds 2,000 clips in all.
    int made = 0, playing = 0;
    std::vector<DisplayObject*> layer{&stage()};
    const int fan[] = {1, 4, 4, 5, 5, 5};  // 1, 4, 16, 80, 400, 2000 -> we stop at 2,000
    std::vector<std::shared_ptr<Counter>> listeners;
    for (int depth = 0; depth < 6 && made < 2000; ++depth) {
        std::vector<DisplayObject*> next;
        for (DisplayObject* parent : layer) {
            for (int i = 0; i < fan[depth] && made < 2000; ++i) {
                auto c = make<Spinner>();
                c->x = (made * 37) % 800;
                c->y = (made * 53) % 480;
                if (playing < 200 && made % 10 == 0) {
                    ++playing;
                } else {
                    c->stop();
                }
                parent->addChild(c);
                next.push_back(c.get());
                ++made;
            }
        }
        layer = std::move(next);
    }
    for (int i = 0; i < 50; ++i) {
        auto l = make<Counter>();
        l->on(EventType::EnterFrame, l.get(), &Counter::onFrame);
        listeners.push_back(l);
    }
    const int frames = 20000;
    for (int i = 0; i < 200; ++i) stage().runFrame();  // warm up
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) stage().runFrame();
    auto t1 = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / frames;
    std::printf("frame loop: %d clips (%d playing), 6 levels, %zu frame listeners\n", made,
                playing, listeners.size());
    std::printf("%.4f ms per frame (goal < 0.05 ms), %d frame scripts run\n", ms, g_scripts);
    return 0;
}
