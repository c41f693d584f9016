/*
 * Fills clip definitions with per-frame scripts, looks and placements, and gives the scripts a way
 * back to the level. The builders run while a clip is being defined; the lambdas they store run
 * later, when the playhead reaches their frame. Each script is assigned by frame number, so a
 * second call covering the same frame replaces the script set there before. Calls into the level
 * go through withLevel, which does nothing when the parent chain does not lead to one.
 */
#include "levels/playground/PlaygroundKit.h"

#include "levels/playground/Step1_Vetwick.h"

namespace pg {

Step1_Vetwick* levelUp(const rt::Clip& c, int steps) { return c.up<Step1_Vetwick>(steps); }

bool withLevel(const rt::Clip& c, int steps, const std::function<void(Step1_Vetwick&)>& fn) {
    Step1_Vetwick* lv = levelUp(c, steps);
    if (!lv) return false;
    fn(*lv);
    return true;
}

void stateFrames(rt::ClipDef& d, const std::vector<int>& voices,
                 std::initializer_list<StateRow> rows) {
    for (const StateRow& r : rows) {
        for (int f = r.from; f <= r.to; ++f) {
            // The voices and the row are captured by copy, because the row list no longer exists
            // when the script finally runs.
            d.scripts[f] = [voices, r](rt::Clip& c) {
                if (r.deaf) c.mouseChildren = false;
                stateFrame(c, voices, r.keep, r.stops);
                if (r.also) r.also(c);
            };
        }
    }
}

void stopFrames(rt::ClipDef& d, int from, int to) {
    for (int f = from; f <= to; ++f) d.scripts[f] = [](rt::Clip& c) { c.stop(); };
}

void talkTest(rt::Clip& c, Step1_Vetwick& lv, int limit, int talkSound) {
    // With a limit of 3, counts 1 and 2 jump back to the label and count 3 ends the talk. The
    // reset lets the next dialog on the same counter start from 0.
    if (lv.talkCount >= limit) {
        cut(talkSound);
        lv.talkCount = 0;
        return;  // plays on to the end frame
    }
    c.gotoAndPlay("continuetalk");
}

void pictureFrames(rt::ClipDef& d, const std::vector<Picture>& pictures) {
    // The list's size sets the clip's length: three pictures give frames 1 to 3, and an empty list
    // gives no frames and no stop scripts.
    d.frames = static_cast<int>(pictures.size());
    int f = 1;
    for (const Picture& p : pictures) {
        d.labels.emplace_back(f, p.label);
        for (const rt::Look& l : p.looks) d.looks.push_back({f, f, l});
        ++f;
    }
    stopFrames(d, 1, d.frames);
}

namespace {
// The bubble's own drawing: a rounded cloud with two dots trailing down to the speaker.
void bubbleLooks(rt::ClipDef& d, int frame, double w, double h) {
    // The dots hang from the cloud's lower edge, so they follow its height: at h = 88 their
    // centres lie at y 53 and 66, at h = 56 at 37 and 50.
    d.looks.push_back({frame, frame, rt::Look::rect(w, h, 0xffffffff, 18).outline(0x3a6ea5ff, 3)});
    d.looks.push_back({frame, frame, rt::Look::ellipse(16, 12, 0xffffffff, -6, h / 2 + 9)
                                         .outline(0x3a6ea5ff, 2)});
    d.looks.push_back({frame, frame, rt::Look::ellipse(10, 8, 0xffffffff, -2, h / 2 + 22)
                                         .outline(0x3a6ea5ff, 2)});
}
}  // namespace

void bubbleFrames(rt::ClipDef& d, rt::Factory picture,
                  std::function<void(Step1_Vetwick&)> act) {
    d.frames = 3;
    d.labels.emplace_back(1, "idle");
    d.labels.emplace_back(3, "end");
    bubbleLooks(d, 2, 70, 56);
    bubbleLooks(d, 3, 110, 88);
    rt::Placement p;
    p.name = "hint";
    p.make = std::move(picture);
    p.from = 1;
    p.to = 3;
    d.placements.push_back(std::move(p));
    // Only visibility and scale change here, so a picture chosen while the bubble is closed is
    // still the one shown when it opens.
    auto showPicture = [](rt::Clip& c, bool on, double scale) {
        if (auto* pic = c.child<rt::DisplayObject>("hint")) {
            pic->visible = on;
            pic->scaleX = pic->scaleY = scale;
        }
    };
    d.scripts[1] = [showPicture](rt::Clip& c) {
        c.stop();
        showPicture(c, false, 1);
    };
    d.scripts[2] = [showPicture](rt::Clip& c) { showPicture(c, true, 0.6); };
    d.scripts[3] = [showPicture, act](rt::Clip& c) {
        c.stop();
        showPicture(c, true, 1);
        withLevel(c, 1, act);
    };
}

namespace art {

rt::Look glyph(const std::string& g, double size, double x, double y) {
    return rt::Look::emoji(g, size, x, y);
}

rt::Look badge(const std::string& g, double x, double y, double size) {
    return rt::Look::emoji(g, size, x, y);
}

rt::Look speech(double x, double y) { return rt::Look::emoji(kTalk, 40, x, y); }

rt::Look shadow(double w, double x, double y) {
    return rt::Look::ellipse(w, w * 0.22, 0x2e5d1f55, x, y);
}

void talking(rt::ClipDef& d, int from, int to, double x, double y) {
    // From frame 10 to 17 the sign shows on 10, 11, 14 and 15.
    for (int f = from; f <= to; ++f)
        if ((f - from) % 4 < 2) d.looks.push_back({f, f, speech(x, y)});
}

rt::Factory sprite(std::vector<rt::Look> looks) {
    // Each call builds a new object from the factory's own copy of the looks, so placements never
    // share one.
    return [looks] {
        auto b = rt::make<rt::HitBox>();
        b->looks = looks;
        b->mouseEnabled = false;
        b->mouseChildren = false;
        return rt::Ptr(b);
    };
}

}  // namespace art
}  // namespace pg
