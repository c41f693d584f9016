#include "Chaos.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "Driver.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace rt::headless {

namespace {

// A crash or a sanitizer report ends the run before the trace is flushed: the seed and the
// last event are kept ready here and written from the handler.
char g_report[512] = "";

void writeReport() {
    if (!*g_report) return;
    ssize_t n = ::write(2, g_report, std::strlen(g_report));
    (void)n;
}

extern "C" void onFatal(int sig) {
    writeReport();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

struct SavedHandler {
    int sig;
    struct sigaction old;
    bool installed = false;
};
SavedHandler g_saved[] = {{SIGABRT, {}, false}, {SIGSEGV, {}, false}, {SIGBUS, {}, false},
                          {SIGFPE, {}, false}};

void installHandlers() {
    for (SavedHandler& s : g_saved) {
        struct sigaction now {};
        if (sigaction(s.sig, nullptr, &now) != 0) continue;
        // A sanitizer's own handler stays: it prints the better report, and its death
        // callback below adds ours.
        if (now.sa_handler != SIG_DFL) continue;
        struct sigaction mine {};
        mine.sa_handler = onFatal;
        sigemptyset(&mine.sa_mask);
        if (sigaction(s.sig, &mine, &s.old) == 0) s.installed = true;
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(writeReport);
#endif
}

void removeHandlers() {
    for (SavedHandler& s : g_saved)
        if (s.installed) {
            sigaction(s.sig, &s.old, nullptr);
            s.installed = false;
        }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
    g_report[0] = '\0';
}

// Seconds left on the level clock ("03:59"), when a level shows one.
std::optional<int> clockSeconds() {
    Ptr o = resolvePath(stage(), "txtTime");
    auto* t = dynamic_cast<TextField*>(o.get());
    if (!t) return std::nullopt;
    int m = 0, s = 0;
    if (std::sscanf(t->text.c_str(), "%d:%d", &m, &s) != 2) return std::nullopt;
    return m * 60 + s;
}

// The object under p, or one of its parents, is a close control (it quits at once).
bool closesAt(Point p) {
    for (DisplayObject* o = stage().targetAt(p).get(); o; o = o->parent())
        if (o->name == "BtnClose" || o->name == "btnClose") return true;
    return false;
}

// A tap's input, or none on a close control.
std::vector<PointerInput> safeTap(Point p) { return closesAt(p) ? std::vector<PointerInput>{} : tapInput(p); }

std::string xy(Point p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

}  // namespace

Chaos::Chaos(std::uint64_t seed, RecordingApp& app) : seed_(seed), app_(app), rng_(seed) {
    nextAt_ = stage().frameNumber() + kGapMin + below(kGapMax - kGapMin + 1);
    note("none");
    installHandlers();
}

Chaos::~Chaos() { removeHandlers(); }

std::string Chaos::report() const {
    return "seed " + std::to_string(seed_) + ", last event '" + last_ + "' at frame " +
           std::to_string(lastFrame_);
}

void Chaos::note(const std::string& event) {
    last_ = event;
    lastFrame_ = stage().frameNumber();
    if (event != "none") trace("chaos " + event);
    std::snprintf(g_report, sizeof g_report, "chaos: %s\n", report().c_str());
}

bool Chaos::quiet(const std::string& screen) const {
    if (screen.empty() || screen == "youWin" || screen == "youLose") return true;
    auto left = clockSeconds();
    return left && *left <= kQuietFrom;
}

Point Chaos::anywhere() {
    Point p{static_cast<double>(below(static_cast<int>(kStageWidth))),
            static_cast<double>(below(static_cast<int>(kStageHeight)))};
    if (below(2)) return p;
    // Half the time on something that shows: a character, a tool, a button.
    std::vector<Rect> things;
    std::vector<const DisplayObject*> open{&stage()};
    while (!open.empty()) {
        const DisplayObject* o = open.back();
        open.pop_back();
        if (!o->visible) continue;
        for (const Ptr& c : o->children()) open.push_back(c.get());
        if (o->name.empty() || o == &stage()) continue;
        Rect b = o->bounds();
        double x0 = std::max(b.x, 0.0), y0 = std::max(b.y, 0.0);
        double x1 = std::min(b.x + b.w, kStageWidth), y1 = std::min(b.y + b.h, kStageHeight);
        if (!b.empty && x1 - x0 >= 1 && y1 - y0 >= 1) things.push_back(Rect::of(x0, y0, x1 - x0, y1 - y0));
    }
    if (things.empty()) return p;
    const Rect& r = things[below(static_cast<int>(things.size()))];
    return {r.x + below(std::max(1, static_cast<int>(r.w))), r.y + below(std::max(1, static_cast<int>(r.h)))};
}

void Chaos::tapAt(Point p) { pending_.push_back({safeTap(p)}); }

void Chaos::plan(const std::string& screen) {
    using K = PointerInput::Kind;
    int roll = below(100);
    if (roll < 35) {  // a tap anywhere
        Point p = anywhere();
        tapAt(p);
        note("tap " + xy(p));
    } else if (roll < 55) {  // a drag: press, a few moves, release
        Point a = anywhere(), b = anywhere();
        int steps = 3 + below(10);
        Frame press;
        if (!closesAt(a)) press.input = {{K::Move, a.x, a.y}, {K::Down, a.x, a.y}};
        pending_.push_back(std::move(press));
        for (int i = 1; i <= steps; ++i) {
            double k = double(i) / steps;
            Point q{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
            pending_.push_back({{{K::Move, q.x, q.y}}});
        }
        pending_.push_back({{{K::Up, b.x, b.y}}});
        note("drag " + xy(a) + " to " + xy(b));
    } else if (roll < 65) {  // mashing: a few quick taps close together
        Point c = anywhere();
        int n = 2 + below(4);
        for (int i = 0; i < n; ++i) {
            Point p{std::clamp(c.x + below(41) - 20, 0.0, kStageWidth - 1),
                    std::clamp(c.y + below(41) - 20, 0.0, kStageHeight - 1)};
            tapAt(p);
        }
        note("mash " + std::to_string(n) + " at " + xy(c));
    } else if (roll < 77) {  // the pause button, a few taps on the pause screen, its resume
        auto p = screen == "level" ? centreOfShown("btnPause") : std::nullopt;
        if (!p) {
            Point q = anywhere();
            tapAt(q);
            note("tap " + xy(q));
            return;
        }
        tapAt(*p);
        note("pause");
        for (int taps = below(4); taps > 0; --taps) {
            for (int i = below(15); i > 0; --i) pending_.push_back({});
            pending_.push_back({{}, Frame::App::None, Frame::Later::Anywhere});
        }
        if (below(2)) {
            for (int i = below(30); i > 0; --i) pending_.push_back({});
            pending_.push_back({{}, Frame::App::None, Frame::Later::Resume});
        }
    } else if (roll < 87) {  // the back key; the dialog is answered at once, as a modal one is
        Frame f;
        f.app = Frame::App::BackNo;
        pending_.push_back(std::move(f));
        note("back");
    } else {  // to the background for a while, and back
        int away = 1 + below(60);
        Frame out;
        out.app = Frame::App::Deactivate;
        pending_.push_back(std::move(out));
        for (int i = 0; i < away; ++i) pending_.push_back({});
        Frame in;
        in.app = Frame::App::Activate;
        pending_.push_back(std::move(in));
        note("background " + std::to_string(away));
    }
}

bool Chaos::next(std::vector<PointerInput>& input) {
    input.clear();
    if (pending_.empty()) {
        const std::string screen = screenName();
        if (stage().frameNumber() < nextAt_ || quiet(screen)) return false;
        plan(screen);
        if (pending_.empty()) return false;
    }
    Frame f = std::move(pending_.front());
    pending_.pop_front();
    // The next event only some frames after this one has ended: the autoplay plays between.
    if (pending_.empty()) nextAt_ = stage().frameNumber() + 1 + kGapMin + below(kGapMax - kGapMin + 1);
    if (f.later != Frame::Later::None) {
        std::optional<Point> p;
        if (f.later == Frame::Later::Anywhere) {
            p = anywhere();
            note("tap " + xy(*p));
        } else if ((p = centreOfShown("btnPlay"))) {
            note("resume");
        }
        if (p) f.input = safeTap(*p);
    }
    switch (f.app) {
        case Frame::App::None: break;
        case Frame::App::Deactivate:
        case Frame::App::Activate: {
            AppEvent e{f.app == Frame::App::Activate ? AppEventType::Activate
                                                     : AppEventType::Deactivate};
            trace(std::string("app ") + (e.type == AppEventType::Activate ? "activate" : "deactivate"));
            runtime().appEvents.dispatch(e);
            break;
        }
        case Frame::App::BackNo: {
            AppEvent e{AppEventType::BackKey};
            runtime().appEvents.dispatch(e);
            if (app_.answer(false)) trace("chaos dialog no");
            break;
        }
    }
    input = std::move(f.input);
    return true;
}

}  // namespace rt::headless
