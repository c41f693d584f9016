/*
 * Chooses what the automatic player does in the bird level. The table pairs hint names with a
 * gesture and the clip paths it works on. Inside the leg close-up, closeUpCue() instead reads the
 * level's flags, the carried proxy and the doctor's current picture, and gives the path to tap.
 * hook() joins that cue to the common player through Autoplay::withCues().
 */
#include "levels/bird/AutoplayBird.h"

#include <memory>
#include <string>

#include "core/Autoplay.h"
#include "core/Vetwick.h"
#include "levels/bird/Step5_Vetwick.h"

namespace {

using H = HintAction;

H row(std::string hint, H::Kind kind, std::string path, std::string target = "",
      std::string bubble = "", std::string proxy = "") {
    return H(std::move(hint), kind, std::move(path), std::move(target), 0, std::move(bubble),
             std::move(proxy));
}

// Drop rows leave the pick-up path empty and Pick rows leave the target empty, as each covers one
// half of a drag. `h_sscope` has two rows: a full drag, and a bare drop that names the proxy
// Dstethoscope.
const Autoplay::Table kTable("Step5_Vetwick", {
    row("h_charlie", H::PickDrop, "jack.jackhit", "hitfloor", "jhint"),
    row("h_sscope", H::PickDrop, "stethoscope", "charlie2.charliehit", "dhint"),
    row("h_sscope", H::Drop, "", "charlie2.charliehit", "", "Dstethoscope"),
    row("h_xray", H::PickDrop, "xray", "charlie2.charliehit", "dhint"),
    row("h_charlie1", H::PickDrop, "charlie2.charliehit", "jack.jackhit", "jhint"),
    row("h_charlie2", H::PickDrop, "jack.jackhit", "hitfloor", "jhint"),
    row("h_drop", H::Tap, "drop", "", "dhint"),
    row("h_chilli", H::PickDrop, "chilli", "jack.jackhit", "jhint"),
    row("h_jack", H::Pick, "charlie2.charliehit", "", "chint"),
    row("hand_charlie2", H::Pick, "charlie2.charliehit"),
    row("hand_jack", H::Drop, "", "jack.jackhit"),
    row("h_charlie3", H::PickDrop, "jack.jackhit", "hitfloor", "jhint"),
    row("h_dropper", H::PickDrop, "dropper", "drop", "dhint"),
    row("hand_dropping", H::Drop, "", "charlie2.charliehit"),
    row("h_charlieclick", H::Tap, "charlie2.charliehit", "", "dhint"),
    row("hand_leg", H::Drop, "", "legZoom.hitleg"),
    row("h_charlie4", H::PickDrop, "charlie2.charliehit", "jack.jackhit", "jhint"),
});

}  // namespace

namespace BirdAutoplay {

std::string closeUpCue(const Step5_Vetwick& lv) {
    if (Vetwick::levelup || Vetwick::Paused || lv.isClickable) return "";
    if (!lv.labelIs("legZoom", "activity")) return "";
    const std::string pic = lv.dPic();
    const std::string carried = lv.dragObject.name();
    if (carried == "Dcutter") {
        // Frame 1 is an uncut nail, so with nail1 on frame 2 and nail2 on frame 1 the answer is
        // "nail2". With no nail left on frame 1 there is nothing to tap.
        rt::Clip* zoom = lv.sceneClip("legZoom");
        for (const char* n : {"nail1", "nail2", "nail3", "nail4"})
            if (rt::Clip* nail = zoom ? zoom->child<rt::Clip>(n) : nullptr; nail && nail->currentFrame() == 1)
                return n;
        return "";
    }
    if (!carried.empty()) return "";  // the guide hand shows where the carried tool goes
    auto shows = [&](const char* path) {
        rt::Clip* c = lv.sceneClip(path);
        return c && c->visible && c->currentLabel() != "blank";
    };
    if (pic == "h_dettol" && shows("legZoom.dettol")) return "legZoom.dettol.dettol";
    // The picture alone is not enough: the tap waits until `hitcotton` takes the mouse, which
    // Dettolbottle_937::frame4() switches on once the bottle has finished.
    if (pic == "h_cotton" && lv.find("hitcotton") && lv.find("hitcotton")->mouseEnabled) return "hitcotton";
    if (pic == "h_nailcutter" && shows("legZoom.nailcutter")) return "legZoom.nailcutter";
    if (pic == "h_plaster") {
        // Frame 1 is the plaster still waiting. On frame 2 it is being dipped, so no second tap is
        // asked for.
        rt::Clip* p = lv.sceneClip("legZoom.plaster");
        return p && p->currentFrame() == 1 ? "legZoom.plaster" : "";
    }
    if (pic == "h_gauze" && shows("legZoom.gauzeband")) return "legZoom.gauzeband";
    if (pic == "h_cottonroll" && shows("legZoom.cottonroll")) return "legZoom.cottonroll";
    return "";
}

std::function<rt::AutoAction()> hook(Step5_Vetwick& level, std::function<rt::AutoAction()> common) {
    // The lambda keeps this bare pointer, so the returned hook must not be called after the level
    // is gone.
    Step5_Vetwick* lv = &level;
    return Autoplay::withCues(level, std::move(common), [lv] {
        rt::AutoAction a;
        std::string path = closeUpCue(*lv);
        if (path.empty()) return a;
        a.kind = rt::AutoAction::Kind::Tap;
        a.path = path;
        a.why = "close-up " + lv->dPic();
        return a;
    });
}

}  // namespace BirdAutoplay
