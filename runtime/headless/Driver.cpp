/*
 * Runs the game from a text script, from the autoplay, or from the script first and the autoplay
 * after it. The whole script becomes a list of commands before the game boots, so a bad line stops
 * the run early. Pointer commands then queue input on the stage and run frames, while app events
 * go straight to the runtime's listeners. Conditions and commands find their objects by dotted
 * path, looked up anew at each use because the tree can change between frames. A quit request from
 * the app ends the command and tick loops, and failures come back as exit codes.
 */
#include "Driver.h"

#include "Chaos.h"
#include "Autoplayer.h"

#include <BuildSettings.h>

#include <charconv>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>

namespace rt::headless {

namespace {

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string t; in >> t;) w.push_back(t);
    return w;
}

// Accepts a string only when from_chars consumes all of it: "12" gives 12, while "12x", "", "+5"
// and a value too large for int give nullopt. Callers check the range themselves, since negative
// numbers pass.
std::optional<int> toInt(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// std::stod throws on text without a number and on overflow, which the catch turns into nullopt.
// It also stops quietly at the first character it can't use, so the `used` test is what rejects
// "12px".
std::optional<double> toNum(const std::string& s) {
    try {
        std::size_t used = 0;
        double v = std::stod(s, &used);
        if (used != s.size()) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

// The rest of the line after `n` words, with optional surrounding quotes removed, so that
// labels with spaces ("laugh wid bunny") can be written plainly or quoted.
std::string restAfter(const std::string& s, int n) {
    // Skips n words by position instead of joining words() again, which keeps the inner spacing of
    // a label. With n = 2, the text `label fox "laugh wid bunny"` leaves `laugh wid bunny`. If the
    // line has fewer words, i stops at the end and the result is empty. With n = 0 it only trims
    // and unquotes.
    std::size_t i = 0;
    for (int k = 0; k < n; ++k) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    }
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    std::string r = s.substr(i);
    while (!r.empty() && std::isspace(static_cast<unsigned char>(r.back()))) r.pop_back();
    if (r.size() >= 2 && r.front() == '"' && r.back() == '"') r = r.substr(1, r.size() - 2);
    return r;
}

std::optional<Orientation> toOrientation(const std::string& s) {
    for (Orientation o : {Orientation::Default, Orientation::UpsideDown,
                          Orientation::RotatedLeft, Orientation::RotatedRight})
        if (s == orientationName(o)) return o;
    return std::nullopt;
}

}  // namespace

// One hidden ancestor hides everything below it, so the object's own flag is not enough. Position
// is not looked at: an object outside the stage area still counts as shown.
bool shownOnScreen(const DisplayObject& o) {
    for (const DisplayObject* d = &o; d; d = d->parent())
        if (!d->visible) return false;
    return true;
}

// Returns nothing when the path fails, when the object or a parent is hidden, or when it has no
// bounds. Chaos relies on this to press its pause and play buttons only while they are shown.
std::optional<Point> centreOfShown(const std::string& path) {
    Ptr o = resolvePath(stage(), path);
    if (!o || !shownOnScreen(*o) || o->bounds().empty) return std::nullopt;
    return o->bounds().centre();
}

// Gives an empty name until a screen hook is set. Chaos::quiet takes an empty name as a reason to
// inject nothing.
std::string screenName() { return runtime().hooks.screen ? runtime().hooks.screen() : ""; }

// The Move comes first so that the pointer is already at p when the button goes down. The whole
// tap is one list, so a caller that queues it and then runs one frame delivers press and release
// together.
std::vector<PointerInput> tapInput(Point p) {
    using K = PointerInput::Kind;
    return {{K::Move, p.x, p.y}, {K::Down, p.x, p.y}, {K::Up, p.x, p.y}};
}

std::optional<Cond> parseCond(const std::string& text, std::string& error) {
    auto w = words(text);
    if (w.empty()) {
        error = "missing condition";
        return std::nullopt;
    }
    const std::string& k = w[0];
    // n counts the condition's own name as well, hence the n - 1 in the message: need(3) on "label
    // fox" reports that 2 arguments are needed.
    auto need = [&](std::size_t n) {
        if (w.size() < n) {
            error = "condition '" + k + "' needs " + std::to_string(n - 1) + " argument(s)";
            return false;
        }
        return true;
    };
    Cond c{};
    if (k == "label" || k == "text") {
        if (!need(3)) return std::nullopt;
        c.kind = k == "label" ? Cond::Kind::Label : Cond::Kind::Text;
        c.path = w[1];
        // Taken from the raw text and not from w[2], because a label or text may hold spaces. The
        // path is a single word.
        c.value = restAfter(text, 2);
    } else if (k == "frame") {
        if (!need(3)) return std::nullopt;
        if (w.size() != 3 || !toInt(w[2])) {
            error = "frame needs PATH and a frame number";
            return std::nullopt;
        }
        c.kind = Cond::Kind::Frame;
        c.path = w[1];
        // Checked to be a number but kept as text, since Driver::check compares it with
        // std::to_string of the current frame.
        c.value = w[2];
    } else if (k == "visible" || k == "hidden" || k == "exists" || k == "gone" ||
               k == "screen") {
        if (w.size() != 2) {
            error = "condition '" + k + "' takes exactly one argument";
            return std::nullopt;
        }
        c.kind = k == "visible"  ? Cond::Kind::Visible
                 : k == "hidden" ? Cond::Kind::Hidden
                 : k == "exists" ? Cond::Kind::Exists
                 : k == "gone"   ? Cond::Kind::Gone
                                 : Cond::Kind::Screen;
        c.path = w[1];
    } else if (k == "field") {
        if (w.size() != 3) {
            error = "field needs NAME and VALUE";
            return std::nullopt;
        }
        c.kind = Cond::Kind::Field;
        c.path = w[1];
        c.value = w[2];
    } else {
        error = "unknown condition '" + k + "'";
        return std::nullopt;
    }
    return c;
}

// Stops at the first bad line and sets `error`; the commands read before it are still returned, so
// the caller must test `error` before using them. Blank and comment-only lines produce no command.
std::vector<Command> parseScript(std::istream& in, std::optional<ParseError>& error) {
    std::vector<Command> out;
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before any line is skipped, so the numbers in messages match the script as an
        // editor shows it, starting at 1.
        ++lineNo;
        std::string line = raw;
        if (auto hash = line.find('#'); hash != std::string::npos) {
            // A '#' inside quotes belongs to the text.
            bool quoted = std::count(line.begin(), line.begin() + hash, '"') % 2 == 1;
            if (!quoted) line.erase(hash);
        }
        auto w = words(line);
        if (w.empty()) continue;
        Command c{};
        c.line = lineNo;
        c.text = restAfter(line, 0);
        // Used as `return bad(...)`: it fills in the error and hands back the commands collected
        // so far, so one statement both reports and leaves the parser.
        auto bad = [&](const std::string& m) {
            error = ParseError{lineNo, m + ": " + c.text};
            return out;
        };
        const std::string& k = w[0];
        if (k == "tick") {
            c.kind = Command::Kind::Tick;
            if (w.size() > 2) return bad("tick takes at most one count");
            if (w.size() == 2) {
                auto n = toInt(w[1]);
                if (!n || *n < 0) return bad("tick count must be a whole number");
                c.count = *n;
            }
        } else if (k == "tap" || k == "release" || k == "press" || k == "move") {
            if (k == "release") {
                if (w.size() != 1) return bad("release takes no argument");
                c.kind = Command::Kind::Release;
            } else if (w.size() == 2) {
                c.kind = k == "tap" ? Command::Kind::Tap
                         : k == "press" ? Command::Kind::Press
                                        : Command::Kind::Move;
                c.path = w[1];
            } else if (w.size() == 3 && k != "tap") {
                auto x = toNum(w[1]), y = toNum(w[2]);
                if (!x || !y) return bad(k + " X Y needs two numbers");
                c.kind = k == "press" ? Command::Kind::PressAt : Command::Kind::MoveTo;
                c.x = *x;
                c.y = *y;
            } else {
                return bad(k == "tap" ? "tap needs one PATH" : k + " needs PATH or X Y");
            }
        } else if (k == "rub") {
            if (w.size() != 3) return bad("rub needs PATH and a count");
            auto n = toInt(w[2]);
            if (!n || *n < 1) return bad("rub count must be a positive whole number");
            c.kind = Command::Kind::Rub;
            c.path = w[1];
            c.count = *n;
        } else if (k == "until" || k == "expect") {
            std::string rest = restAfter(line, 1);
            c.kind = k == "until" ? Command::Kind::Until : Command::Kind::Expect;
            // The frame limit for `until` when the line gives no max. `expect` gets the value too
            // but checks once and never reads it.
            c.count = 3000;
            auto rw = words(rest);
            // Only `until` takes a max; in `expect visible a max 5` the extra words reach
            // parseCond, which refuses them.
            if (k == "until" && rw.size() >= 2 && rw[rw.size() - 2] == "max") {
                auto n = toInt(rw.back());
                if (!n || *n < 0) return bad("max needs a frame count");
                c.count = *n;
                // The word after "max" was just read as a number, so the last "max" in the line is
                // the keyword even if the path or label contains the same letters. "visible a max
                // 50" becomes "visible a ", and parseCond ignores the trailing space.
                rest = rest.substr(0, rest.rfind("max"));
            }
            std::string why;
            auto cond = parseCond(rest, why);
            if (!cond) return bad(why);
            c.cond = *cond;
        } else if (k == "key") {
            if (w.size() != 2 || w[1] != "back") return bad("key takes 'back'");
            c.kind = Command::Kind::Key;
            c.path = w[1];
        } else if (k == "app") {
            if (w.size() != 2 || (w[1] != "deactivate" && w[1] != "activate"))
                return bad("app takes 'deactivate' or 'activate'");
            c.kind = Command::Kind::App;
            c.path = w[1];
        } else if (k == "dialog") {
            if (w.size() != 2 || (w[1] != "yes" && w[1] != "no"))
                return bad("dialog takes 'yes' or 'no'");
            c.kind = Command::Kind::Dialog;
            c.path = w[1];
        } else if (k == "orient") {
            if (w.size() != 3 && w.size() != 4) return bad("orient needs FROM and TO");
            if (w.size() == 4 && w[3] != "vetoed" && w[3] != "allowed")
                return bad("orient ends with 'vetoed' or 'allowed' when it checks the outcome");
            // `path` holds the expected outcome here, not an object. Left empty, it tells
            // runCommands to accept either outcome.
            if (w.size() == 4) c.path = w[3];
            auto f = toOrientation(w[1]), t = toOrientation(w[2]);
            if (!f || !t)
                return bad("orientations are default, upsideDown, rotatedLeft, rotatedRight");
            c.kind = Command::Kind::Orient;
            c.from = *f;
            c.to = *t;
        } else if (k == "dump") {
            if (w.size() > 2) return bad("dump takes at most one PATH");
            c.kind = Command::Kind::Dump;
            if (w.size() == 2) c.path = w[1];
        } else {
            return bad("unknown command '" + k + "'");
        }
        out.push_back(std::move(c));
    }
    return out;
}

// ---- paths

namespace {
// Breadth-first: the shallowest match; among equally deep ones the topmost (drawn last).
Ptr findBelow(DisplayObject& root, const std::string& name) {
    // The root itself is never a match, only what lies below it, and hidden objects are searched
    // like the others. A level is scanned to its end before `best` is returned, which is what lets
    // the topmost of equally deep matches win. Raw pointers are enough because nothing changes the
    // tree during the search.
    std::vector<DisplayObject*> level{&root};
    while (!level.empty()) {
        Ptr best;
        std::vector<DisplayObject*> next;
        for (DisplayObject* o : level) {
            for (const Ptr& c : o->children()) {
                if (c->name == name) best = c;  // later in draw order wins
                next.push_back(c.get());
            }
        }
        if (best) return best;
        level = std::move(next);
    }
    return nullptr;
}
}  // namespace

// Each part is searched at any depth below the previous match, so "a.b" also finds a b several
// levels under a. There is no going back: if the chosen a has no b below it, the result is null
// even when another a has one.
Ptr resolvePath(DisplayObject& root, const std::string& path) {
    Ptr cur = root.self();
    std::size_t start = 0;
    // The `<=` lets a trailing dot be seen as an empty part: for "a." start becomes 2, equal to
    // the size, the part is "" and the path fails. An empty path fails in the same way on the
    // first pass.
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos
                                                                       : dot - start);
        if (part.empty()) return nullptr;
        cur = findBelow(*cur, part);
        if (!cur) return nullptr;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return cur;
}

// Writes one line per object, parents before children and children in draw order, indented two
// spaces per level. "hidden" reflects the object's own flag only, so an object under a hidden
// parent may lack the mark though shownOnScreen is false for it.
void dump(const DisplayObject& o, std::ostream& out, int depth) {
    Rect b = o.bounds();
    out << std::string(depth * 2, ' ') << (o.name.empty() ? "(unnamed)" : o.name) << " : "
        << o.className();
    if (auto* c = dynamic_cast<const Clip*>(&o)) {
        out << " frame=" << c->currentFrame() << "/" << c->totalFrames();
        std::string l = c->currentLabel();
        if (!l.empty()) out << " label=\"" << l << "\"";
        if (c->isPlaying()) out << " playing";
    }
    if (auto* t = dynamic_cast<const TextField*>(&o)) out << " text=\"" << t->text << "\"";
    if (!o.visible) out << " hidden";
    if (b.empty)
        out << " bounds=none";
    else
        out << " bounds=" << b.x << "," << b.y << "," << b.w << "x" << b.h;
    out << "\n";
    for (const Ptr& c : o.children()) dump(*c, out, depth + 1);
}

// ---- the autoplay's way through the screens outside the levels

const std::vector<MenuStep>& autoplayMenus() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<MenuStep> steps = {
        {"preloader", "start2"},
        {"welcome", "BtnPlay"},
        {"tutorial", "btnStart"},
        // Where a stray tap left the game: back to the way through.
        {"pause", "btnPlay"},
        {"instructions", "BtnBack"},
        {"credits", "BtnBack"},
        {"settings", "BtnBack"},
    };
    return steps;
}

// ---- running

Driver::Driver(Options opts, std::ostream& out, std::ostream& err)
    : opts_(std::move(opts)), out_(out), err_(err) {
    // The runtime is given pointers to this Driver's own audio and app, and the trace sink below
    // captures `this`. The Driver must therefore stay at the same address while the game runs, and
    // both streams must outlive it.
    resetRuntime(&audio_, &app_);
    runtime().startLevel = opts_.startLevel;
    app_.allowedHosts = settings::kLinkHosts;
    app_.errorOut = &err_;
    app_.arch = opts_.cpu;
    if (opts_.trace)
        runtime().traceSink = [this](std::uint64_t f, const std::string& line) {
            out_ << f << " " << line << "\n";
        };
}

// The runtime is global and outlives the Driver. Without this, a later trace would call a sink
// whose captured `this` is gone.
Driver::~Driver() {
    runtime().traceSink = nullptr;
    runtime().hooks = {};
}

// Traces a screen only when its name differs from `last`, so it can be called after every frame
// and every command without repeating lines. Until a hook exists it leaves `last` untouched.
void noteScreen(std::string& last) {
    if (!runtime().hooks.screen) return;
    std::string s = runtime().hooks.screen();
    if (s != last) {
        last = s;
        trace("screen " + s);
    }
}

// The qualifier is needed: inside the class the plain name finds this member, which hides the free
// function.
void Driver::noteScreen() { headless::noteScreen(lastScreen_); }

// Input must be queued before this call to count in the frame. The screen is noted last, so a
// change made during the frame is traced right after it.
void Driver::frame() {
    stage().runFrame();
    audio_.tick();
    noteScreen();
}

void Driver::tick(int n) {
    for (int i = 0; i < n && !app_.quitRequested; ++i) frame();
}

// `why` is filled in before the outcome is known and describes the failing case, so it means
// something only when the result is false. `until` uses the text from its last check.
bool Driver::check(const Cond& c, std::string& why) {
    if (c.kind == Cond::Kind::Screen) {
        std::string s = screenName();
        why = "screen is '" + s + "'";
        return s == c.path;
    }
    if (c.kind == Cond::Kind::Field) {
        // A missing hook and a name the hook doesn't know are treated alike: the condition is
        // false, with "no field" as the reason.
        auto v = runtime().hooks.field ? runtime().hooks.field(c.path) : std::nullopt;
        why = v ? "field " + c.path + " is '" + *v + "'" : "no field " + c.path;
        return v && *v == c.value;
    }
    Ptr o = resolvePath(stage(), c.path);
    // These two are settled before the null test because a missing object is a valid answer for
    // them. For the conditions further down it is a failure, so `hidden` is false for an object
    // that doesn't exist; `gone` is the one that covers it.
    switch (c.kind) {
        case Cond::Kind::Exists: why = c.path + " is gone"; return o != nullptr;
        case Cond::Kind::Gone: why = c.path + " exists"; return o == nullptr;
        default: break;
    }
    if (!o) {
        why = c.path + " resolves to nothing";
        return false;
    }
    switch (c.kind) {
        case Cond::Kind::Visible: why = c.path + " is hidden"; return shownOnScreen(*o);
        case Cond::Kind::Hidden: why = c.path + " is visible"; return !shownOnScreen(*o);
        case Cond::Kind::Label: {
            Clip* clip = o->asClip();
            std::string l = clip ? clip->currentLabel() : "";
            why = c.path + " label is '" + l + "'";
            // An object that is not a clip fails even against an empty expected label, although
            // `why` then shows the label as ''.
            return clip && l == c.value;
        }
        case Cond::Kind::Frame: {
            Clip* clip = o->asClip();
            int f = clip ? clip->currentFrame() : 0;
            why = c.path + " frame is " + std::to_string(f);
            return clip && std::to_string(f) == c.value;
        }
        case Cond::Kind::Text: {
            auto* t = dynamic_cast<TextField*>(o.get());
            why = t ? c.path + " text is '" + t->text + "'" : c.path + " is not a text field";
            return t && t->text == c.value;
        }
        default: return false;
    }
}

// Reports to both streams, so the trace also shows at which frame the script broke off. The code
// is passed through for `return fail(...)`: callers use 1 for a condition or outcome that did not
// hold and 2 for a path that can't be used.
int Driver::fail(const Command& c, const std::string& why, int code) {
    err_ << "line " << c.line << ": " << c.text << ": " << why << "\n";
    out_ << stage().frameNumber() << " failed line " << c.line << ": " << c.text << ": " << why
         << "\n";
    return code;
}

bool Driver::tapAt(Point p) {
    for (const PointerInput& in : tapInput(p)) stage().queue(in);
    frame();
    return true;
}

int Driver::runCommands(const std::vector<Command>& cmds) {
    for (const Command& c : cmds) {
        // After a quit the remaining commands are skipped and the result is still 0, so a script
        // that ends the game on purpose succeeds.
        if (app_.quitRequested) break;
        // Unlike centreOfShown this accepts hidden objects: a script may aim at anything that has
        // bounds.
        auto centreOf = [&](Point& p) -> bool {
            Ptr o = resolvePath(stage(), c.path);
            if (!o) return false;
            Rect b = o->bounds();
            if (b.empty) return false;
            p = b.centre();
            return true;
        };
        Point p;
        switch (c.kind) {
            case Command::Kind::Tick: tick(c.count); break;
            case Command::Kind::Tap:
                if (!centreOf(p)) return fail(c, c.path + " resolves to nothing with bounds", 2);
                tapAt(p);
                break;
            case Command::Kind::Press:
            case Command::Kind::Move:
                if (!centreOf(p)) return fail(c, c.path + " resolves to nothing with bounds", 2);
                // A press leaves the button down over the following frames, so a drag is written
                // as press, moves and release.
                if (c.kind == Command::Kind::Press) {
                    stage().queue({PointerInput::Kind::Move, p.x, p.y});
                    stage().queue({PointerInput::Kind::Down, p.x, p.y});
                } else {
                    stage().queue({PointerInput::Kind::Move, p.x, p.y});
                }
                frame();
                break;
            case Command::Kind::PressAt:
                stage().queue({PointerInput::Kind::Move, c.x, c.y});
                stage().queue({PointerInput::Kind::Down, c.x, c.y});
                frame();
                break;
            case Command::Kind::MoveTo:
                stage().queue({PointerInput::Kind::Move, c.x, c.y});
                frame();
                break;
            case Command::Kind::Release:
                // Releases where the pointer is now, since the command has no position of its own.
                stage().queue({PointerInput::Kind::Up, stage().pointer().x, stage().pointer().y});
                frame();
                break;
            case Command::Kind::Rub: {
                Ptr o = resolvePath(stage(), c.path);
                // The bounds are read once, before the first move, so the strokes stay in the same
                // area even if the object moves while it is rubbed. Each point gets a frame of its
                // own, and no button is pressed here.
                Rect b = o ? o->bounds() : Rect{};
                if (b.empty) return fail(c, c.path + " resolves to nothing with bounds", 2);
                for (int i = 0; i < c.count; ++i) {
                    Point q = rubPoint(b, i);
                    stage().queue({PointerInput::Kind::Move, q.x, q.y});
                    frame();
                }
                break;
            }
            case Command::Kind::Until: {
                std::string why;
                int n = 0;
                // Checks before running a frame, so a condition that already holds costs none.
                // With max 2 it checks, runs a frame, checks, runs a frame, checks a third time
                // and then fails; max 0 is a single check.
                while (!check(c.cond, why)) {
                    if (n++ >= c.count || app_.quitRequested)
                        return fail(c, why + " after " + std::to_string(c.count) + " frames", 1);
                    frame();
                }
                break;
            }
            case Command::Kind::Expect: {
                std::string why;
                if (!check(c.cond, why)) return fail(c, why, 1);
                break;
            }
            case Command::Kind::Key: {
                // Sent to the listeners at once, with no frame run, so the next command can answer
                // a dialog that the key opened.
                AppEvent e{AppEventType::BackKey};
                runtime().appEvents.dispatch(e);
                break;
            }
            case Command::Kind::App: {
                AppEvent e{c.path == "activate" ? AppEventType::Activate
                                                : AppEventType::Deactivate};
                // Traced before the dispatch so that lines written by the listeners follow the
                // event that caused them.
                trace("app " + c.path);
                runtime().appEvents.dispatch(e);
                break;
            }
            case Command::Kind::Dialog:
                if (!app_.answer(c.path == "yes")) return fail(c, "no dialog is open", 1);
                break;
            case Command::Kind::Orient: {
                AppEvent e{AppEventType::OrientationChanging, c.from, c.to};
                bool vetoed = runtime().appEvents.dispatch(e);
                const char* outcome = vetoed ? "vetoed" : "allowed";
                trace(std::string("orient ") + orientationName(c.from) + " " +
                      orientationName(c.to) + " " + outcome);
                // The trace line above is written first, so the actual outcome is on record even
                // when this check fails.
                if (!c.path.empty() && c.path != outcome)
                    return fail(c, std::string("the turn was ") + outcome, 1);
                break;
            }
            case Command::Kind::Dump: {
                Ptr o = c.path.empty() ? stage().self() : resolvePath(stage(), c.path);
                if (!o) return fail(c, c.path + " resolves to nothing", 2);
                dump(*o, out_);
                break;
            }
        }
        // Catches a screen change made by a command that runs no frame, such as `key back`. After
        // the others it usually finds nothing new.
        noteScreen();
    }
    return 0;
}

int Driver::runAutoplay() {
    // Declared before the player, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the player goes first. Its constructor reads the current frame number, so the game
    // must be booted by now.
    std::optional<Chaos> chaos;
    if (opts_.chaosSeed) chaos.emplace(*opts_.chaosSeed, app_);
    Autoplayer player(opts_.maxAutoplayFrames, err_, [this] { return app_.quitRequested; },
                      chaos ? &*chaos : nullptr);
    for (;;) {
        Autoplayer::Step s = player.next();
        // The only way out of the loop. The player learns of a quit through the callback above and
        // has to turn it into an exit code itself.
        if (s.exitCode) return *s.exitCode;
        for (const PointerInput& p : s.input) stage().queue(p);
        frame();
    }
}

int Driver::run(const std::function<void()>& boot,
                const std::function<bool(Stage&, const std::string&)>& shot) {
    std::vector<Command> cmds;
    if (!opts_.scriptFile.empty()) {
        std::optional<ParseError> error;
        if (opts_.scriptFile == "-") {
            cmds = parseScript(std::cin, error);
        } else {
            std::ifstream f(opts_.scriptFile);
            if (!f) {
                err_ << "vetwick: cannot read script " << opts_.scriptFile << "\n";
                return 2;
            }
            cmds = parseScript(f, error);
        }
        if (error) {
            // A script that can't be read or parsed returns 2 before boot is called, so the game
            // never starts on half a script.
            err_ << opts_.scriptFile << ": line " << error->line << ": " << error->message
                 << "\n";
            return 2;
        }
    }
    boot();
    // Records the screen that boot put up, before the first command or frame could change it.
    noteScreen();
    int rc = runCommands(cmds);
    // The autoplay continues from wherever the script left the game, and is skipped if a command
    // failed.
    if (rc == 0 && opts_.autoplay) rc = runAutoplay();
    // Taken after a failed run too, to show the state it ended in. An earlier failure keeps its
    // code: with rc 1 and no front end the result is 1, with rc 0 it is 2.
    if (!opts_.screenshotFile.empty()) {
        if (!shot) {
            err_ << "vetwick: screenshots need the SDL front end\n";
            return rc ? rc : 2;
        }
        if (!shot(stage(), opts_.screenshotFile)) {
            err_ << "vetwick: could not write " << opts_.screenshotFile << "\n";
            return rc ? rc : 1;
        }
    }
    out_.flush();
    return rc;
}

}  // namespace rt::headless
