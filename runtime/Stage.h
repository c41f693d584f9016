#pragma once
// The stage, its frame loop and the runtime context every module shares.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App.h"
#include "Audio.h"
#include "Display.h"

namespace rt {

constexpr double kStageWidth = 800;
constexpr double kStageHeight = 480;
constexpr int kFramesPerSecond = 25;

struct PointerInput {
    enum class Kind { Move, Down, Up } kind;
    double x = 0, y = 0;  // stage coordinates
};

// One step of an autoplayer: what to do with the pointer next.
struct AutoAction {
    enum class Kind { Wait, Tap, Press, Move, Rub, Done } kind = Kind::Wait;
    std::string path;     // object to act on (Tap, Press, Move, Rub)
    int count = 0;        // Rub: pointer moves
    std::string why;      // shown in the trace
};

// Hooks a game module offers to the headless driver.
struct GameHooks {
    std::function<std::string()> screen;                                  // topmost screen
    std::function<std::optional<std::string>(const std::string&)> field;  // shared state
    std::function<AutoAction()> autoplay;                                 // next action
};

class Stage : public DisplayObject {
public:
    Stage();
    std::string className() const override { return "Stage"; }

    // The phases of one frame, run in this order by runFrame():
    enum class Phase {
        Input,       // 1. deliver the pointer input queued since the last frame
        Advance,     // 2. advance playing clips, parents before children, in child order;
                     //    a subtree a script takes off the tree is left at once
        EnterFrame,  // 3. the frame event, to its listeners in registration order
        Draw,        // 4. hand the tree to the front end's renderer
    };
    void runFrame();
    std::uint64_t frameNumber() const { return frame_; }

    // Input from the front end, in stage coordinates.
    void queue(PointerInput in) { input_.push_back(in); }
    // Delivers one input at once (the headless driver's raw commands use this too).
    void deliver(const PointerInput& in);
    Point pointer() const { return pointer_; }

    // The innermost object under `p` that takes the pointer (visible and mouse-enabled, its
    // ancestors open to children); objects that don't take it are transparent. The stage
    // when none does.
    Ptr targetAt(Point p);

    // ---- enter-frame broadcast (all listeners, in registration order, on stage or never
    // placed; not those in a subtree taken off the tree)
    void addFrameListener(DisplayObject* obj);
    void removeFrameListener(DisplayObject* obj);

    // ---- cursor and drag
    bool systemCursorVisible = true;
    bool handCursorShown() const;  // the pointer is over an object in button mode
    void startDrag(DisplayObject& obj);  // keeps its origin on the pointer
    void stopDrag();
    DisplayObject* dragged() const { return drag_.lock().get(); }

    std::function<void(Stage&)> renderer;  // phase 4; empty when headless

private:
    void deliverInput();
    bool advanceClips(DisplayObject& node);
    bool pathIntact() const;
    void dispatchFrame();
    void bubble(Event& e);
    void updateOver(const Ptr& newTarget);

    std::uint64_t frame_ = 0;
    std::deque<PointerInput> input_;
    Point pointer_{-1, -1};
    std::weak_ptr<DisplayObject> over_, pressed_, drag_;
    struct FrameEntry {
        DisplayObject* raw;
        std::weak_ptr<DisplayObject> obj;
    };
    std::vector<FrameEntry> frameListeners_;
    std::vector<DisplayObject*> path_;  // the advance walk: the stage down to the current node
};

// Everything a module reaches through the runtime: the stage, the services, the trace.
// One instance lives in the runtime library, shared by the host and the game module.
struct Runtime {
    std::shared_ptr<Stage> stage;
    AudioBackend* audio = nullptr;
    AppServices* app = nullptr;
    AppEvents appEvents;
    GameHooks hooks;
    std::function<void(std::uint64_t, const std::string&)> traceSink;  // empty: no trace
    bool strictLabels = true;  // missing labels throw (tests); release builds ignore them
    int startLevel = 0;        // a launch choice: the level Play leads to first (0: the first)

    std::uint64_t frame() const { return stage ? stage->frameNumber() : 0; }
    Runtime();
    ~Runtime();
};

// False once the runtime itself is being torn down at exit.
bool runtimeAlive();

Runtime& runtime();
// Builds a fresh runtime (new stage, no listeners) around the given services.
Runtime& resetRuntime(AudioBackend* audio, AppServices* app);
Stage& stage();
AppServices& app();
AudioBackend& audio();
// Writes a trace line ("music play MUSIC_WELCOME level=0.24") prefixed with the frame number.
void trace(const std::string& line);
bool tracing();

// Formats a level as the trace shows it: two decimals ("0.24", "0.80", "1.20").
std::string level2(double v);

}  // namespace rt
