// The dog level's table of hint to action: the bubble's picture (or the guide hand's label,
// where the bubble is closed during a carry) names the step.
#include "core/Autoplay.h"

namespace {

using H = HintAction;

// Rows are looked up by the label a bubble or the guide hand shows, so a label must match what the
// scenes set, such as "h_clean1" or "h_bathingtowel" from the bath room. A label alone is not
// unique: "h_tommy2" appears under "dhint" with source "tommy1.tommyhit" and again under "lhint"
// with source "hitfloor", so the bubble name tells them apart. Where a carry spans two hints, a
// Pick row with no target ("h_belt") is followed by a "hand_" row with an empty source
// ("hand_tub"), which does the Drop. Dotted names are paths through named child clips.
const Autoplay::Table kTable("Step7_Vetwick", {
    // hall
    {"h_sscope", H::PickDrop, "stethoscope", "hitfloor", 0, "dhint", "Dstethoscope"},
    {"h_tommy2", H::PickDrop, "tommy1.tommyhit", "hittub", 0, "dhint"},
    // bath room
    {"h_tommy3", H::PickDrop, "hittommy1", "hitfloor", 0, "dhint"},
    {"h_belt", H::Pick, "tub.belt", "", 0, "dhint"},
    {"hand_tub", H::Drop, "", "tub.tommy3.thit"},
    {"h_shower", H::Tap, "tub.shower", "", 0, "dhint"},
    {"h_tap", H::Tap, "hittap", "", 0, "dhint"},
    {"h_towel", H::PickDrop, "tub.towel", "tub.tap.taphit", 0, "dhint"},
    {"hand_doc", H::Drop, "", "tub.doctor"},
    {"h_tap1", H::Tap, "hittap", "", 0, "dhint"},
    {"h_clean", H::PickDrop, "hittowel", "tub.tommy3.thit", 0, "dhint"},
    {"hand_bed", H::Drop, "", "tub.tommy3.thit"},
    {"h_btoy", H::PickDrop, "tub.food", "tub.tommy3.thit", 0, "lhint"},
    {"h_soap", H::Pick, "tub.shelf.soap", "", 0, "dhint"},
    {"h_soaprubbing", H::Rub, "tub.tommy3.thit", "", 20, "dhint"},
    {"h_shower1", H::Tap, "tub.shower", "", 0, "dhint"},
    {"h_conditioner", H::PickDrop, "hitconditioner", "tub.tommy3.condAct", 0, "dhint", "Dconditioner"},
    {"h_clean1", H::Rub, "tub.tommy3.condAct", "", 16, "dhint"},
    {"h_shower3", H::Tap, "tub.shower", "", 0, "dhint"},
    {"h_drain", H::Tap, "tub.hitdrain", "", 0, "dhint"},
    {"h_bathingtowel", H::PickDrop, "hitbtowel", "tub.tommy3.thit", 0, "dhint"},
    {"h_dryer", H::Pick, "tub.shelf.dryer", "", 0, "dhint"},
    {"h_dryermoving", H::Rub, "tub.tommy3.thit", "", 6, "dhint"},
    {"h_comb", H::PickDrop, "hitcomb", "tub.tommy3.thit", 0, "dhint"},
    {"h_lock", H::PickDrop, "hittap", "hitbelt", 0, "dhint"},
    {"hand_beltdrop", H::Drop, "", "hitbelt"},
    {"h_tommy2", H::PickDrop, "hitfloor", "tub.liam2.liamhit", 0, "lhint"},
});

}  // namespace
