// The bunny level's autoplay: which pointer action answers each picture the heroine's and
// the doctor's bubbles show, and the guide hand's one cue without a bubble (the filled
// dropper, whose bubble stays closed).
#include "core/Autoplay.h"

namespace {

using H = HintAction;

H row(std::string hint, H::Kind kind, std::string path, std::string target = "",
      std::string bubble = "", int count = 0, std::string proxy = "") {
    return H(std::move(hint), kind, std::move(path), std::move(target), count, std::move(bubble),
             std::move(proxy));
}

// In story order. The torch rubs across the zoomed face, whose middle band crosses both
// eyes, so one row fills the torch bar from both sides.
const Autoplay::Table kTable("Step4_Vetwick", {
    row("h_bunny4", H::PickDrop, "baby1.babyhit", "hitfloor", "hint"),
    row("h_sscope", H::PickDrop, "stethoscope", "hitfloor", "dhint", 0, "Dstethoscope"),
    row("h_torch", H::Pick, "torch", "", "dhint"),
    row("h_btorchmoving", H::Rub, "bunnyZoom.bunny1", "", "dhint", 48),
    row("h_cotton", H::PickDrop, "hitcotton", "water.hitwater", "dhint"),
    row("h_bunny11", H::Drop, "", "bunny.bunnyhit", "dhint"),
    row("h_edropper", H::PickDrop, "edropper", "eyedrop", "dhint"),
    row("h_dropperbunny", H::Drop, "", "bunny.bunnyhit"),
    row("h_bunny", H::PickDrop, "baby1.babyhit", "hitfloor", "hint"),
    row("h_carrot", H::PickDrop, "carrot", "bunny.bunnyhit", "hint"),
    row("h_dettol", H::Tap, "antiseptic", "", "dhint"),
    row("h_cotton1", H::PickDrop, "hitcotton", "bunny.bunnyhit", "dhint"),
    row("h_cream", H::PickDrop, "cream", "bunny.bunnyhit", "dhint"),
    row("h_bandage", H::PickDrop, "bandage", "bunny.bunnyhit", "dhint"),
    row("h_bandage", H::PickDrop, "bandage1", "bunny.bunnyhit", "dhint"),  // either serves
    row("h_injection", H::Tap, "injection", "", "dhint"),
    row("h_injection1", H::PickDrop, "hitInjection", "doctor.doctorhit", "dhint"),
    row("h_bunny2", H::PickDrop, "hitbunny", "baby1.babyhit", "hint"),
    row("h_bunny3", H::PickDrop, "baby1.babyhit", "hitfloor", "hint"),
    row("h_ball", H::PickDrop, "ball", "bunny.bunnyhit", "hint"),
    row("h_injection2", H::PickDrop, "doctor.doctorhit", "bunny.bunnyhit", "dhint"),
    row("h_bandage1", H::PickDrop, "bandage1", "bunny.bunnyhit", "dhint"),
    row("h_bandage1", H::PickDrop, "bandage", "bunny.bunnyhit", "dhint"),
    row("h_bunny1", H::PickDrop, "hitbunny", "baby1.babyhit", "hint"),
});

}  // namespace
