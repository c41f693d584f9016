// Full screen: whether the window manager does it, and, on a real X server of our own (with
// and without a window manager), that the picture drawn is always the window's real size,
// covers the screen when full, and that the pointer lands where it should.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/Stage.h"
#include "runtime/sdl/Frontend.h"
#include "runtime/sdl/Fullscreen.h"
#include "runtime/sdl/Sdl.h"

#include <SDL.h>
#include <SDL_syswm.h>  // after our headers: it brings Xlib's macros

#if defined(VETWICK_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#define VETWICK_TEST_X11 1
#endif

namespace {

TEST(WmDoesFullscreen, OnlyALiveWindowManagerThatListsTheFullScreenState) {
    constexpr unsigned long kFs = 400, kCheck = 0x20020b;
    const struct {
        const char* what;
        rt::sdl::WmProperties p;
        bool expected;
    } cases[] = {
        {"no window manager", {std::nullopt, std::nullopt, {}, kFs}, false},
        {"one that died: the root still names its check window, which is gone",
         {kCheck, std::nullopt, {100, kFs}, kFs}, false},
        {"the root names a window that names another", {kCheck, kCheck + 1, {kFs}, kFs}, false},
        {"a live one without full screen", {kCheck, kCheck, {100, 101}, kFs}, false},
        {"a live one with full screen", {kCheck, kCheck, {100, kFs, 101}, kFs}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::sdl::wmDoesFullscreen(c.p), c.expected) << c.what;
}

#ifdef VETWICK_TEST_X11

bool onPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        if (access((dirs.substr(start, end - start) + "/" + tool).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// A program of ours, quiet, ended and waited for when this goes.
class Child {
public:
    Child() = default;
    // Open descriptors without close-on-exec go along (Xvfb's pipe). All is made ready
    // before the fork: the child of a threaded process may only exec.
    Child(const std::vector<std::string>& argv, const std::string& display) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "DISPLAY=", 8) != 0) env.emplace_back(*e);
        if (!display.empty()) env.push_back("DISPLAY=" + display);
        const auto pointers = [](std::vector<std::string>& v) {
            std::vector<char*> out;
            for (std::string& s : v) out.push_back(s.data());
            out.push_back(nullptr);
            return out;
        };
        std::vector<std::string> args = argv;
        const std::vector<char*> argp = pointers(args), envp = pointers(env);
        pid_ = fork();
        if (pid_ != 0) return;
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execvpe(argp[0], argp.data(), envp.data());
        _exit(127);
    }
    Child(Child&& o) noexcept : pid_(o.pid_) { o.pid_ = -1; }
    Child& operator=(Child&& o) noexcept {
        std::swap(pid_, o.pid_);
        return *this;
    }
    ~Child() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
};

// An Xvfb of our own on the first free display from :60 on, ready when this returns (it
// says its display number on a pipe once it serves).
std::optional<std::string> startXvfb(Child& server) {
    for (int n = 60; n < 70; ++n) {
        int fds[2];
        if (pipe2(fds, 0) != 0) return std::nullopt;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        const std::string display = ":" + std::to_string(n);
        // Without GLX (the window draws with SDL's software renderer): a quarter of the memory.
        Child xvfb({"Xvfb", display, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x800x24", "-nolisten",
                    "tcp", "-extension", "GLX"},
                   "");
        close(fds[1]);
        std::string said;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') said += c;
        close(fds[0]);
        if (said == std::to_string(n)) {
            server = std::move(xvfb);
            return display;
        }
    }
    return std::nullopt;
}

// Polls `ready` every 10 ms for up to 20 s.
template <class F>
bool within20s(F ready) {
    for (int i = 0; i < 2000; ++i) {
        if (ready()) return true;
        usleep(10000);
    }
    return false;
}

struct Place {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Place&) const = default;
    std::string text() const {
        return std::to_string(w) + "x" + std::to_string(h) + "+" + std::to_string(x) + "+" + std::to_string(y);
    }
};

// The window as the X server has it: its place on the screen, and whether it shows.
std::optional<Place> realGeometry(Display* d, Window w) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return std::nullopt;
    Window child = 0;
    Place r{0, 0, a.width, a.height};
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &r.x, &r.y, &child);
    return r;
}

unsigned long screenPixel(Display* d, int x, int y) {
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long v = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return v;
}

// Real X windows for this process's SDL, undone when the test ends.
struct X11Driver {
    explicit X11Driver(const std::string& display) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);  // what the game picks on a virtual server
    }
    ~X11Driver() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv("SDL_RENDER_DRIVER");
        unsetenv("DISPLAY");
    }
};

struct FullscreenCase {
    const char* name;
    bool windowManager;
    bool startFullscreen;  // --fullscreen, else F11 in a window
};

void PrintTo(const FullscreenCase& c, std::ostream* os) { *os << c.name; }

class RealWindow : public ::testing::TestWithParam<FullscreenCase> {
protected:
    rt::sdl::SdlAudio audio{[] {
        rt::sdl::SdlAudio::Config c;
        c.openDevice = false;
        return c;
    }()};
    rt::sdl::SdlApp app;
};

// From the start and through F11 three times: each state settles with the X window full
// screen (or back at its windowed place, the same each time), the picture drawn for the
// window's real size and reaching its corners on the screen, and a pointer moved to the
// start button's scaled place arriving at its stage point.
TEST_P(RealWindow, DrawsForTheWindowsRealSizeAndThePointerFollows) {
    const FullscreenCase& c = GetParam();
    if (!onPath("Xvfb")) GTEST_SKIP() << "needs Xvfb";
    if (c.windowManager && !onPath("openbox")) GTEST_SKIP() << "needs openbox";
    Child server, wm;
    const auto display = startXvfb(server);
    if (!display) GTEST_SKIP() << "Xvfb did not start on any display from :60 to :69";
    const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display->c_str()), XCloseDisplay);
    Display* x = connection.get();
    ASSERT_TRUE(x);
    const Place screen{0, 0, DisplayWidth(x, 0), DisplayHeight(x, 0)};
    if (c.windowManager) {
        wm = Child({"openbox", "--sm-disable"}, *display);
        const Atom supported = XInternAtom(x, "_NET_SUPPORTED", False);
        ASSERT_TRUE(within20s([&] {  // its last word on starting
            int n = 0;
            Atom* props = XListProperties(x, DefaultRootWindow(x), &n);
            bool found = false;
            for (int i = 0; i < n; ++i) found |= props[i] == supported;
            if (props) XFree(props);
            return found;
        })) << "openbox did not start";
    }

    rt::resetRuntime(&audio, &app);
    constexpr unsigned long kBackdrop = 0x3366cc;
    auto backdrop = std::make_shared<rt::DisplayObject>();
    backdrop->looks.push_back(
        rt::Look::rect(rt::kStageWidth, rt::kStageHeight, kBackdrop << 8 | 0xff, 0, rt::kStageWidth / 2, rt::kStageHeight / 2));
    std::optional<rt::Point> moved;
    backdrop->addEventListener(rt::EventType::Move, rt::ListenerKey::tag(&moved, 1),
                               [&](rt::Event& e) { moved = rt::Point{e.stageX, e.stageY}; });
    constexpr rt::Point kStart{400, 320};  // the preloader's start button

    std::string failure;
    std::vector<Place> windowed;  // each windowed state's place
    int state = 0;                // 0: as started; 1 to 3: after each F11
    bool pointed = false;
    std::optional<Place> last;
    int drawnW = 0, drawnH = 0;
    Uint64 deadline = SDL_GetTicks64() + 20000;
    rt::sdl::Options options;
    options.fullscreen = c.startFullscreen;
    options.pilot = [&](std::vector<rt::PointerInput>&) -> std::optional<int> {
        SDL_Window* win = rt::sdl::currentWindow();
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(win, &info)) {
            failure = "not an X window";
            return 1;
        }
        if (SDL_GetTicks64() > deadline) {
            failure = "state " + std::to_string(state) + " did not settle: window " +
                      (last ? last->text() : "not shown") + ", drawn " + std::to_string(drawnW) + "x" +
                      std::to_string(drawnH) + (pointed ? ", pointer not arrived" : "");
            return 1;
        }
        last = realGeometry(x, info.info.x11.window);
        SDL_GetRendererOutputSize(SDL_GetRenderer(win), &drawnW, &drawnH);
        if (!last || last->w != drawnW || last->h != drawnH) return std::nullopt;
        const bool full = c.startFullscreen == (state % 2 == 0);
        if (full ? !(*last == screen) : last->w != 800 || last->h != 480) return std::nullopt;
        const int right = last->x + last->w - 3, bottom = last->y + last->h - 3;
        for (auto [px, py] : {std::pair{last->x + 2, last->y + 2}, {right, last->y + 2}, {last->x + 2, bottom},
                              {right, bottom}})
            if (screenPixel(x, px, py) != kBackdrop) return std::nullopt;
        if (!pointed) {
            moved.reset();
            XWarpPointer(x, None, DefaultRootWindow(x), 0, 0, 0, 0,
                         last->x + int(std::lround(kStart.x * last->w / rt::kStageWidth)),
                         last->y + int(std::lround(kStart.y * last->h / rt::kStageHeight)));
            XFlush(x);
            pointed = true;
            return std::nullopt;
        }
        if (!moved || std::abs(moved->x - kStart.x) > 1 || std::abs(moved->y - kStart.y) > 1) return std::nullopt;
        if (!full) windowed.push_back(*last);
        if (++state == 4) return 0;
        pointed = false;
        deadline = SDL_GetTicks64() + 20000;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&e);
        return std::nullopt;
    };
    int result = 0;
    {
        X11Driver driver(*display);
        result = rt::sdl::runWindow(options, [&] { rt::stage().addChild(backdrop); });
    }
    EXPECT_EQ(result, 0) << failure;
    ASSERT_EQ(windowed.size(), 2u);
    EXPECT_EQ(windowed[0], windowed[1]) << "back from full screen at " << windowed[1].text() << ", was at "
                                        << windowed[0].text();
    // Where nobody places windows, ours is centred as it opens, or as it leaves the full
    // screen it opened in.
    const Place centred{(screen.w - 800) / 2, (screen.h - 480) / 2, 800, 480};
    if (!c.windowManager) {
        EXPECT_EQ(windowed[0], centred) << "windowed at " << windowed[0].text();
    }
}

INSTANTIATE_TEST_SUITE_P(Fullscreen, RealWindow,
                         ::testing::Values(FullscreenCase{"BareServerStartedFullScreen", false, true},
                                           FullscreenCase{"BareServerF11", false, false},
                                           FullscreenCase{"WindowManagerStartedFullScreen", true, true},
                                           FullscreenCase{"WindowManagerF11", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

}  // namespace
