/*
 * Finds the level or parent a clip acts on, counts the passes of talk loops and builds small looks
 * for the bunny clips; the count lives in the level, so talk clips share one counter.
 */
#include "levels/bunny/BunnyKit.h"

#include "levels/bunny/Step4_Vetwick.h"

namespace bn {

Step4_Vetwick* levelUp(const rt::DisplayObject& c, int steps) {
    return dynamic_cast<Step4_Vetwick*>(c.ancestor(steps));
}

bool talkLoopEnds(rt::Clip& c, Step4_Vetwick& lv) {
    // From 0, the first two calls raise the count to 1 and 2 and replay; the third finds 2, resets
    // it and ends.
    if (lv.talkCount >= 2) {
        lv.talkCount = 0;
        return true;
    }
    ++lv.talkCount;
    c.gotoAndPlay(1);
    return false;
}

rt::Clip* parentClip(const rt::Clip& c) {
    rt::DisplayObject* p = c.parent();
    return p ? p->asClip() : nullptr;
}

rt::Factory sprite(std::vector<rt::Look> looks) {
    return [looks] {
        auto b = rt::make<rt::HitBox>();
        b->looks = looks;
        b->mouseEnabled = b->mouseChildren = false;
        return rt::Ptr(b);
    };
}

namespace art {

rt::Look glyph(const std::string& g, double size, double x, double y) {
    return rt::Look::emoji(g, size, x, y);
}

rt::Look shadow(double w, double x, double y) {
    return rt::Look::ellipse(w, w * 0.22, 0x00000022, x, y);
}

rt::Look toolDisc(double size) {
    return rt::Look::ellipse(size, size, 0xffffffb0).outline(kit::kRim, 2);
}

}  // namespace art

}  // namespace bn
