// Liam's state clip and his story clips, the hall doctor's talk and walk, and the two
// bubbles of this level.
#include <string>

#include "core/SoundController_Vetwick.h"
#include "core/clips/CharacterClips.h"
#include "core/clips/ClipKit.h"
#include "core/clips/LevelKit.h"
#include "levels/dog/DogClips.h"
#include "levels/dog/DogKit.h"
#include "levels/dog/Step7_Vetwick.h"

using S = SoundController_Vetwick;
using rt::Look;
using rt::Pose;
using dog::dogUp;
using dog::sendHolder;

namespace {

// A speech balloon over Liam's head for frames from..to.
template <class T>
void say(rt::Def<T>& d, int from, int to, const std::string& text, double w = 150) {
    // Offsets are from the middle of the clip, with y growing downwards, so the balloon floats 112
    // above it. The text sits one unit higher than the balloon. Only the width varies; longer
    // lines need a larger `w`.
    d.look(from, to, kit::balloon(w, 40, 0, -112));
    d.look(from, to, kit::balloonText(text, 0, -113, 19));
}

// A glyph that bobs over frames from..to, beside the head.
template <class T>
void bob(rt::Def<T>& d, int from, int to, const std::string& glyph, double x, double y, double size = 30) {
    // Each frame gets its own look, in a cycle of four: two frames at `y`, then two frames 6
    // higher. With `from` 3, frames 3 and 4 are at rest, 5 and 6 are raised, and 7 is back down.
    for (int f = from; f <= to; ++f)
        d.look(f, f, Look::emoji(glyph, size, x, y - ((f - from) % 4 < 2 ? 0 : 6)));
}

// Which of Liam's three voices may go on sounding in a state; `None` spares none of them.
enum Keep { None, Laugh, Tense, Sob };
// One row per state. An empty `badge` draws no disc, and `body` false leaves out both the boy and
// his shadow.
struct LiamFrame {
    const char* label;
    Keep keep;
    const char* badge;
    bool body;
};

// Frame n is kLiam[n - 1]. The laughs keep the laugh loop, "normal" cuts everything.
const LiamFrame kLiam[30] = {
    {"normal", None, "", true},          {"laugh", Laugh, "😄", true},
    {"laugh_jump", Laugh, "😆", true},   {"happy", Laugh, "🥰", true},
    {"tense", Tense, "😟", true},        {"sobbing", Sob, "😢", true},
    {"looktommy", None, "👀", true},     {"lookdoc1", None, "👀", true},
    {"ok doc", None, "", true},          {"blank", None, "", false},
    {"look at tommy", None, "👀", true}, {"dailog1", None, "", true},
    {"Thinking", None, "", true},        {"chutki", None, "", true},
    {"worried", Tense, "😟", true},      {"crying", Sob, "😭", true},
    {"sayno", None, "", true},           {"thanku", None, "", true},
    {"giggle", Laugh, "😄", true},       {"cheer", Laugh, "🙌", true},
    {"Near tub", None, "", false},       {"lookdoc", None, "👀", true},
    {"laugh2", Laugh, "😂", true},       {"withtommy", None, "🐶", true},
    {"wave", None, "👋", true},          {"point", None, "👉", true},
    {"sit", None, "", true},             {"idle", None, "", true},
    {"laugh3", Laugh, "😁", true},       {"bye", None, "👋", true},
};

// Runs on entering each state. The frame number picks the row, so `kLiam` must have a row for
// every frame. On frame 5, "tense", row 4 gives `Tense`: the laugh and the sob are cut and the
// tense voice goes on.
void liamFrame(rt::Clip& c) {
    c.stop();
    // Stays -1 for a `None` row, which matches none of the voices, so all three are cut.
    int keep = -1;
    switch (kLiam[c.currentFrame() - 1].keep) {
        case Laugh: keep = S::SOUND_LIAMLAUGH; break;
        case Tense: keep = S::SOUND_LIAMTENSE; break;
        case Sob: keep = S::SOUND_LIAMSOB; break;
        case None: break;
    }
    cutVoices({S::SOUND_LIAMLAUGH, S::SOUND_LIAMTENSE, S::SOUND_LIAMSOB}, keep);
}

Look liamBody(double x = 0, double y = 0) { return Look::emoji("👦", 112, x, y - 8); }

}  // namespace

// ============================================================================ Liam

void Mc_Liamstand3_4hospital_1121::define(rt::Def<Mc_Liamstand3_4hospital_1121>& d) {
    // The table gives the labels, but the children below are tied to frame numbers by hand. Moving
    // a row in `kLiam` means moving its child as well, or a dialog would play in the wrong state.
    d.frames(30);
    for (int f = 1; f <= 30; ++f) {
        const LiamFrame& fr = kLiam[f - 1];
        d.label(f, fr.label);
        // False for "blank" and for "Near tub". In the latter the `walk` child draws its own boy
        // and shadow, so drawing them here too would show him twice.
        if (fr.body) {
            d.look(f, f, Look::ellipse(84, 20, 0x00000022, 0, 58));
            d.look(f, f, liamBody());
        }
        // Tests the first character, so an empty string counts as no badge.
        if (*fr.badge) {
            d.look(f, f, kit::badgeDisc(44, -58, 40));
            d.look(f, f, kit::badge(fr.badge, 44, -58, 40));
        }
        d.script(f, [](Mc_Liamstand3_4hospital_1121& c) { liamFrame(c); });
    }
    // The area is split in two to leave out frame 10, "blank", where there is no Liam to press.
    d.hit("liamhit", 1, 9, Pose{0, 0}, 90, 130);
    d.hit("liamhit", 11, 30, Pose{0, 0}, 90, 130);
    // Each child lives on a single frame, so sending Liam to another label also takes away the
    // clip that asked for it. That is why the story clips below hold themselves with `self()`
    // first and move their holder last.
    d.child<Mc_Liam_Happystep3_349>("laughloop", 2, 2);
    d.child<Mc_Liam_aftertommyjump_1123>("laughjump", 3, 3);
    d.child<Mc_Liam_laughlookliam_1135>("happyloop", 4, 4);
    d.child<Mc_Liamokdocdailog_1125>("okdoc", 9, 9);
    d.child<Mc_Liamsaydontjump_1127>("dontjump", 12, 12);
    d.child<Mc_Liamstep2thinking_1136>("thinking", 13, 13);
    d.child<Mc_Liamstep2Chutaki_1138>("snap", 14, 14);
    d.child<Mc_Liamsayno_1129>("no", 17, 17);
    d.child<Mc_Liamsaytylevel4_1130>("thanks", 18, 18);
    d.child<liam_backneartub_1133>("walk", 21, 21);
    d.child<Mc_Liamlookatdoctorwithtommy_1140>("withdoc", 24, 24);
}

void Mc_Liamokdocdailog_1125::define(rt::Def<Mc_Liamokdocdailog_1125>& d) {
    d.frames(30);
    say(d, 3, 30, "OK, doc!", 120);
    bob(d, 3, 30, "👍", 52, -60);
    d.script(4, &Mc_Liamokdocdailog_1125::frame4)
        .script(27, &Mc_Liamokdocdailog_1125::frame27)
        .script(30, &Mc_Liamokdocdailog_1125::frame30);
}
void Mc_Liamokdocdailog_1125::frame4() {
    // Two parents up is the level only for the hall's Liam. The clips that climb three parents
    // play in `tub.liam2`, where the bath room lies in between.
    if (auto* lv = dogUp(*this, 2)) lv->playEffects("LiamOk");
}
void Mc_Liamokdocdailog_1125::frame27() {
    // Ends the voice that frame 4 started.
    if (dogUp(*this, 2)) stopIndex(S::SOUND_LIAMOK);
}
// Closes the exchange the doctor's "dialog5" began: the doctor leaves his waiting pose and the
// next hint opens. Liam goes back to "normal" last, since that removes this clip.
void Mc_Liamokdocdailog_1125::frame30() {
    stop();
    auto keep = self();
    auto* lv = dogUp(*this, 2);
    if (!lv) return;
    lv->sendTo("doctor", "normal");
    lv->showDHint("h_tommy2");
    sendHolder(*this, "normal");
}

void Mc_Liam_aftertommyjump_1123::define(rt::Def<Mc_Liam_aftertommyjump_1123>& d) {
    d.frames(5);
    bob(d, 1, 5, "😂", 48, -62, 34);
    bob(d, 1, 5, "🎶", -46, -70, 26);
    d.script(5, &Mc_Liam_aftertommyjump_1123::frame5);
}
void Mc_Liam_aftertommyjump_1123::frame5() {
    auto keep = self();
    auto* lv = dogUp(*this, 3);
    if (!lv) return;
    // Raised before the test, so the limit of 2 gives two passes: the first ends with 1 and
    // replays, the second reaches 2 and goes on. The counter belongs to the level and is shared
    // with the other talks, so it must be back at 0 before the next one starts.
    ++lv->talkCount;
    if (lv->talkCount >= 2) {
        lv->talkCount = 0;
        stop();
        lv->showDHint("h_tommy3");
        lv->setDHintPos(345, 120);
        lv->docresponseTime = 0;
        sendHolder(*this, "normal");
    } else {
        gotoAndPlay(1);
    }
}

void Mc_Liamsaydontjump_1127::define(rt::Def<Mc_Liamsaydontjump_1127>& d) {
    d.frames(23);
    say(d, 2, 23, "Don't jump!", 150);
    bob(d, 2, 23, "✋", 52, -60);
    d.script(23, &Mc_Liamsaydontjump_1127::frame23);
}
void Mc_Liamsaydontjump_1127::frame23() {
    stop();
    auto keep = self();
    if (dogUp(*this, 3)) sendHolder(*this, "Thinking");
}

void Mc_Liamstep2thinking_1136::define(rt::Def<Mc_Liamstep2thinking_1136>& d) {
    d.frames(7);
    bob(d, 1, 7, "🤔", 48, -64, 36);
    // One more dot every two frames: one on frames 1 and 2, two on 3 and 4, three on 5 and 6, four
    // on 7.
    for (int f = 1; f <= 7; ++f) d.look(f, f, kit::balloonText(std::string(1 + (f - 1) / 2, '.'), -40, -96, 26));
    d.script(7, &Mc_Liamstep2thinking_1136::frame7);
}
void Mc_Liamstep2thinking_1136::frame7() {
    auto keep = self();
    auto* lv = dogUp(*this, 3);
    if (!lv) return;
    // Tested before it is raised, so the same limit of 2 gives three passes here: the tests see 0,
    // 1 and 2. This counts on `talkCount` being 0 on entry; a leftover value would shorten the
    // thinking.
    if (lv->talkCount >= 2) {
        lv->talkCount = 0;
        stop();
        sendHolder(*this, "chutki");
    } else {
        gotoAndPlay(1);
        ++lv->talkCount;
    }
}

void Mc_Liamstep2Chutaki_1138::define(rt::Def<Mc_Liamstep2Chutaki_1138>& d) {
    d.frames(22);
    bob(d, 3, 22, "🫰", 50, -50, 38);
    // Gone by frame 11, when the balloon takes the same place above his head.
    d.look(4, 10, Look::emoji("💡", 34, 0, -104));
    say(d, 11, 22, "I know!", 120);
    d.script(4, &Mc_Liamstep2Chutaki_1138::frame4)
        .script(8, &Mc_Liamstep2Chutaki_1138::frame8)
        .script(22, &Mc_Liamstep2Chutaki_1138::frame22);
}
void Mc_Liamstep2Chutaki_1138::frame4() {
    if (auto* lv = dogUp(*this, 3)) lv->playEffects("Chutaki");
}
void Mc_Liamstep2Chutaki_1138::frame8() {
    if (dogUp(*this, 3)) stopIndex(S::SOUND_CHUTAKI);
}
// Liam gives this hint himself, through his own bubble rather than the doctor's, and then returns
// to "normal".
void Mc_Liamstep2Chutaki_1138::frame22() {
    stop();
    auto keep = self();
    auto* lv = dogUp(*this, 3);
    if (!lv) return;
    lv->showLHint("h_btoy");
    lv->setLHintPos(470, 211);
    sendHolder(*this, "normal");
}

void Mc_Liamsayno_1129::define(rt::Def<Mc_Liamsayno_1129>& d) {
    d.frames(21);
    say(d, 2, 21, "No, Tommy!", 140);
    bob(d, 2, 21, "🙅", 50, -56, 36);
    d.script(3, &Mc_Liamsayno_1129::frame3).script(21, &Mc_Liamsayno_1129::frame21);
}
void Mc_Liamsayno_1129::frame3() {
    if (auto* lv = dogUp(*this, 3)) lv->playEffects("liamno");
}
// Unlike the other story clips this one does not move its holder: Liam stays on "sayno" with the
// balloon up. It is Tommy who changes state, which ends the licking, and the comb becomes
// clickable together with its hint.
void Mc_Liamsayno_1129::frame21() {
    stop();
    auto keep = self();
    auto* lv = dogUp(*this, 3);
    if (!lv) return;
    stopIndex(S::SOUND_BONELICK);
    lv->setClickable("hitcomb", true);
    lv->showDHint("h_comb");
    lv->sendTo("tub.tommy3", "normalbelt1");
}

void Mc_Liamsaytylevel4_1130::define(rt::Def<Mc_Liamsaytylevel4_1130>& d) {
    d.frames(19);
    say(d, 2, 19, "Thank you!", 140);
    bob(d, 2, 19, "🙏", 50, -56, 36);
    d.look(1, 19, Look::emoji("🐕", 70, -30, 24));  // Tommy in his arms
    d.script(3, &Mc_Liamsaytylevel4_1130::frame3).script(19, &Mc_Liamsaytylevel4_1130::frame19);
}
void Mc_Liamsaytylevel4_1130::frame3() {
    if (auto* lv = dogUp(*this, 3)) lv->playEffects("liamthanks");
}
// The laughs start before Liam moves to "happy". That state's row keeps the laugh voice, so
// entering it does not cut what was just started.
void Mc_Liamsaytylevel4_1130::frame19() {
    stop();
    auto keep = self();
    auto* lv = dogUp(*this, 3);
    if (!lv) return;
    lv->sendTo("tub.doctor", "laugh");
    lv->playEffects("LiamLaugh");
    lv->playEffects("DocLaugh");
    sendHolder(*this, "happy");
}

void Mc_Liam_laughlookliam_1135::define(rt::Def<Mc_Liam_laughlookliam_1135>& d) {
    // Twelve frames are three whole bob cycles, so the loop closes without a jump.
    d.frames(12);
    d.look(Look::emoji("🐕", 70, -30, 24));
    bob(d, 1, 12, "💖", -40, -70, 28);
    bob(d, 1, 12, "✨", 50, -84, 24);
}

void Mc_Liamlookatdoctorwithtommy_1140::define(rt::Def<Mc_Liamlookatdoctorwithtommy_1140>& d) {
    d.frames(9);
    d.look(Look::emoji("🐕", 70, -30, 24));
    d.script(9, &Mc_Liamlookatdoctorwithtommy_1140::frame9);
}
void Mc_Liamlookatdoctorwithtommy_1140::frame9() {
    stop();
    auto keep = self();
    auto* lv = dogUp(*this, 3);
    if (!lv) return;
    lv->sendTo("tub.doctor", "welcome");
    sendHolder(*this, "lookdoc");
}

void liam_backneartub_1133::define(rt::Def<liam_backneartub_1133>& d) {
    d.frames(7);
    for (int f = 1; f <= 7; ++f) {
        // Runs from 0 on frame 1 to 1 on frame 7. Halfway, on frame 4, the boy is at 30, 8 and his
        // shadow at 30, 78. Odd frames lift him by 6 for the step, while the shadow stays on the
        // ground.
        double k = (f - 1) / 6.0;
        d.look(f, f, Look::ellipse(84, 20, 0x00000022, 60 * k, 58 + 40 * k));
        d.look(f, f, Look::emoji("👦", 112, 60 * k, 32 * k - 8 - (f % 2) * 6));
    }
    d.script(7, &liam_backneartub_1133::frame7);
}
// Hands the story over to the bath room by starting its zoom; frame 1 of `tub` is the blank one
// and is skipped. Liam is left in "Near tub", standing at the end of his walk.
void liam_backneartub_1133::frame7() {
    stop();
    auto keep = self();
    if (auto* lv = dogUp(*this, 2))
        if (rt::Clip* tub = lv->sceneClip("tub")) tub->gotoAndPlay(2);
}

// ============================================================================ doctor

void Mc_DoctorAnormaldialogtommytobath_682::define(rt::Def<Mc_DoctorAnormaldialogtommytobath_682>& d) {
    // The labels are where each section repeats from. The first goes back to frame 2, the second
    // to frame 16.
    d.frames(29).label(2, "continuetalk").label(16, "continuetalk1");
    d.look(1, 15, kit::balloon(190, 44, 0, -116));
    d.look(1, 15, kit::balloonText("Tommy is fine!", 0, -117, 19));
    d.look(16, 29, kit::balloon(190, 44, 0, -116));
    d.look(16, 29, kit::balloonText("Now a bath! 🛁", 0, -117, 19));
    bob(d, 1, 29, "💬", 64, -70, 28);
    d.script(7, &Mc_DoctorAnormaldialogtommytobath_682::frame7)
        .script(15, &Mc_DoctorAnormaldialogtommytobath_682::frame15)
        .script(16, &Mc_DoctorAnormaldialogtommytobath_682::frame16)
        .script(27, &Mc_DoctorAnormaldialogtommytobath_682::frame27)
        .script(29, &Mc_DoctorAnormaldialogtommytobath_682::frame29);
}
void Mc_DoctorAnormaldialogtommytobath_682::frame7() {
    if (auto* lv = dogUp(*this, 2)) ++lv->talkCount;
}
void Mc_DoctorAnormaldialogtommytobath_682::frame15() {
    auto* lv = dogUp(*this, 2);
    if (!lv) return;
    // Frame 7 raises the count once a pass, so the fifth pass arrives here with 5 and runs on into
    // frame 16. Without the reset the second section would start at 5 and end after a single pass.
    if (lv->talkCount >= 5)
        lv->talkCount = 0;
    else
        gotoAndPlay("continuetalk");
}
void Mc_DoctorAnormaldialogtommytobath_682::frame16() {
    // The repeat jumps to this very frame, so every pass is counted, the first one included.
    if (auto* lv = dogUp(*this, 2)) ++lv->talkCount;
}
void Mc_DoctorAnormaldialogtommytobath_682::frame27() {
    auto* lv = dogUp(*this, 2);
    if (!lv) return;
    if (lv->talkCount >= 5)
        lv->talkCount = 0;
    else
        gotoAndPlay("continuetalk1");
}
// The doctor waits in "lookroxy" while Liam answers; the last frame of Liam's "ok doc" sends him
// back to "normal".
void Mc_DoctorAnormaldialogtommytobath_682::frame29() {
    stop();
    auto keep = self();
    auto* lv = dogUp(*this, 2);
    if (!lv) return;
    lv->sendTo("liam", "ok doc");
    lv->docresponseTime = 0;
    sendHolder(*this, "lookroxy");
}

void Gotobathtub_687::define(rt::Def<Gotobathtub_687>& d) {
    d.frames(6);
    // Footprints left behind him as he goes.
    for (int f = 2; f <= 6; ++f)
        for (int i = 1; i < f; ++i) d.look(f, f, Look::emoji("👣", 26, -kStride.x * i, 62 - kStride.y * i));
    // `f` is captured by value, since the scripts run long after the loop has ended.
    for (int f = 1; f <= 6; ++f) d.script(f, [f](Gotobathtub_687& c) { c.walk(f); });
}
// The walk takes the doctor with it, one stride a frame from where he stood towards the
// hall's tub.
void Gotobathtub_687::walk(int frame) {
    // Comes before the checks, so the walk ends on its last frame even outside the level.
    if (frame == 6) stop();
    rt::Clip* doc = dog::holder(*this);
    if (!doc || !dogUp(*this, 2)) return;
    // Frame 1 must run first, as later frames measure from this point. Each position is worked out
    // from the start rather than added to the last, so running a frame twice does not carry him
    // further. From 200, 300 he ends on frame 6 at 390, 330.
    if (frame == 1) from_ = {doc->x, doc->y};
    doc->x = from_.x + kStride.x * (frame - 1);
    doc->y = from_.y + kStride.y * (frame - 1);
}

void registerDogDoctorClips() {
    // Takes a factory rather than a clip, so each call builds a new one with its own frame and
    // starting point.
    Mc_DoctorA_650::setDialog("dialog5", [] {
        return rt::Ptr(std::make_shared<Mc_DoctorAnormaldialogtommytobath_682>());
    });
    Mc_DoctorA_650::setDialog("Goto bath tub", [] { return rt::Ptr(std::make_shared<Gotobathtub_687>()); });
}

// ============================================================================ bubbles

void hintbubbleLiam2_1253::define(rt::Def<hintbubbleLiam2_1253>& d) { defineBubble(d, 0xff9f1cff, "👦"); }
void hintbubbleLiam2_1253::callLevel() {
    // The bubble sits directly on the level, so its parent is the level itself; under any other
    // parent the cast gives null and nothing happens.
    if (auto* lv = dynamic_cast<Step7_Vetwick*>(parent())) lv->actLHint();
}

void hintbubbletommy_1251::define(rt::Def<hintbubbletommy_1251>& d) { defineBubble(d, 0xb07a4aff, "🐶"); }
void hintbubbletommy_1251::callLevel() {
    if (auto* lv = dynamic_cast<Step7_Vetwick*>(parent())) lv->actTHint();
}
