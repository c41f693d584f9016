// Tommy in the hall and in the bath room: his bath clip with its states, and the state
// clips that carry the bath on between the player's actions.
#include <string>

#include "core/SoundController_Vetwick.h"
#include "core/clips/ClipKit.h"
#include "levels/dog/DogClips.h"
#include "levels/dog/DogKit.h"
#include "levels/dog/DogLayout.h"
#include "levels/dog/Step7_Vetwick.h"

using S = SoundController_Vetwick;
using rt::Look;
using rt::Pose;
namespace L = dog::layout;

namespace {

// Size of the dog in the coat figure, on the hall table and on the bath clip's stills. Sharing one
// value keeps him from changing size when a still gives way to a moving clip.
constexpr double kTommySize = 120;
// Where Tommy plays at the curtain, from his place in the tub.
constexpr Pose kAtCurtain{L::kCurtainTommy.x - L::kTommy3.x, L::kCurtainTommy.y - L::kTommy3.y};

// The dog level three parents up (state clip, Tommy's bath clip, bath room, level).
Step7_Vetwick* dog3(const rt::DisplayObject& c) { return levelUp<Step7_Vetwick>(c, 3); }
// Sends Tommy's bath clip (the state clip's holder) to `label`.
void tommyTo(const rt::DisplayObject& c, const std::string& label) { dog::sendHolder(c, label); }
// Does nothing when the child is absent or is not a clip, so scripts can call it without a check
// of their own.
void childTo(rt::Clip& c, const char* name, int frame) {
    if (rt::Clip* k = c.child<rt::Clip>(name)) k->gotoAndStop(frame);
}
// A loop on talkCount tested before it is raised: true when the limit is reached (the
// count is then 0); otherwise the count goes up and the clip plays again from `from`.
bool loopDone(Step7_Vetwick& lv, rt::Clip& c, int limit, int from = 1) {
    // The limit counts replays, so a clip plays limit + 1 times: with 2, the passes end on counts
    // 0, 1 and 2, and the third returns true. talkCount belongs to the level and is shared by the
    // loops of many state clips, so it has to be 0 when a loop starts; a count left over would
    // shorten it. On false the clip has already been sent back to `from`, so a caller must not
    // stop it afterwards.
    if (lv.talkCount >= limit) {
        lv.talkCount = 0;
        return true;
    }
    ++lv.talkCount;
    c.gotoAndPlay(from);
    return false;
}

// Puts the coat figure on frames 1..to and turns it wet. The figure stops itself on its dry first
// frame, so the frame 1 script here has to move it to frame 2.
template <class T>
void body(rt::Def<T>& d, int to, Pose at = {}) {
    d.template child<DogTommyBody>("body", 1, to, at);
    d.script(1, [](T& c) { childTo(c, "body", 2); });
}
// A glyph bobbing over frames from..to.
template <class T>
void bob(rt::Def<T>& d, int from, int to, const std::string& glyph, double x, double y, double size = 30) {
    // Two frames at y, then two frames 8 higher: with from = 1, frames 1 and 2 sit at y, 3 and 4
    // at y - 8, 5 and 6 at y again.
    for (int f = from; f <= to; ++f)
        d.look(f, f, Look::emoji(glyph, size, x, y - ((f - from) % 4 < 2 ? 0 : 8)));
}

}  // namespace

// ============================================================================ coat layers

void DogTommyBody::define(rt::Def<DogTommyBody>& d) {
    // Frame 1 is the dry dog, frame 2 the same dog with drops. Both stop, so the coat changes only
    // when the clip holding it picks a frame.
    d.frames(2);
    d.look(Look::ellipse(100, 22, 0x00000022, 0, 52));
    d.look(Look::emoji("🐕", kTommySize, 0, 0));
    d.look(2, 2, Look::emoji("💧", 26, -38, -40));
    d.look(2, 2, Look::emoji("💧", 20, 40, -30));
    d.script(1, [](DogTommyBody& c) { c.stop(); });
    d.script(2, [](DogTommyBody& c) { c.stop(); });
}

void DogTommyWater::define(rt::Def<DogTommyWater>& d) {
    // Frame 1 draws nothing, so the splashes show only after the holder sends this layer to frame
    // 2.
    d.frames(2);
    d.look(2, 2, Look::emoji("💦", 34, -20, -56));
    d.look(2, 2, Look::emoji("💦", 30, 30, -50));
    d.script(1, [](DogTommyWater& c) { c.stop(); });
    d.script(2, [](DogTommyWater& c) { c.stop(); });
}

void DogSoapLayer::define(rt::Def<DogSoapLayer>& d) {
    d.frames(6);
    const double px[5] = {-40, 30, -10, 45, -50};
    const double py[5] = {-20, -28, 8, 10, 14};
    // Bubble i appears on frame i + 2 and stays to frame 6, so each step adds one: frame 1 is
    // bare, frame 4 has three, frame 6 all five. Only frame 1 has a stop script, so the later
    // frames hold only when entered with a stopping jump.
    for (int i = 0; i < 5; ++i) d.look(i + 2, 6, Look::emoji("🫧", 34, px[i], py[i]));
    d.script(1, [](DogSoapLayer& c) { c.stop(); });
}

// The foam starts bare and takes one of two coats by label. `mc` exists only on "soap" and `rinse`
// only on "clean", so the foam must be on the right label before either child is looked up.
void DogTommyFoam::define(rt::Def<DogTommyFoam>& d) {
    d.frames(3).label(1, "none").label(2, "soap").label(3, "clean");
    d.child<DogSoapLayer>("mc", 2, 2);
    d.child<Mc_BubbleApplycopydf_1203>("rinse", 3, 3);
    for (int f : {1, 2, 3}) d.script(f, [](DogTommyFoam& c) { c.stop(); });
}

void DogConditionerPatch::define(rt::Def<DogConditionerPatch>& d) {
    d.frames(7);
    // The patch grows and turns opaque step by step: frame 2 is 18 by 14 with alpha 0xff - 5 *
    // 0x20 = 0x5f, frame 7 is 43 by 34 with alpha 0xff. The amount taken off must stay below
    // 0x100, or it would borrow from the colour bytes above the alpha.
    for (int f = 2; f <= 7; ++f)
        d.look(f, f, Look::ellipse(8 + 5 * f, 6 + 4 * f, 0xfff3d6ff - (7 - f) * 0x20, 0, 0));
    d.script(1, [](DogConditionerPatch& c) { c.stop(); });
}

void DogSpreadMark::define(rt::Def<DogSpreadMark>& d) {
    d.frames(7).label(7, "end");
    // Frames 1 to 3 show the hand, 4 to 6 the sparkle. "end" draws nothing, so a finished mark
    // disappears from the row.
    for (int f = 1; f <= 6; ++f) {
        d.look(f, f, Look::ellipse(L::kMarkW, L::kMarkH, 0xffffff33).outline(0x2ecc40ff, 3));
        d.look(f, f, Look::emoji(f < 4 ? "👆" : "✨", 22, 0, 0));
    }
    d.script(1, [](DogSpreadMark& c) { c.stop(); });
}

void DogConditionerLayer::define(rt::Def<DogConditionerLayer>& d) {
    // Two stages on one clip: frame 1 holds the drops c1 to c4, "spreadConditioner" the marks s11
    // to s44. Neither set is placed on the other's frame, so a lookup by name has to match the
    // stage.
    d.frames(2).label(2, "spreadConditioner");
    for (int i = 0; i < 4; ++i)
        d.child<shampoodrop2_1211>("c" + std::to_string(i + 1), 1, 1, Pose{L::kSpotX[i], -6});
    const char* marks[4] = {"s11", "s22", "s33", "s44"};
    for (int i = 0; i < 4; ++i) d.child<DogSpreadMark>(marks[i], 2, 2, Pose{L::kMarkX[i], 0});
    // The spreading band: its middle half is the row of marks.
    d.look(2, 2, Look::hitArea(8 * L::kMarkW, 2.5 * L::kMarkH));
    // While the drops are being laid the layer takes no mouse, so it cannot catch input meant for
    // what lies beneath it. The script of the second frame only stops and leaves the mouse flags
    // as they are.
    d.script(1, [](DogConditionerLayer& c) {
        c.stop();
        c.mouseEnabled = c.mouseChildren = false;
    });
    d.script(2, [](DogConditionerLayer& c) { c.stop(); });
}

// Only the wet dog and his foam. The patches and the conditioner layer of this state are children
// of the bath clip itself, on the same frame, not of this pose.
void DogConditionerPose::define(rt::Def<DogConditionerPose>& d) {
    body(d, 1);
    d.child<DogTommyFoam>("foam", 1, 1);
}

// ============================================================================ hall

void DogTommyOnTable::define(rt::Def<DogTommyOnTable>& d) {
    // The hit box exists on frame 1 only, so "blank" removes the tap target together with the dog.
    d.frames(2).label(1, "normaldirty").label(2, "blank");
    d.look(1, 1, Look::ellipse(100, 22, 0x00000022, 0, 52));
    d.look(1, 1, Look::emoji("🐕", kTommySize));
    d.look(1, 1, Look::emoji("🟤", 18, -30, -6));
    d.look(1, 1, Look::emoji("🟤", 14, 24, 10));
    d.hit("tommyhit", 1, 1, Pose{0, 10}, 110, 100);
    d.script(1, [](DogTommyOnTable& c) { c.stop(); });
    d.script(2, [](DogTommyOnTable& c) { c.stop(); });
}

void Mc_Tommy2_1100::define(rt::Def<Mc_Tommy2_1100>& d) {
    d.frames(2).label(1, "blank").label(2, "normaldirty");
    d.look(2, 2, Look::emoji("🐕", 90, 0, -10));
    d.look(2, 2, Look::emoji("🟤", 14, -22, -14));
    d.look(2, 2, Look::emoji("🫧", 30, 40, 16));
    d.script(1, [](Mc_Tommy2_1100& c) {
        c.stop();
        c.mouseEnabled = c.mouseChildren = false;
    });
    d.script(2, [](Mc_Tommy2_1100& c) { c.stop(); });
}

// ============================================================================ bath clip

namespace {
// One row of the bath clip's timeline. `belt` is drawn for every row that sets it, but `badge`,
// `dirty` and `wet` matter only on a still: where there is a figure, the state's own clip draws
// the coat, and changing those fields does not change the picture.
struct TommyState {
    const char* label;
    rt::Factory figure;      // the state's clip, placed as `tommy` (null: a still)
    const char* badge;       // beside his head on a still
    bool dirty, belt, wet;
};
// Wraps a clip type in a factory that builds a new instance on each call, so the table itself
// holds no clips.
template <class C>
rt::Factory fig() {
    return [] { return rt::Ptr(std::make_shared<C>()); };
}
// Row order is frame order: the first row is frame 1. The bath clip's definition also uses two
// rows by number, "Drop conditioner" as 18 and "jump1" as 26, so adding, removing or moving a row
// above them means changing those numbers too. The first row has to stay "blank", because frame 1
// draws nothing and switches the mouse off.
const std::vector<TommyState>& tommyStates() {
    static const std::vector<TommyState> t = {
        {"blank", nullptr, "", false, false, false},
        {"Goto curtain", fig<Tommy_jumpnearcurtain_1188>(), "", true, false, false},
        {"Play to curtain", fig<Tommy_playcurtaincopy_1190>(), "", true, false, false},
        {"playcurtain", fig<Tommy_playcurtain_1191>(), "", true, false, false},
        {"normaldirty", nullptr, "", true, false, false},
        {"normalbelt", nullptr, "", true, true, false},
        {"bath", fig<Tommy_showerani_1244>(), "", true, true, false},
        {"shake", fig<Tommy_shek_1111>(), "", false, true, true},
        {"normal_water", nullptr, "", false, true, true},
        {"cleaneyes", fig<Tommy_dryingeye_1240>(), "", false, true, true},
        {"cleanears", fig<Tommy_dryingear_1241>(), "", false, true, true},
        {"barking", fig<Tommy_barkingbelt_1205>(), "", false, true, true},
        {"jump", fig<Tommy_jumpwithbelt_1207>(), "", false, true, true},
        {"bone licking", fig<Tommy_eatingfoodcopy_1227>(), "", false, true, true},
        {"Soap rubbing", fig<Tommy_soaprub_1196>(), "", false, true, true},
        {"soapremove", fig<Tommy_soaprubremove_1204>(), "", false, true, true},
        {"shake1", fig<Tommy_shek2ndttym_1187>(), "", false, true, true},
        {"Drop conditioner", fig<DogConditionerPose>(), "", false, true, true},
        {"cleaning", fig<Tommy_cleaning_1242>(), "", false, true, true},
        {"normalbelt1", nullptr, "", false, true, false},
        {"drying", nullptr, "💨", false, true, false},
        {"Leg licking", fig<Tommy_leglicking_1234>(), "", false, true, false},
        {"combing", fig<Tommy_normalcombing_1237>(), "", false, true, false},
        {"normal", nullptr, "✨", false, false, false},
        {"bathwater", fig<Tommy_normalbeltwater_1194>(), "", false, true, true},
        {"jump1", fig<Tommy_jump_396>(), "", false, true, true},  // its entry cuts the dryer
        {"jump2", fig<Tommy_jumpcopy6_1186>(), "", false, true, true},
    };
    return t;
}
}  // namespace

// Turns the table into a timeline with one frame per state. A row with a figure gets that clip as
// `tommy`; a row without one gets the dog drawn in place. Changing the label therefore swaps the
// running state clip for another, which is how the state clips hand over to one another. Only
// frame 1 has a stop script, so the other states must be entered with a jump that stops.
void Mc_Tommystep2A_1184::define(rt::Def<Mc_Tommystep2A_1184>& d) {
    const auto& states = tommyStates();
    const int n = static_cast<int>(states.size());
    d.frames(n);
    for (int f = 1; f <= n; ++f) {
        const TommyState& s = states[f - 1];
        d.label(f, s.label);
        if (s.figure) {
            // Placed on this one frame only, so the state has to be current before anything under
            // `tommy` can be found.
            d.place("tommy", s.figure, f, f);
        } else if (f > 1) {
            d.look(f, f, Look::ellipse(100, 22, 0x00000022, 0, 52));
            d.look(f, f, Look::emoji("🐕", kTommySize));
            if (s.dirty) {
                d.look(f, f, Look::emoji("🟤", 18, -30, -6));
                d.look(f, f, Look::emoji("🟤", 14, 24, 10));
            }
            if (s.wet) d.look(f, f, Look::emoji("💧", 24, -38, -40));
            if (*s.badge) d.look(f, f, Look::emoji(s.badge, 34, 64, -30));
        }
        if (s.belt) d.look(f, f, Look::emoji("🎗️", 30, 0, -18));
    }
    // One box over all states, so his tap area stays the same whatever a state clip draws. It
    // covers the blank frame too, which is why that frame's script has to switch the mouse off.
    d.hit("thit", 1, n, Pose{0, 10}, 130, 100);
    // Must equal the row number of that state. The patches mc1 to mc4 use the same x places as the
    // marks of the conditioner layer, so each mark lies over its own patch.
    const int cond = 18;  // "Drop conditioner"
    for (int i = 0; i < 4; ++i)
        d.child<DogConditionerPatch>("mc" + std::to_string(i + 1), cond, cond, Pose{L::kMarkX[i], 0});
    d.child<DogConditionerLayer>("condAct", cond, cond);
    d.script(1, [](Mc_Tommystep2A_1184& c) {
        c.stop();
        c.mouseEnabled = c.mouseChildren = false;
    });
    d.script(26, [](Mc_Tommystep2A_1184&) { stopIndex(S::SOUND_DRYER); });
}

// ============================================================================ state clips

void Tommy_jumpnearcurtain_1188::define(rt::Def<Tommy_jumpnearcurtain_1188>& d) {
    // He glides from his place in the tub, offset 0, to the curtain in 30 frames. Tub and water
    // are hidden on frame 1 and shown again on frame 30, so code that cuts this clip short has to
    // show them itself.
    d.frames(30);
    d.child<DogTommyBody>("body", 1, 30).tween(kAtCurtain);
    d.script(1, [](Tommy_jumpnearcurtain_1188& c) {
        // Without the level above, the clip only plays through and stops; its scripts then touch
        // nothing around it.
        if (!dog3(c)) return;
        if (rt::DisplayObject* tub = c.ancestor(2)) {
            if (auto b = tub->childByName("bathtub")) b->visible = false;
            if (auto w = tub->childByName("wateranim")) w->visible = false;
        }
    });
    // Two hops, each with its own sound: started on 7 and 23, cut on 12 and 27, so the first is
    // over before the second begins.
    for (int f : {7, 23})
        d.script(f, [](Tommy_jumpnearcurtain_1188& c) {
            if (auto* lv = dog3(c)) lv->playEffects("DogJump");
        });
    for (int f : {12, 27})
        d.script(f, [](Tommy_jumpnearcurtain_1188& c) {
            if (dog3(c)) stopIndex(S::SOUND_DOGJUMP);
        });
    d.script(30, [](Tommy_jumpnearcurtain_1188& c) {
        c.stop();
        // Changing Tommy's label takes this clip off its frame while its own script is still
        // running. The reference held here keeps it alive until the script returns, and the label
        // change comes last. The other scripts that send Tommy on follow the same pattern.
        auto keep = c.self();
        auto* lv = dog3(c);
        if (!lv) return;
        lv->playEffects("tommyexp");
        lv->sendToFrame("tub.curtain", 2);
        if (rt::DisplayObject* b = lv->find("tub.bathtub")) b->visible = true;
        if (rt::DisplayObject* w = lv->find("tub.wateranim")) w->visible = true;
        tommyTo(c, "Play to curtain");
    });
}

void Tommy_playcurtaincopy_1190::define(rt::Def<Tommy_playcurtaincopy_1190>& d) {
    d.frames(7);
    d.child<DogTommyBody>("body", 1, 7, kAtCurtain);
    bob(d, 1, 7, "❗", kAtCurtain.x + 40, kAtCurtain.y - 60);
    // Middle link of the curtain chain: "Goto curtain", "Play to curtain", "playcurtain". Liam is
    // set to look at Tommy before the last state starts, because that state sends Liam on to his
    // laugh on its frame 11.
    d.script(7, [](Tommy_playcurtaincopy_1190& c) {
        c.stop();
        auto keep = c.self();
        auto* lv = dog3(c);
        if (!lv) return;
        lv->sendTo("tub.liam2", "looktommy");
        tommyTo(c, "playcurtain");
    });
}

void Tommy_playcurtain_1191::define(rt::Def<Tommy_playcurtain_1191>& d) {
    d.frames(16);
    // Out and back in two spans: 14 left and 18 up by frame 8, home again by 16, so the last pose
    // meets the first when the clip loops. No script here stops it.
    d.child<DogTommyBody>("body", 1, 8, kAtCurtain).tween(Pose{kAtCurtain.x - 14, kAtCurtain.y - 18});
    d.child<DogTommyBody>("body", 9, 16, Pose{kAtCurtain.x - 14, kAtCurtain.y - 18}).tween(kAtCurtain);
    bob(d, 1, 16, "🎾", kAtCurtain.x - 50, kAtCurtain.y - 50, 26);
    // Runs on every loop, so laughCount has to be 0 when the state starts: the first pass raises
    // it to 1 and hands over, later passes find 2, 3 and so on and leave at once. The bath room's
    // doctor and Liam become the current pair before Tommy and the floor can be clicked.
    d.script(11, [](Tommy_playcurtain_1191& c) {
        auto* lv = dog3(c);
        if (!lv) return;
        ++lv->laughCount;
        if (lv->laughCount != 1) return;  // only the first pass hands over; he plays on
        lv->playEffects("LiamLaugh");
        lv->sendTo("tub.liam2", "laugh_jump");
        lv->setCurrentDoc("tub.doctor");
        lv->setCurrentFriend("tub.liam2");
        lv->setClickable("hittommy1", true);
        lv->setClickable("hitfloor", true);
    });
}

void Tommy_showerani_1244::define(rt::Def<Tommy_showerani_1244>& d) {
    d.frames(11);
    body(d, 11);
    for (int f = 1; f <= 11; ++f) d.look(f, f, Look::emoji("💧", 22, -30 + 6 * f, -90 + 7 * f));
    // Limit 2 means three passes of 11 frames, 33 in all, before afterBath is called. This script
    // names no next state for Tommy itself.
    d.script(11, [](Tommy_showerani_1244& c) {
        auto* lv = dog3(c);
        if (!lv) return;
        if (!loopDone(*lv, c, 2)) return;
        c.stop();
        auto keep = c.self();
        lv->afterBath();
    });
}

// Plays its 21 frames once, without talkCount, and ends in the same afterBath as the shower clip,
// so a change to that method affects both states.
void Tommy_normalbeltwater_1194::define(rt::Def<Tommy_normalbeltwater_1194>& d) {
    d.frames(21);
    d.child<DogTommyBody>("body", 1, 21);
    d.child<DogTommyWater>("water", 1, 21);
    d.script(1, [](Tommy_normalbeltwater_1194& c) { childTo(c, "water", 2); });
    d.script(21, [](Tommy_normalbeltwater_1194& c) {
        c.stop();
        auto keep = c.self();
        if (auto* lv = dog3(c)) lv->afterBath();
    });
}

namespace {
// Both shakes share these frames: the body stands 8 to the left on frames 1 and 2 and 8 to the
// right on 3 to 5. Each side is a separate placement that starts dry, so the wet frame has to be
// set on 1 and again on 3.
template <class T>
void shakeLooks(rt::Def<T>& d) {
    d.frames(5);
    d.template child<DogTommyBody>("body", 1, 2, Pose{-8, 0});
    d.template child<DogTommyBody>("body", 3, 5, Pose{8, 0});
    d.script(1, [](T& c) { childTo(c, "body", 2); });
    d.script(3, [](T& c) { childTo(c, "body", 2); });
    for (int f = 1; f <= 5; ++f) {
        d.look(f, f, Look::emoji("💦", 28, -66 + 4 * f, -30 - 4 * f));
        d.look(f, f, Look::emoji("💦", 28, 66 - 4 * f, -26 - 4 * f));
    }
}
}  // namespace

void Tommy_shek_1111::define(rt::Def<Tommy_shek_1111>& d) {
    shakeLooks(d);
    // Limit 1 gives two passes, then the tap stage opens. The old hint is reset before h_tap is
    // asked for, and talkCount is already back at 0 for the next loop.
    d.script(5, [](Tommy_shek_1111& c) {
        auto* lv = dog3(c);
        if (!lv || !loopDone(*lv, c, 1)) return;
        c.stop();
        auto keep = c.self();
        stopIndex(S::SOUND_TOMMYSHAKE);
        lv->docresponseTime = 0;
        lv->resetDHint();
        lv->setClickable("hittap", true);
        lv->showDHint("h_tap");
        tommyTo(c, "normal_water");
    });
}

// The same movement for a later stage: it closes the floor and the shower and opens the
// conditioner. Both shakes end on the "normal_water" still, which other state clips return to as
// well, so that label does not tell how far the bath has gone; the hint and the clickable names
// do.
void Tommy_shek2ndttym_1187::define(rt::Def<Tommy_shek2ndttym_1187>& d) {
    shakeLooks(d);
    d.script(5, [](Tommy_shek2ndttym_1187& c) {
        auto* lv = dog3(c);
        if (!lv || !loopDone(*lv, c, 1)) return;
        c.stop();
        auto keep = c.self();
        stopIndex(S::SOUND_TOMMYSHAKE);
        lv->setClickable("hitfloor", false);
        lv->setClickable("tub.shower", false);
        lv->resetDHint();
        lv->showDHint("h_conditioner");
        lv->setClickable("hitconditioner", true);
        tommyTo(c, "normal_water");
    });
}

void Tommy_dryingeye_1240::define(rt::Def<Tommy_dryingeye_1240>& d) {
    // Three parts: frames 1 to 5 and 6 to 11 play three times each, then 12 to 24 once, so 15 + 18
    // + 13 = 46 frames in all. "anim2" marks where the second loop restarts and must stay on the
    // frame after the first loop's test.
    d.frames(24).label(6, "anim2");
    body(d, 24);
    // The towel wipes one eye, then the other.
    for (int f = 1; f <= 24; ++f) {
        // The towel moves right from -21 to -9 for the first eye, starts again at 24 and moves
        // left to 9 for the second, then rests at 0 from frame 12.
        double x = f <= 5 ? -24 + 3 * f : f <= 11 ? 24 - 3 * (f - 6) : 0;
        d.look(f, f, Look::rect(46, 30, 0xf7c6d9ff, 8, x, -30 + (f % 2) * 4).outline(0xe58fb0ff, 2));
    }
    // While passes remain, loopDone starts the clip again after this stop; after the last one,
    // play() lets it run into the next part. talkCount is 0 again by then, as the second loop
    // needs.
    d.script(5, [](Tommy_dryingeye_1240& c) {
        c.stop();
        auto* lv = dog3(c);
        if (lv && loopDone(*lv, c, 2)) c.play();
    });
    d.script(11, [](Tommy_dryingeye_1240& c) {
        c.stop();
        auto* lv = dog3(c);
        if (lv && loopDone(*lv, c, 2, c.def().frameOf("anim2"))) c.play();
    });
    // No next state is set here: Tommy stays stopped on "cleaneyes" while the wet towel is
    // attached and the doctor's picture changes to the ears. The ear wiping has to be started from
    // outside this clip.
    d.script(24, [](Tommy_dryingeye_1240& c) {
        c.stop();
        auto keep = c.self();
        auto* lv = dog3(c);
        if (!lv) return;
        lv->sendTo("tub.doctor", "lookroxy");
        lv->sendTo("tub.liam2", "looktommy");
        lv->attachWettowel();
        lv->setHintPicture(Bubble::dhint, "h_cleanears");
    });
}

void Tommy_dryingear_1241::define(rt::Def<Tommy_dryingear_1241>& d) {
    d.frames(24);
    body(d, 24);
    for (int f = 1; f <= 24; ++f)
        d.look(f, f, Look::rect(46, 30, 0xf7c6d9ff, 8, -44 + (f % 4) * 3, -44).outline(0xe58fb0ff, 2));
    // A single pass. From here the clips carry on by themselves: "cleanears" leads to "barking",
    // that to "jump", and the jump to Liam's "dailog1".
    d.script(24, [](Tommy_dryingear_1241& c) {
        c.stop();
        auto keep = c.self();
        if (dog3(c)) tommyTo(c, "barking");
    });
}

void Tommy_barkingbelt_1205::define(rt::Def<Tommy_barkingbelt_1205>& d) {
    d.frames(18);
    d.child<DogTommyBody>("body", 1, 18);
    d.look(7, 14, kit::balloon(96, 40, 50, -74));
    d.look(7, 14, kit::balloonText("Woof!", 50, -75, 20));
    d.script(7, [](Tommy_barkingbelt_1205& c) {
        if (auto* lv = dog3(c)) lv->playEffects("Barking");
    });
    // The bark is cut at the end of each pass, before the loop test, so frame 7 of the next pass
    // starts it afresh. After three passes he goes on to "jump".
    d.script(18, [](Tommy_barkingbelt_1205& c) {
        auto* lv = dog3(c);
        if (!lv) return;
        stopIndex(S::SOUND_BARKING);
        if (!loopDone(*lv, c, 2)) return;
        auto keep = c.self();
        tommyTo(c, "jump");
    });
}

namespace {
template <class T>
void jumpLooks(rt::Def<T>& d, int frames) {
    d.frames(frames);
    // The first half rises 60, the second comes back down. Integer division gives an odd length
    // the longer fall: 13 frames make 6 up and 7 down, 14 make 7 and 7.
    int half = frames / 2;
    d.template child<DogTommyBody>("body", 1, half, Pose{0, 0}).tween(Pose{0, -60});
    d.template child<DogTommyBody>("body", half + 1, frames, Pose{0, -60}).tween(Pose{0, 0});
}
// "jump1" and "jump2" differ only in length. After three passes Liam is sent to "dailog1" and
// Tommy stays stopped on the last frame; unlike the splash jump, no new state is set for him.
template <class T>
void twinJump(rt::Def<T>& d, int loopFrame) {
    jumpLooks(d, loopFrame);
    d.script(1, [](T& c) { childTo(c, "body", 2); });
    d.script(loopFrame, [](T& c) {
        auto* lv = dog3(c);
        if (!lv || !loopDone(*lv, c, 2)) return;
        c.stop();
        auto keep = c.self();
        lv->sendTo("tub.liam2", "dailog1");
    });
}
}  // namespace

void Tommy_jumpwithbelt_1207::define(rt::Def<Tommy_jumpwithbelt_1207>& d) {
    jumpLooks(d, 12);
    // Runs on each of the three passes, so every landing restarts the splash clip from its second
    // frame. Frame 12 cuts the sound before the next jump.
    d.script(10, [](Tommy_jumpwithbelt_1207& c) {
        auto* lv = dog3(c);
        if (!lv) return;
        lv->playEffects("splash");
        if (rt::Clip* s = lv->sceneClip("tub.splash")) s->gotoAndPlay(2);
    });
    d.script(12, [](Tommy_jumpwithbelt_1207& c) {
        auto* lv = dog3(c);
        if (!lv) return;
        stopIndex(S::SOUND_SPLASH);
        if (!loopDone(*lv, c, 2)) return;
        c.stop();
        auto keep = c.self();
        lv->sendTo("tub.liam2", "dailog1");
        tommyTo(c, "normal_water");
    });
}

void Tommy_jump_396::define(rt::Def<Tommy_jump_396>& d) { twinJump(d, 13); }
void Tommy_jumpcopy6_1186::define(rt::Def<Tommy_jumpcopy6_1186>& d) { twinJump(d, 14); }

void Tommy_eatingfoodcopy_1227::define(rt::Def<Tommy_eatingfoodcopy_1227>& d) {
    d.frames(11);
    body(d, 11);
    for (int f = 1; f <= 11; ++f) d.look(f, f, Look::emoji("🦴", 40, 34, 30 - (f % 3) * 4));
    bob(d, 1, 11, "👅", 10, 10, 22);
    d.script(3, [](Tommy_eatingfoodcopy_1227& c) {
        if (auto* lv = dog3(c)) lv->playEffects("BoneLick");
    });
    d.script(7, [](Tommy_eatingfoodcopy_1227& c) {
        if (dog3(c)) stopIndex(S::SOUND_BONELICK);
    });
    // Limit 3 gives four passes, 44 frames. The bone stage is closed before he returns to the
    // still: `hittommy` and `hittub` stop being clickable and the doctor asks for soap.
    d.script(11, [](Tommy_eatingfoodcopy_1227& c) {
        auto* lv = dog3(c);
        if (!lv || !loopDone(*lv, c, 3)) return;
        c.stop();
        auto keep = c.self();
        lv->showDHint("h_soap");
        lv->setClickable("hittommy", false);
        lv->setClickable("hittub", false);
        lv->sendTo("tub.doctor", "normal");
        lv->sendTo("tub.liam2", "normal");
        tommyTo(c, "normal_water");
    });
}

// A single pose with no steps of its own. The foam starts on "none" and nothing in this clip moves
// it, so the progress of the rubbing has to be set on the foam from outside.
void Tommy_soaprub_1196::define(rt::Def<Tommy_soaprub_1196>& d) {
    body(d, 1);
    d.child<DogTommyFoam>("foam", 1, 1);
}

void Tommy_soaprubremove_1204::define(rt::Def<Tommy_soaprubremove_1204>& d) {
    d.child<DogTommyBody>("body", 1, 1);
    d.child<DogTommyWater>("water", 1, 1);
    d.child<DogTommyFoam>("foam", 1, 1);
    // Body and water both start on a frame without drops, so both are sent to their second. The
    // foam is left alone and starts bare.
    d.script(1, [](Tommy_soaprubremove_1204& c) {
        childTo(c, "body", 2);
        childTo(c, "water", 2);
    });
}

void Tommy_cleaning_1242::define(rt::Def<Tommy_cleaning_1242>& d) {
    d.frames(11);
    body(d, 11);
    for (int f = 1; f <= 11; ++f)
        d.look(f, f, Look::rect(110, 40, 0xa8d8f0ff, 12, -20 + (f % 4) * 12, -6).outline(0x5aa9d6ff, 2));
    // Three rubs, then the towel prop goes back to its first frame and Tommy lands on
    // "normalbelt1", the belted still without drops, which fits the dryer the hint now asks for.
    d.script(11, [](Tommy_cleaning_1242& c) {
        c.stop();
        auto* lv = dog3(c);
        if (!lv || !loopDone(*lv, c, 2)) return;
        auto keep = c.self();
        lv->sendTo("tub.liam2", "normal");
        lv->sendTo("tub.doctor", "normal");
        lv->showDHint("h_dryer");
        lv->sendToFrame("tub.btowel", 1);
        tommyTo(c, "normalbelt1");
    });
}

void Tommy_leglicking_1234::define(rt::Def<Tommy_leglicking_1234>& d) {
    d.frames(14);
    d.child<DogTommyBody>("body", 1, 14);
    bob(d, 1, 14, "👅", 30, 30, 24);
    d.script(3, [](Tommy_leglicking_1234& c) {
        if (auto* lv = dog3(c)) lv->playEffects("BoneLick");
    });
    d.script(8, [](Tommy_leglicking_1234& c) {
        if (dog3(c)) stopIndex(S::SOUND_BONELICK);
    });
    // The looping passes turn back here, so frames 11 to 14 are reached only once the fourth pass
    // has handed over to Liam. Testing for more than 2 before raising the count equals a limit of
    // 3 in loopDone.
    d.script(10, [](Tommy_leglicking_1234& c) {
        auto* lv = dog3(c);
        if (!lv) return;
        if (lv->talkCount > 2) {  // more than 2: four passes; he licks on afterwards
            lv->talkCount = 0;
            stopIndex(S::SOUND_BONELICK);
            lv->sendTo("tub.liam2", "sayno");
            lv->sendTo("tub.doctor", "normal");
        } else {
            ++lv->talkCount;
            c.gotoAndPlay(1);
        }
    });
}

void Tommy_normalcombing_1237::define(rt::Def<Tommy_normalcombing_1237>& d) {
    d.frames(11);
    d.child<DogTommyBody>("body", 1, 11);
    d.child<dfdfjhndfodjg_1238>("strokes", 1, 11);
    // One pass, no count. He returns to "normalbelt1", the same still as after the towel, so the
    // picture alone does not show that he is combed; the h_lock hint and the open `hittap` mark
    // the new stage.
    d.script(11, [](Tommy_normalcombing_1237& c) {
        c.stop();
        auto keep = c.self();
        auto* lv = dog3(c);
        if (!lv) return;
        stopIndex(S::SOUND_COMB);
        lv->setClickable("hittap", true);
        lv->showDHint("h_lock");
        lv->sendToFrame("tub.shelf.comb", 1);
        lv->sendTo("tub.doctor", "normal");
        lv->sendTo("tub.liam2", "normal");
        tommyTo(c, "normalbelt1");
    });
}
