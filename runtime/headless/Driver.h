#pragma once
// The headless driver: runs the game with no window and no sound device on a virtual
// clock, from a script, and prints a trace. See docs/headless.md for the script grammar.
//
// Exit codes: 0 the script ran to its end (or the game quit), 1 an `expect` or `until`
// failed, 2 a malformed script or bad arguments (nothing else runs) or a path that
// resolves to nothing.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Stage.h"

namespace rt::headless {

// ---- scripts

struct Cond {
    enum class Kind { Label, Frame, Visible, Hidden, Exists, Gone, Screen, Field, Text } kind;
    std::string path;   // or the screen / field name
    std::string value;  // label, frame number, field value or text
};

struct Command {
    enum class Kind {
        Tick, Tap, Press, PressAt, Release, Move, MoveTo, Rub, Until, Expect, Key, App,
        Dialog, Orient, Dump
    } kind;
    int line = 0;
    std::string text;     // the line as written
    std::string path;     // PATH, or the key / app event / dialog answer / orient outcome
    double x = 0, y = 0;  // PressAt, MoveTo
    int count = 1;        // Tick N, Rub N, Until max N
    Cond cond{};
    Orientation from = Orientation::Default, to = Orientation::Default;
};

struct ParseError {
    int line;
    std::string message;
};

// Parses a whole script; the first error stops it.
std::vector<Command> parseScript(std::istream& in, std::optional<ParseError>& error);
std::optional<Cond> parseCond(const std::string& text, std::string& error);

// ---- paths

// Names joined by dots. The first name is searched breadth-first from `root`: the shallowest
// match wins, the topmost among equally deep ones. Each further name is a descendant by
// name, shallowest first, passing through unnamed containers.
Ptr resolvePath(DisplayObject& root, const std::string& path);
// Prints the subtree: names, classes, frame, label, visibility, bounds.
void dump(const DisplayObject& root, std::ostream& out, int depth = 0);

// ---- running

struct Options {
    std::string scriptFile;     // "-" for standard input; empty: no script
    bool autoplay = false;
    bool trace = true;
    std::uint64_t maxAutoplayFrames = 400000;
    std::string screenshotFile;
    int startLevel = 0;  // --level N: Play on the welcome screen leads to level N first
    std::string cpu = "x86";  // --cpu ARM|x86: the processor the device reports
    std::optional<std::uint64_t> chaosSeed;  // --chaos SEED: the autoplay plays through noise
};

// Screens as the autoplay walks them: which button to tap on which screen.
struct MenuStep {
    std::string screen, path;
};
const std::vector<MenuStep>& autoplayMenus();

// It and every parent are visible.
bool shownOnScreen(const DisplayObject& o);
// The centre of what `path` names, when it shows on screen and has bounds.
std::optional<Point> centreOfShown(const std::string& path);
// The topmost screen's name; empty while the game names none.
std::string screenName();
// A tap at `p` as one frame's pointer input: move there, press, release.
std::vector<PointerInput> tapInput(Point p);
// Writes "screen NAME" to the trace when the topmost screen is no longer `last`.
void noteScreen(std::string& last);

class Driver {
public:
    Driver(Options opts, std::ostream& out, std::ostream& err);
    ~Driver();
    // Builds the headless runtime, calls `boot` to put the game on the stage, runs the
    // script and/or the autoplay. `shot` draws a screenshot when asked (SDL front end).
    int run(const std::function<void()>& boot,
            const std::function<bool(Stage&, const std::string&)>& shot = nullptr);

    // Runs already parsed commands (tests use this after booting a scene themselves).
    int runCommands(const std::vector<Command>& cmds);
    int runAutoplay();
    void tick(int n = 1);
    bool check(const Cond& c, std::string& why);
    RecordingApp& app() { return app_; }
    RecordingAudio& audio() { return audio_; }

private:
    void frame();
    void noteScreen();
    bool tapAt(Point p);
    int fail(const Command& c, const std::string& why, int code);

    Options opts_;
    std::ostream& out_;
    std::ostream& err_;
    RecordingApp app_;
    RecordingAudio audio_;
    std::string lastScreen_;
};

}  // namespace rt::headless
