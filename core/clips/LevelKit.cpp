/*
 * Supplies the furniture the levels have in common: the game bar, text fields, the level-up panel,
 * hint bubbles with their pictures, guide hands and the stethoscope. Some parts are clip classes
 * with a fixed `define`; the pictures and hands are definitions built as data at run time, where a
 * label picks the frame to show. The panel grows in over eight frames, then starts its star strip,
 * which stops by `Vetwick::star` and sets `Vetwick::clickLevelup` at its end. A bubble's
 * `callLevel` tries its parent against the level classes and calls the matching hint method.
 */
#include "core/clips/LevelKit.h"

#include <map>

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "levels/bird/Step5_Vetwick.h"
#include "levels/bunny/Step4_Vetwick.h"
#include "levels/cat/Step6_Vetwick.h"
#include "levels/dog/Step7_Vetwick.h"
#include "levels/playground/Step1_Vetwick.h"

using S = SoundController_Vetwick;
using rt::Look;

// ============================================================================ HUD

void Mc_GameBar::define(rt::Def<Mc_GameBar>& d) {
    constexpr double kW = 220, kH = 26;
    // One frame for each percent; frame 1 stops the bar, so whoever shows a value must move it
    // there.
    d.frames(100);
    d.look(Look::rect(kW + 8, kH + 8, kit::kPaper, (kH + 8) / 2).outline(kit::kRim, 2));
    d.look(Look::rect(kW, kH, 0xe9e2d0ff, kH / 2));
    for (int f = 1; f <= 100; ++f) {
        // Never narrower than the bar is high, or the round ends would not fit: frame 1 would give
        // 2.2 and gets 26, and the width starts to grow at frame 12 with 26.4.
        double w = std::max(kH, kW * f / 100.0);
        // The centre moves with the width so that the left end stays at -110: frame 50 is 110 wide
        // and centred on -55.
        d.look(f, f, Look::rect(w, kH, 0x7ed957ff, kH / 2, -kW / 2 + w / 2, 0));
    }
    d.look(Look::emoji("❤️", 34, kW / 2 + 12, 0));
    d.script(1, [](Mc_GameBar& b) { b.stop(); });
}

void Mc_BigHand::define(rt::Def<Mc_BigHand>& d) {
    // The fingertip of the glyph sits on the origin.
    d.look(Look::emoji("👆", 46, 4, 20));
    d.script(1, [](Mc_BigHand& h) {
        h.stop();
        // The hand lies over the thing it points at and must not take the tap meant for it.
        h.mouseEnabled = h.mouseChildren = false;
    });
}

namespace {
rt::Factory textFactory(double w, double h, double size, int align) {
    return [w, h, size, align] {
        auto t = rt::make<rt::TextField>(w, h, size, kit::kInk);
        t->format.bold = true;
        t->format.align = align;
        t->mouseEnabled = false;
        return rt::Ptr(t);
    };
}
}  // namespace

rt::Factory clockText() { return textFactory(84, 34, 24, 0); }
rt::Factory scoreTextField() { return textFactory(96, 34, 24, 0); }

// ============================================================================ panel

void star_appe4_01_581::define(rt::Def<star_appe4_01_581>& d) {
    d.frames(18);
    constexpr double kGap = 70, kSize = 58;
    const int first[3] = {2, 8, 13};
    for (int i = 0; i < 3; ++i) {
        double x = (i - 1) * kGap;
        d.look(Look::ellipse(kSize, kSize, 0xefe4c8ff, x, 0).outline(0xd9c89aff, 3));
        const double pop[] = {0.4, 0.75, 1.15, 1.0};
        for (int k = 0; k < 4; ++k) {
            // The last of the four sizes holds to frame 18: star one pops on 2, 3 and 4 and stands
            // from 5 on.
            int from = first[i] + k, to = k == 3 ? 18 : from;
            d.look(from, to, Look::emoji("⭐", kSize * pop[k], x, 0));
        }
    }
    d.script(1, &star_appe4_01_581::frame1)
        .script(2, &star_appe4_01_581::frame2)
        .script(7, &star_appe4_01_581::frame7)
        .script(8, &star_appe4_01_581::frame8)
        .script(12, &star_appe4_01_581::frame12)
        .script(13, &star_appe4_01_581::frame13)
        .script(18, &star_appe4_01_581::frame18);
}

void star_appe4_01_581::frame1() { stop(); }
void star_appe4_01_581::frame2() { playIndex(S::SOUND_STAR1); }
// Exact comparisons, as the rank is a whole number here.
void star_appe4_01_581::frame7() {
    // A rank of 3 ends here with one star, 2 ends at frame 12 with two, and other values run on to
    // 18 with three.
    if (Vetwick::star == 3) {
        stop();
        // Set only where the strip comes to rest, so the flag tells that the star count is over.
        Vetwick::clickLevelup = true;
    }
}
void star_appe4_01_581::frame8() { playIndex(S::SOUND_STAR2); }
void star_appe4_01_581::frame12() {
    if (Vetwick::star == 2) {
        stop();
        Vetwick::clickLevelup = true;
    }
}
void star_appe4_01_581::frame13() { playIndex(S::SOUND_STAR3); }
void star_appe4_01_581::frame18() {
    stop();
    Vetwick::clickLevelup = true;
}

void Mc_ScoreBox_579::define(rt::Def<Mc_ScoreBox_579>& d) {
    d.look(Look::rect(360, 250, kit::kPaper, 34).outline(0xffc94dff, 6));
    d.look(Look::rect(300, 44, 0xffc94dff, 22, 0, -98));
    d.look(Look::label("Well done!", 26, 0xffffffff, 280, 40, 0, -98).boldText());
    d.look(Look::emoji("🏅", 34, -120, -36));
    d.look(Look::emoji("⏱️", 34, -120, 12));
    d.place("levelScore", [] {
        auto t = rt::make<rt::TextField>(160, 40, 30, kit::kInk);
        t->format.bold = true;
        return rt::Ptr(t);
    }, 1, 1, rt::Pose{10, -36});
    d.place("bonusScore", [] {
        auto t = rt::make<rt::TextField>(160, 40, 30, kit::kInk);
        t->format.bold = true;
        return rt::Ptr(t);
    }, 1, 1, rt::Pose{10, 12});
    d.look(Look::label("+", 30, kit::kInk, 30, 40, -76, 12).boldText());
    // The strip must keep the name "mySmiley": `Levelup_577::frame8` looks it up by that name to
    // start the count.
    d.child<star_appe4_01_581>("mySmiley", 1, 1, rt::Pose{0, 74});
    d.script(1, [](Mc_ScoreBox_579& s) {
        s.stop();
        // The box only shows results, so neither it nor its parts take taps.
        s.mouseEnabled = s.mouseChildren = false;
    });
}

namespace {
template <class T>
void roundButton(rt::Def<T>& d, rt::Colour fill, rt::Colour rim, const char* glyph) {
    d.look(Look::ellipse(88, 88, fill).outline(rim, 5));
    d.look(Look::emoji(glyph, 46));
    d.script(1, [](T& b) {
        b.stop();
        // With its children deaf, a tap on the disc or the glyph counts as a tap on the button
        // itself.
        b.mouseChildren = false;
        b.buttonMode = true;
    });
}
}  // namespace

void Mc_PanelNext::define(rt::Def<Mc_PanelNext>& d) { roundButton(d, kit::kGreen, kit::kGreenDark, "▶️"); }
void Mc_PanelReplay::define(rt::Def<Mc_PanelReplay>& d) { roundButton(d, kit::kOrange, kit::kOrangeDark, "🔄"); }
void Mc_PanelHome::define(rt::Def<Mc_PanelHome>& d) { roundButton(d, kit::kBlue, kit::kBlueDark, "🏠"); }

void Levelup_577::define(rt::Def<Levelup_577>& d) {
    d.frames(8).label(8, "end");
    // The veil over the whole stage (the panel sits at the stage's centre).
    d.look(2, 8, Look::rect(800, 480, 0x00000066));
    // Everything grows in from nothing over frames 1 to 8, so frame 1 shows nothing.
    d.child<Mc_ScoreBox_579>("scoreBox", 1, 8, rt::Pose{0, -40, 0, 0}).tween(rt::Pose{0, -40, 1, 1});
    // Scale runs from 0 to 1 while the position stays, so each button swells in place.
    d.child<Mc_PanelHome>("btnHome", 1, 8, rt::Pose{-120, 150, 0, 0}).tween(rt::Pose{-120, 150, 1, 1});
    d.child<Mc_PanelReplay>("btnReplay", 1, 8, rt::Pose{0, 150, 0, 0}).tween(rt::Pose{0, 150, 1, 1});
    d.child<Mc_PanelNext>("btnNext", 1, 8, rt::Pose{120, 150, 0, 0}).tween(rt::Pose{120, 150, 1, 1});
    d.script(1, &Levelup_577::frame1).script(8, &Levelup_577::frame8);
}

void Levelup_577::frame1() {
    // The panel waits here, unseen, until it is told to play.
    stop();
    rt::stage().systemCursorVisible = true;
    mouseChildren = true;
    // While the panel is still growing, the panel itself takes no taps though its children may;
    // frame 8 turns it on.
    mouseEnabled = false;
}

void Levelup_577::frame8() {
    stop();
    // The stars start only now, with the panel at full size; a missing box or strip skips just
    // this step.
    if (auto* box = child<rt::Clip>("scoreBox"))
        if (auto* strip = box->child<rt::Clip>("mySmiley")) strip->gotoAndPlay(2);
    rt::stage().systemCursorVisible = true;
    mouseEnabled = true;
}

// ============================================================================ bubbles

const std::vector<std::pair<std::string, std::string>>& hintPictures() {
    // The order fixes the frames: entry i is shown on frame i + 2, after the blank one. A new
    // entry in the middle shifts the later frames, but their labels move along.
    static const std::vector<std::pair<std::string, std::string>> t = {
        // playground
        {"h_seesaw", "🎠"}, {"h_tommy", "🐶"}, {"h_liam", "👦"}, {"h_tommy1", "🐕"},
        {"h_roxy1", "🐱"}, {"h_charlie1", "🐦"}, {"h_ball", "⚽"}, {"h_swing", "🪁"},
        {"h_bunny", "🐰"}, {"h_slide", "🛝"}, {"h_click1", "👆"}, {"h_pemmi", "👧"},
        {"h_skipping", "🪢"}, {"h_click", "👆"}, {"h_friends", "🧒"}, {"h_merry1", "🎡"},
        {"h_bunny1", "🐇"}, {"h_car", "🚗"}, {"h_friends1", "👫"},
        // bunny
        {"h_bunny2", "🐰"}, {"h_bunny3", "🐇"}, {"h_bunny4", "🐰"}, {"h_bunny11", "🐇"},
        {"h_sscope", "🩺"}, {"h_torch", "🔦"}, {"h_btorchmoving", "🔦"}, {"h_torchmoving", "🔦"},
        {"h_cotton", "☁️"}, {"h_cotton1", "☁️"}, {"h_dettol", "🧴"}, {"h_edropper", "💧"},
        {"h_dropper", "💧"}, {"h_dropperbunny", "💧"}, {"h_carrot", "🥕"}, {"h_cream", "🫙"},
        {"h_bandage", "🩹"}, {"h_bandage1", "🩹"}, {"h_injection", "💉"}, {"h_injection1", "💉"},
        {"h_injection2", "💉"}, {"h_drop", "💧"},
        // cat
        {"h_jack", "👦"}, {"h_opener", "🔧"}, {"h_opener1", "🔧"}, {"h_opener2", "🔧"},
        {"h_opener3", "🔧"}, {"h_opener5", "🔧"}, {"h_opener6", "🔧"}, {"h_rat", "🐭"},
        {"h_camera", "📷"}, {"h_paste1", "🧴"}, {"h_brush2", "🪥"}, {"h_brushing", "🪥"},
        {"h_jet", "🚿"}, {"h_sucker", "🌀"}, {"h_cutter", "✂️"}, {"h_teeth", "🦷"},
        {"h_roxy", "🐱"}, {"h_roxy11", "🐈"},
        // bird
        {"h_charlie", "🐦"}, {"h_charlie2", "🐤"}, {"h_charlie3", "🐦"}, {"h_charlie4", "🐤"},
        {"h_charlieclick", "👆"}, {"h_xray", "🩻"}, {"h_chilli", "🌶️"}, {"h_nailcutter", "✂️"},
        {"h_plaster", "🩹"}, {"h_gauze", "🩹"}, {"h_cottonroll", "🧻"}, {"h_clean", "🧽"},
        {"h_clean1", "🧽"}, {"h_lock", "🔒"},
        // dog
        {"h_tommy2", "🐕"}, {"h_tommy3", "🐶"}, {"h_btoy", "🦴"}, {"h_belt", "🎗️"},
        {"h_shower", "🚿"}, {"h_shower1", "🚿"}, {"h_shower3", "🚿"}, {"h_tap", "🚰"},
        {"h_tap1", "🚱"}, {"h_towel", "🧻"}, {"h_towel1", "🧻"}, {"h_bathingtowel", "🛁"},
        {"h_soap", "🧼"}, {"h_soaprubbing", "🫧"}, {"h_conditioner", "🧴"}, {"h_dryer", "💨"},
        {"h_dryermoving", "💨"}, {"h_comb", "🪮"}, {"h_cleanears", "👂"}, {"h_drain", "🕳️"},
    };
    return t;
}

namespace {

// Steps that carry a thing somewhere are drawn as the thing, an arrow and where it goes,
// so that a child who cannot read tells "put it in", "take it out" and "throw it away"
// apart, and two steps in a row never look alike.
using Looks = std::vector<Look>;

Looks glyphAt(const char* g, double size, double x) { return {Look::emoji(g, size, x, 4)}; }

Looks carry(Looks from, Looks to) {
    // Takes its lists by value so that the first can be moved and grown. Pieces are drawn in list
    // order: source, arrow at x 0, goal; callers put the two ends near -31 and 32 to clear the
    // arrow.
    Looks v = std::move(from);
    v.push_back(Look::emoji("➡️", 22, 0, 4));
    v.insert(v.end(), to.begin(), to.end());
    return v;
}

// A tool moved back and forth over its place (rubbing): the tool over a two-way arrow.
Looks rubbing(const char* tool) { return {Look::emoji(tool, 44, 0, -6), Look::emoji("↔️", 24, 0, 28)}; }

// The cat level's openers on their discs, as on the tray: blue the first, green with a 2
// the second.
Looks opener(bool second, double x, double y = 4) {
    Looks v = {Look::ellipse(38, 38, 0xffffffff, x, y).outline(second ? kit::kGreen : kit::kBlue, 3),
               Look::emoji("🔧", 26, x, y)};
    // The 2 gets its own small disc, 14 right of and 13 below the centre, added last so that it is
    // drawn over the tool.
    if (second) {
        v.push_back(Look::ellipse(16, 16, 0xffffffff, x + 14, y + 13).outline(kit::kGreen, 2));
        v.push_back(Look::label("2", 12, kit::kGreenDark, 14, 14, x + 14, y + 13).boldText());
    }
    return v;
}
Looks intoMouth(bool second) { return carry(opener(second, -31), glyphAt("😺", 38, 32)); }
Looks ontoTable(bool second) {
    Looks cat = {Look::emoji("😺", 38, -31, 4), Look::emoji("🔧", 16, -22, 16)};
    Looks table = {Look::rect(44, 6, 0xb07d4fff, 2, 32, 22), Look::rect(5, 14, 0x8c5f39ff, 1, 16, 32),
                   Look::rect(5, 14, 0x8c5f39ff, 1, 48, 32)};
    // The disc is 38 high, so centred on y 0 it reaches down to 19, just where the table top (6
    // high, centred on 22) begins.
    Looks tool = opener(second, 32, 0);
    table.insert(table.end(), tool.begin(), tool.end());
    return carry(cat, table);
}

// The bunny level's bunny, carried between the heroine's arms and the bed, with the marks
// it has then.
Looks bunny(const char* mark) {
    Looks v = glyphAt("🐰", 38, -31);
    if (*mark) v.push_back(Look::emoji(mark, 16, -20, 14));
    return v;
}
Looks syringe() { return glyphAt("💉", 34, -31); }

// Pictures drawn from several pieces, in place of their one glyph. Only labels no other level
// shows ("h_bunny" and "h_cotton" stay glyphs: the playground and bird levels use them too).
const std::map<std::string, Looks>& drawnPictures() {
    // Built once on the first lookup; a label here must also stand in `hintPictures`, because only
    // that list makes frames.
    static const std::map<std::string, Looks> m = {
        // cat
        {"h_opener", intoMouth(false)},
        {"h_opener1", intoMouth(true)},
        {"h_opener5", intoMouth(true)},
        {"h_opener2", ontoTable(true)},
        {"h_opener6", ontoTable(true)},
        {"h_opener3", carry(opener(false, -31), glyphAt("🗑️", 36, 32))},
        {"h_torchmoving", rubbing("🔦")},
        {"h_brushing", rubbing("🪥")},
        // bunny
        {"h_bunny4", carry(bunny("🩸"), glyphAt("🛏️", 38, 32))},
        {"h_bunny3", carry(bunny("🩹"), glyphAt("🛏️", 38, 32))},
        {"h_bunny2", carry(bunny("🩹"), glyphAt("👧", 38, 32))},
        {"h_bunny1", carry(bunny("🩹"), glyphAt("👧", 38, 32))},
        {"h_btorchmoving", rubbing("🔦")},
        {"h_injection", carry(glyphAt("💊", 30, -31), glyphAt("💉", 36, 32))},
        {"h_injection1", carry(syringe(), glyphAt("🧑‍⚕️", 38, 32))},
        {"h_injection2", carry(syringe(), glyphAt("🐰", 38, 32))},
    };
    return m;
}

const rt::ClipDef& pictureDef() {
    // Kept in a static because a `DataClip` needs its definition to outlive it; every picture clip
    // shares this one.
    static const rt::ClipDef def = [] {
        rt::ClipDef d;
        d.className = "HintPicture";
        const auto& pics = hintPictures();
        d.frames = 1 + static_cast<int>(pics.size());
        d.labels.emplace_back(1, "blank");
        for (std::size_t i = 0; i < pics.size(); ++i) {
            int f = static_cast<int>(i) + 2;
            d.labels.emplace_back(f, pics[i].first);
            // A drawn picture wins over the glyph: "h_opener" gets its several pieces, "h_rat"
            // falls back to the single mouse.
            auto drawn = drawnPictures().find(pics[i].first);
            if (drawn == drawnPictures().end()) {
                d.looks.push_back({f, f, Look::emoji(pics[i].second, 56)});
                continue;
            }
            for (const Look& l : drawn->second) d.looks.push_back({f, f, l});
        }
        // Only frame 1 has a script, so a picture needs to be reached with a stopping jump; a
        // playing clip would run on through the rest.
        d.scripts[1] = [](rt::Clip& c) { c.stop(); };
        return d;
    }();
    return def;
}
}  // namespace

rt::Factory hintPictureClip() {
    return [] {
        auto c = rt::make<DataClip>(pictureDef());
        c->stop();
        return rt::Ptr(c);
    };
}

void hintbubbleDoctor_1070::define(rt::Def<hintbubbleDoctor_1070>& d) {
    defineBubble(d, 0x4a90e2ff, "🧑‍⚕️");
}
// Asks the direct parent only, so the bubble has to be placed straight on the level. The casts are
// tried in turn, and under another parent nothing happens.
void hintbubbleDoctor_1070::callLevel() {
    rt::DisplayObject* p = parent();
    if (auto* l = dynamic_cast<Step5_Vetwick*>(p)) l->actDHint();
    else if (auto* l6 = dynamic_cast<Step6_Vetwick*>(p)) l6->actDHint();
    else if (auto* l4 = dynamic_cast<Step4_Vetwick*>(p)) l4->actDHint();
    else if (auto* l7 = dynamic_cast<Step7_Vetwick*>(p)) l7->actDHint();
}

void hintbubbleJake2_970::define(rt::Def<hintbubbleJake2_970>& d) { defineBubble(d, 0x3cb44bff, "👦"); }
void hintbubbleJake2_970::callLevel() {
    rt::DisplayObject* p = parent();
    if (auto* l = dynamic_cast<Step5_Vetwick*>(p)) l->actJHint();
    else if (auto* l6 = dynamic_cast<Step6_Vetwick*>(p)) l6->actJHint();
}

void hintbubbleRoxy1_522::define(rt::Def<hintbubbleRoxy1_522>& d) { defineBubble(d, 0xff8fb1ff, "🐱"); }
void hintbubbleRoxy1_522::callLevel() {
    rt::DisplayObject* p = parent();
    if (auto* l = dynamic_cast<Step1_Vetwick*>(p)) l->actRHint();
    else if (auto* l6 = dynamic_cast<Step6_Vetwick*>(p)) l6->actRHint();
}

// ============================================================================ guide hand

void addHandPoint(rt::ClipDef& d, int frame, const HandPoint& p) {
    d.labels.emplace_back(frame, p.label);
    // The hand stands 46 off the point and the glow 18 off on the other side. Pointing down at y
    // 300, the hand is at 254 and the glow at 318; pointing up, they are at 346 and 282.
    double dy = p.down ? -46 : 46;
    d.looks.push_back({frame, frame, Look::ellipse(70, 24, 0xffe06688, p.x, p.y + (p.down ? 18 : -18))});
    d.looks.push_back({frame, frame, Look::emoji(p.down ? "👇" : "👆", 64, p.x, p.y + dy)});
}

// The caller must store the result before making clips from it, as they refer to it. Point i lands
// on frame i + 2, and frame 1 stays empty.
rt::ClipDef guideHandDef(const std::vector<HandPoint>& points) {
    rt::ClipDef d;
    d.className = "GuideHand";
    d.frames = 1 + static_cast<int>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) addHandPoint(d, static_cast<int>(i) + 2, points[i]);
    d.scripts[1] = [](rt::Clip& c) {
        c.stop();
        c.mouseEnabled = c.mouseChildren = false;
    };
    return d;
}

rt::ClipDef handPointerDef(const std::array<rt::Point, 4>& points) {
    rt::ClipDef d;
    d.className = "HandPointer";
    d.frames = 9;
    const char* labels[4] = {"glow1", "glow2", "glow3", "glow4"};
    // Glow frames are the odd ones: points 0 to 3 give frames 1, 3, 5 and 7.
    for (int i = 0; i < 4; ++i) d.labels.emplace_back(2 * i + 1, labels[i]);
    d.labels.emplace_back(9, "blank");
    for (int i = 0; i < 4; ++i) {
        const rt::Point& p = points[i];
        int glow = 2 * i + 1;
        // The point to listen at glows; the points done show a tick.
        d.looks.push_back({glow, glow, Look::ellipse(70, 70, 0x7ed95755, p.x, p.y).outline(0x2ecc40ff, 5)});
        d.looks.push_back({glow, glow, Look::emoji("👂", 30, p.x, p.y)});
        // The tick starts one frame after the glow and lasts to 8: point 1 glows on 3 and is
        // ticked on 4 to 8. Frame 8 shows all four ticks, frame 9 none.
        d.looks.push_back({glow + 1, 8, Look::emoji("✅", 28, p.x, p.y)});
    }
    // Frame 1 is already the first glow, not a blank, so a pointer that is not wanted yet must be
    // sent to "blank".
    d.scripts[1] = [](rt::Clip& c) {
        c.stop();
        c.mouseEnabled = c.mouseChildren = false;
    };
    return d;
}

// ============================================================================ stethoscope

void Mc_TrayStethoscope::define(rt::Def<Mc_TrayStethoscope>& d) {
    // Frame 2 draws nothing, which lets the stethoscope vanish from the tray without its clip
    // being removed.
    d.frames(2).label(2, "blank");
    d.look(1, 1, Look::ellipse(92, 92, 0xffffffaa).outline(kit::kRim, 2));
    d.look(1, 1, Look::emoji("🩺", 70));
    d.script(1, [](Mc_TrayStethoscope& s) {
        s.stop();
        s.mouseChildren = false;
    });
    d.script(2, [](Mc_TrayStethoscope& s) { s.stop(); });
}

void Mc_DStethoscope::define(rt::Def<Mc_DStethoscope>& d) {
    d.look(Look::emoji("🩺", 76));
    // A box of 28 by 28 set 22 below the origin, so a test against `hit` is met by a small spot
    // low on the tool and not by the whole picture.
    d.hit("hit", 1, 1, rt::Pose{0, 22}, 28, 28);
    d.script(1, [](Mc_DStethoscope& s) { s.stop(); });
}

rt::Factory hitArea(double w, double h) { return rt::boxFactory(Look::hitArea(w, h)); }
