/*
 * Gives the cat level's clips their common steps for frame scripts and drawing. Scripts reach the
 * level by walking up a fixed number of parents and skip their work when it is not there; the loop
 * helpers then decide from a count whether a clip repeats or ends.
 */
#include "levels/cat/CatKit.h"

#include "levels/cat/Step6_Vetwick.h"

namespace cat {

Step6_Vetwick* level(const rt::DisplayObject& c, int steps) {
    return dynamic_cast<Step6_Vetwick*>(c.ancestor(steps));
}

void withLevel(const rt::DisplayObject& c, int steps, const std::function<void(Step6_Vetwick&)>& fn) {
    if (Step6_Vetwick* lv = level(c, steps)) {
        // Held for the whole call, so the level stays alive even if a step in fn lets go of it
        // elsewhere.
        auto keep = lv->self();
        fn(*lv);
    }
}

rt::Clip* holder(const rt::DisplayObject& c) {
    rt::DisplayObject* p = c.parent();
    return p ? p->asClip() : nullptr;
}

void toBlank(rt::Clip* c) {
    if (!c) return;
    if (c->hasLabel("blank"))
        c->gotoAndStop("blank");
    else
        c->visible = false;
}

void testFirst(rt::Clip& c, int& count, int limit, const std::function<void()>& done) {
    if (count >= limit) {
        // Reset and stop come before done, which may start another clip that uses the same count.
        count = 0;
        c.stop();
        done();
    } else {
        ++count;
        c.gotoAndPlay(1);
    }
}

void talkLoop(rt::Clip& c, int steps, int limit, const std::function<void(Step6_Vetwick&)>& done) {
    Step6_Vetwick* lv = level(c, steps);
    if (!lv) {
        c.stop();
        return;
    }
    auto keep = lv->self();
    testFirst(c, lv->talkCount, limit, [&] { done(*lv); });
}

void raiseCount(int& count) { ++count; }

void testRaised(rt::Clip& c, int& count, int limit) {
    if (count >= limit)
        count = 0;  // plays on to the closing frame
    else
        c.gotoAndPlay("continuetalk");
}

namespace art {

rt::Look glyph(const std::string& g, double size, double x, double y) {
    return rt::Look::emoji(g, size, x, y);
}

rt::Look shadow(double w, double x, double y) { return rt::Look::ellipse(w, w * 0.22, 0x00000022, x, y); }

rt::Look plate(double size, rt::Colour rim) {
    return rt::Look::ellipse(size, size, 0xffffffaa).outline(rim, 2);
}

void badge(rt::ClipDef& d, int from, int to, const std::string& g, double x, double y) {
    d.looks.push_back({from, to, kit::badgeDisc(x, y, 38)});
    d.looks.push_back({from, to, kit::badge(g, x, y, 38)});
}

void talking(rt::ClipDef& d, int from, int to, const std::string& text, double x, double y) {
    for (int f = from; f <= to; ++f) {
        // Frames alternate in pairs: 2 and 3 are skipped, 4 and 5 shown, 6 and 7 skipped.
        if ((f / 2) % 2) continue;
        // The width follows the bytes of the text: "OK!" gives 14 * 3 + 24 = 66, just over the
        // floor of 64.
        d.looks.push_back({f, f, kit::balloon(std::max(64.0, 14.0 * text.size() + 24), 36, x, y)});
        d.looks.push_back({f, f, kit::balloonText(text, x, y - 2, 18)});
    }
}

}  // namespace art

rt::Factory sprite(std::vector<rt::Look> looks) {
    return [looks] {
        auto c = std::make_shared<rt::Clip>();
        c->looks = looks;
        c->mouseEnabled = c->mouseChildren = false;
        return rt::Ptr(c);
    };
}

}  // namespace cat
