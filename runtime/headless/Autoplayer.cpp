/*
 * Picks the pointer input for each coming frame from the current screen, or ends the play with an
 * exit code. next() first hands out batches still queued in pending_, then checks for a quit and
 * the frame budget, and only then asks decide() for something new. decide() reads the shared
 * runtime (screen name, stage, game hooks) and answers by filling pending_, one batch per frame,
 * or by returning a code. windowAutoplay wraps the same player in a callback that also notes the
 * screen.
 */
#include "Autoplayer.h"

#include <algorithm>
#include <memory>
#include <ostream>

namespace rt::headless {

// k runs 0 to 1 over eight moves and odd rows run backwards, so x stays within the middle half of
// the box and has no jump between rows. y alternates between 0.4 and 0.6 of the height, so moves 7
// and 8 still differ although both have x at 0.75; the stage ignores a Move that changes nothing.
// In a 100 by 50 box at 0,0, move 3 lands near 46.4,30.
Point rubPoint(const Rect& b, int i) {
    double k = (i % 8) / 7.0;
    return {b.x + b.w * (0.25 + 0.5 * ((i / 8) % 2 ? 1 - k : k)), b.y + b.h * (0.4 + 0.2 * (i % 2))};
}

Autoplayer::Autoplayer(std::uint64_t maxFrames, std::ostream& err, std::function<bool()> quitRequested,
                       Chaos* chaos)
    : maxFrames_(maxFrames), err_(err), quitRequested_(std::move(quitRequested)), chaos_(chaos) {}

int Autoplayer::failed() {
    if (chaos_) err_ << "autoplay: chaos " << chaos_->report() << "\n";
    return 1;
}

void Autoplayer::trace(const std::string& kind, const std::string& path, Point p, const std::string& why) {
    // The rt:: is needed, as this member hides the free function. Coordinates are cut to whole
    // numbers in the trace only.
    rt::trace("autoplay " + kind + " " + path + " at " + std::to_string(int(p.x)) + "," +
              std::to_string(int(p.y)) + (why.empty() ? "" : " " + why));
}

Autoplayer::Step Autoplayer::next() {
    Step s;
    const std::uint64_t now = stage().frameNumber();
    // The budget counts from the first call, not from frame 0 of the stage.
    if (!start_) start_ = now;
    if (!pending_.empty()) {  // the rest of a rub
        s.input = std::move(pending_.front());
        pending_.pop_front();
        return s;
    }
    if (quitRequested_ && quitRequested_()) {
        if (chaos_) {  // the noise never quits the game: the play went wrong
            err_ << "autoplay: the game quit\n";
            rt::trace("autoplay failed quit");
        }
        s.exitCode = chaos_ ? failed() : 0;
        return s;
    }
    if (now - *start_ >= maxFrames_) {
        err_ << "autoplay: gave up after " << maxFrames_ << " frames on screen '"
             << screenName() << "'\n";
        rt::trace("autoplay failed timeout");
        s.exitCode = failed();
        return s;
    }
    s.exitCode = decide();
    // A new action starts in the very frame that chose it.
    if (!s.exitCode && !pending_.empty()) {
        s.input = std::move(pending_.front());
        pending_.pop_front();
    }
    return s;
}

std::optional<int> Autoplayer::decide() {
    using K = PointerInput::Kind;
    const std::string screen = screenName();
    if (screen == "youWin") {
        // Done once the star strip has stopped on the rating, not while it still draws.
        Ptr strip = resolvePath(stage(), "mySmiley");
        if (strip && strip->asClip() && strip->asClip()->isPlaying()) return std::nullopt;
        rt::trace("autoplay done youWin");
        return 0;
    }
    if (screen == "youLose") {
        rt::trace("autoplay failed youLose");
        err_ << "autoplay: the level timed out (you-lose screen)\n";
        return failed();
    }
    // Noise takes the whole frame: neither the menus nor the game's hook is asked.
    if (chaos_) {
        std::vector<PointerInput> noise;
        if (chaos_->next(noise)) {
            pending_.push_back(std::move(noise));
            return std::nullopt;
        }
    }
    if (stage().frameNumber() >= menuWaitUntil_) {
        for (const MenuStep& m : autoplayMenus()) {
            if (m.screen != screen) continue;
            std::optional<Point> c = centreOfShown(m.path);
            // No point for this step: a later entry for the same screen may still match.
            if (!c) continue;
            trace("tap", m.path, *c, "");
            pending_.push_back(tapInput(*c));
            menuWaitUntil_ = stage().frameNumber() + 11;  // ten frames after the tap's own
            return std::nullopt;
        }
    }
    // Calling an empty std::function would throw, hence the second test.
    if (screen != "level" || !runtime().hooks.autoplay) return std::nullopt;
    AutoAction a = runtime().hooks.autoplay();
    if (a.kind == AutoAction::Kind::Done) {
        rt::trace("autoplay done" + (a.why.empty() ? "" : " " + a.why));
        return 0;
    }
    if (a.kind == AutoAction::Kind::Wait) return std::nullopt;
    Ptr o = resolvePath(stage(), a.path);
    Rect b = o ? o->bounds() : Rect{};
    if (b.empty) {
        err_ << "autoplay: " << a.path << " resolves to nothing with bounds (" << a.why << ")\n";
        rt::trace("autoplay failed " + a.path);
        return failed();
    }
    const Point p = b.centre();
    switch (a.kind) {
        case AutoAction::Kind::Tap:
            trace("tap", a.path, p, a.why);
            pending_.push_back(tapInput(p));
            break;
        case AutoAction::Kind::Press:
            trace("press", a.path, p, a.why);
            // No Up follows, so the press holds until a later input releases it.
            pending_.push_back({{K::Move, p.x, p.y}, {K::Down, p.x, p.y}});
            break;
        case AutoAction::Kind::Move:
            trace("move", a.path, p, a.why);
            pending_.push_back({{K::Move, p.x, p.y}});
            break;
        case AutoAction::Kind::Rub:
            trace("rub", a.path, p, a.why);
            // A count of zero or less still gives one move. Each move is its own batch, so a count
            // of 20 fills 20 frames.
            for (int i = 0; i < std::max(1, a.count); ++i) {
                Point q = rubPoint(b, i);
                pending_.push_back({{K::Move, q.x, q.y}});
            }
            break;
        default: break;
    }
    return std::nullopt;
}

std::function<std::optional<int>(std::vector<PointerInput>&)> windowAutoplay(const Options& opts,
                                                                              std::ostream& out,
                                                                              std::ostream& err) {
    if (opts.trace)
        runtime().traceSink = [&out](std::uint64_t f, const std::string& line) { out << f << " " << line << "\n"; };
    struct State {
        Autoplayer player;
        std::string screen;
    };
    // Copies of the returned function share this one state, and so one play. Both streams are held
    // by reference and must outlive it.
    auto st = std::make_shared<State>(State{Autoplayer(opts.maxAutoplayFrames, err, nullptr), ""});
    return [st, &out](std::vector<PointerInput>& input) -> std::optional<int> {
        noteScreen(st->screen);
        Autoplayer::Step s = st->player.next();
        input = std::move(s.input);
        if (s.exitCode) out.flush();
        return s.exitCode;
    };
}

}  // namespace rt::headless
