/*
 * Pairs each hint label with the tap, pick or drop that answers it, and adds taps for moments when
 * no label is showing. The table is constant data keyed by hint label, while ownCue reads the live
 * level afresh on each call and changes nothing in it. The hook joins the two sides by handing
 * ownCue's answer, wrapped as a tap, to Autoplay::withCues along with the common player.
 */
#include "levels/playground/AutoplayPlayground.h"

#include <memory>
#include <string>

#include "core/Autoplay.h"
#include "core/Vetwick.h"
#include "levels/playground/Step1_Vetwick.h"

namespace {

using H = HintAction;

// A Drop row leaves the path empty and names only its target, since the object is already in hand.
// A carry can thus span two rows: "h_slide" picks "pemmi1.babyhit", then "hand_slide" drops it on
// "hitPemmiSlide".
H row(std::string hint, H::Kind kind, std::string path, std::string target = "",
      std::string bubble = "") {
    H r;
    r.hint = std::move(hint);
    r.kind = kind;
    r.path = std::move(path);
    r.target = std::move(target);
    r.bubble = std::move(bubble);
    return r;
}

// Bubble pictures name the step; where the bubble hides during a carry, the guide hand's
// label finishes it.
const Autoplay::Table kTable("Step1_Vetwick", {
    row("h_seesaw", H::PickDrop, "liam1", "hitLiamSaw", "lhint"),
    row("hand_seesaw", H::Drop, "", "hitLiamSaw"),
    row("h_tommy", H::PickDrop, "tommy1", "hitTommySaw", "lhint"),
    row("h_bunny", H::PickDrop, "bunny1", "pemmi1.babyhit", "hint"),
    row("h_slide", H::Pick, "pemmi1.babyhit", "", "hint"),
    row("hand_slide", H::Drop, "", "hitPemmiSlide"),
    row("h_click1", H::Tap, "pemmi2.pemmihit", "", "hint"),
    row("h_pemmi", H::Pick, "pemmi2", "", "hint"),
    row("hand_pemmidrop", H::Drop, "", "hitfloor"),
    row("h_liam", H::Pick, "seesaw.liamhit", "", "lhint"),
    row("hand_liamdrop", H::Drop, "", "hitfloor1"),
    row("h_skipping", H::PickDrop, "skipping", "pemmi3.pemmihit", "hint"),
    row("h_click", H::Tap, "pemmi3", "", "hint"),
    row("h_friends", H::Pick, "hitFriends", "", "hint"),
    row("hand_merry", H::Drop, "", "merry"),
    row("h_swing", H::Pick, "roxy3.roxyhit", "", "rhint"),
    row("hand_swing", H::Drop, "", "hitswing"),
    row("hand_pickTommy", H::Pick, "tommy1"),
    row("hand_tommyDrop", H::Drop, "", "hitroxydrop"),
    row("h_ball", H::PickDrop, "ball", "bunny1", "bhint"),
    row("hand_roxyCharlie", H::Tap, "hitroxycharlie"),
    row("hand_pickFriends", H::Pick, "merry.merryhit"),
    row("hand_friendsdrop", H::Drop, "", "hitFriends"),
    row("h_bunny1", H::PickDrop, "bunny1", "pemmi3.pemmihit", "hint"),
    row("h_tommy1", H::PickDrop, "tommy3", "liam1.liamhit", "lhint"),
    row("h_roxy1", H::PickDrop, "roxy1.roxyhit", "hitroxydrop", "jhint"),
    row("hand_roxydrop", H::Drop, "", "hitroxydrop"),
    row("h_charlie1", H::PickDrop, "charlie1.charliehit", "jack1.jakehit", "jhint"),
    row("hand_car1", H::Tap, "hitcar"),
    row("h_friends1", H::Pick, "PLJ", "", "hint"),
    row("hand_car", H::Drop, "", "hitcar"),
    row("hand_car11", H::Tap, "hitcar"),
    row("pickthem", H::Pick, "pickthem"),
    row("dropthem", H::Drop, "", "dropthem"),
});

// The tap a cue without bubble or hand asks for, or "" when none stands.
std::string ownCue(Step1_Vetwick& lv) {
    // No cue may interrupt a carry, a finished level or a pause. Below this the first match wins,
    // and each lookup is tested for null before use.
    if (lv.dragObject || Vetwick::levelup || Vetwick::Paused) return "";
    rt::DisplayObject* merryhand = lv.find("merryhand");
    if (merryhand && merryhand->visible && lv.labelIs("merry", "Expnormalmerry")) return "hitmerry";
    rt::Clip* plus = lv.sceneClip("plussign");
    // Jake's yes starts this clip at frame 2, so the tap waits until it reaches frame 5 and
    // accepts the mouse.
    if (plus && plus->visible && plus->mouseEnabled && plus->currentFrame() == 5) return "plussign";
    rt::DisplayObject* door = lv.find("btnInShop");
    if (door && door->visible && !lv.isClickable) return "btnInShop";
    return "";
}

}  // namespace

namespace PlaygroundAutoplay {

// The lambda keeps a bare pointer to the level, so the level must outlive the returned function.
std::function<rt::AutoAction()> hook(Step1_Vetwick& level, std::function<rt::AutoAction()> common) {
    Step1_Vetwick* lv = &level;
    return Autoplay::withCues(level, std::move(common), [lv] {
        rt::AutoAction a;
        std::string path = ownCue(*lv);
        // With no cue, the action goes back with its defaults untouched.
        if (path.empty()) return a;
        a.kind = rt::AutoAction::Kind::Tap;
        a.path = path;
        a.why = "cue " + path;
        return a;
    });
}

}  // namespace PlaygroundAutoplay
