/*
 * Picks the next autoplay action for the cat level from two sources: a table that maps hint
 * pictures to actions, and ownCue for moments when neither bubble nor hand shows one. hook joins
 * ownCue to the common autoplay through Autoplay::withCues. ownCue only reads the level and
 * returns at the first case that fits, so the order of its cases is their priority.
 */
#include "levels/cat/AutoplayCat.h"

#include <memory>
#include <string>

#include "core/Autoplay.h"
#include "core/Vetwick.h"
#include "levels/cat/Step6_Vetwick.h"

namespace {

using H = HintAction;

// Pictures name the steps; where the bubble hides while a tool is carried, the guide hand's
// label finishes the step.
const Autoplay::Table kTable("Step6_Vetwick", {
    {"hand_jack", H::Tap, "jack.jackhit"},
    {"h_roxy", H::PickDrop, "jack.jackhit", "hitfloor", 0, "jhint"},
    {"h_sscope", H::PickDrop, "stethoscope", "roxy1.hitcat", 0, "dhint"},
    {"h_sscope", H::Drop, "", "roxy1.hitcat", 0, "", "Dstethoscope"},
    {"h_torch", H::Pick, "torch", "", 0, "dhint"},
    {"h_torchmoving", H::Rub, "roxyZoom.hitcat", "", 26, "dhint"},
    {"h_opener", H::PickDrop, "opener", "roxy1.hitcat", 0, "dhint"},
    {"h_rat", H::PickDrop, "rat", "roxy1.hitcat", 0, "dhint"},
    {"h_opener3", H::PickDrop, "opener", "dustbin.hitdustbin", 0, "dhint"},
    {"h_opener1", H::PickDrop, "opener1", "roxy1.hitcat", 0, "dhint"},
    {"h_camera", H::PickDrop, "camera", "roxy1.hitcat", 0, "dhint"},
    {"h_opener2", H::PickDrop, "roxy1", "hittable", 0, "dhint"},
    {"h_opener5", H::PickDrop, "opener1", "roxy1.hitcat", 0, "dhint"},
    {"hand_brushdrop", H::Drop, "", "roxyZoom.brush"},
    {"h_brushing", H::Rub, "roxyZoom.upperhit", "", 6, "dhint"},
    {"hand_zoom", H::Drop, "", "roxyZoom.hitcat"},
    {"h_opener6", H::PickDrop, "roxy1", "hittable", 0, "dhint"},
    {"h_roxy11", H::PickDrop, "roxy1", "jack.jackhit", 0, "jhint"},
});

// The action a cue without bubble or hand asks for; Wait when none stands.
rt::AutoAction ownCue(Step6_Vetwick& lv) {
    using K = rt::AutoAction::Kind;
    rt::AutoAction a;
    // The untouched action means Wait. The zoomAtActivity test guards the new tooth at the end as
    // well as the tools.
    if (Vetwick::levelup || Vetwick::Paused || !lv.zoomAtActivity()) return a;
    if (lv.dragObject) {
        // Upper jaw clean: the second jaw is next.
        rt::Clip* up = lv.sceneClip("roxyZoom.roxy1.teeth.upper");
        // The table's "h_brushing" covers the upper jaw; this takes over once that clip reaches
        // frame 6. At frame 5 the result is still Wait.
        if (lv.dragObject.name() == "Dbrush" && up && up->currentFrame() >= 6) {
            a.kind = K::Rub;
            a.path = "roxyZoom.lowerhit";
            a.count = 6;
            a.why = "cue second jaw";
        }
        // Whatever else is carried ends here, so no tap is proposed while something is in the
        // hand.
        return a;
    }
    // The glowing tool of the close-up.
    struct Tool {
        const char* holder;
        const char* tap;
    };
    static const Tool tools[] = {{"roxyZoom.pogo", "roxyZoom.pogo.paste1"},
                                 {"roxyZoom.brush", "roxyZoom.brush"},
                                 {"roxyZoom.jet", "roxyZoom.jet"},
                                 {"roxyZoom.sucker", "roxyZoom.sucker"},
                                 {"roxyZoom.cutter", "roxyZoom.cutter"}};
    for (const Tool& t : tools) {
        rt::Clip* c = lv.sceneClip(t.holder);
        // A tool glows when it has a filter and is not on "blank". The tap target is looked up
        // separately because for pogo it is the child paste1, not the holder.
        if (!c || c->filters.empty() || c->currentLabel() == "blank" || !lv.find(t.tap)) continue;
        a.kind = K::Tap;
        a.path = t.tap;
        a.why = std::string("cue glow ") + t.holder;
        return a;
    }
    // The new tooth, offered on the main stage.
    if (lv.picture() == "h_teeth" && lv.labelIs("teeth", "activity")) {
        a.kind = K::Tap;
        a.path = "teeth.hitteeth";
        a.why = "cue new tooth";
    }
    return a;
}

}  // namespace

namespace CatAutoplay {

std::function<rt::AutoAction()> hook(Step6_Vetwick& level, std::function<rt::AutoAction()> common) {
    // The returned function keeps this plain pointer, so the level must outlive it.
    Step6_Vetwick* lv = &level;
    return Autoplay::withCues(level, std::move(common), [lv] { return ownCue(*lv); });
}

}  // namespace CatAutoplay
