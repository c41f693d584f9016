// The bath room and its props, the hall's spare tools and the carried copies.
#include <map>
#include <string>

#include "core/SoundController_Vetwick.h"
#include "core/clips/CharacterClips.h"
#include "core/clips/ClipKit.h"
#include "levels/dog/DogClips.h"
#include "levels/dog/DogKit.h"
#include "levels/dog/DogLayout.h"
#include "levels/dog/Step7_Vetwick.h"

using S = SoundController_Vetwick;
using rt::Look;
using rt::Pose;
namespace L = dog::layout;
using dog::dogUp;

namespace {

// Builds a new C on each call of the factory, so two placements never share one clip. It suits
// clips whose timeline belongs to their own class; props described by data go through freshData
// instead.
template <class C>
rt::Factory fresh() {
    return [] { return rt::Ptr(std::make_shared<C>()); };
}
// The factory keeps the address of the definition, not a copy, so the definition must outlive the
// factory and the clips made from it. The callers here pass entries of the map in props(), whose
// nodes stay put while more entries are added.
rt::Factory freshData(const rt::ClipDef& def) {
    const rt::ClipDef* d = &def;
    return [d] { return rt::Ptr(std::make_shared<DataClip>(*d)); };
}

// A towel drawn as a striped cloth.
void towelLooks(rt::Def<DataClip>& b, int from, int to, rt::Colour fill, rt::Colour stripe, double w,
                double h, double cx = 0, double cy = 0) {
    // The stripes lie 14 units inside the two long edges and are 8 narrower than the cloth. For h
    // = 60 and cy = 30 they are centred at y = 46 and y = 14.
    b.look(from, to, Look::rect(w, h, fill, 10, cx, cy).outline(stripe, 3));
    b.look(from, to, Look::rect(w - 8, 6, stripe, 3, cx, cy + h / 2 - 14));
    b.look(from, to, Look::rect(w - 8, 6, stripe, 3, cx, cy - h / 2 + 14));
}

// Gives the listed frames a script that does nothing but stop. Frames that must also change mouse
// flags get their own script instead.
void stopAt(rt::Def<DataClip>& b, std::initializer_list<int> frames) {
    for (int f : frames) b.script(f, [](DataClip& c) { c.stop(); });
}

// A one- or two-frame prop: frame 1 shows the glyph, frame 2 the second glyph ("" shows
// nothing), each stops; children take no presses.
rt::ClipDef twoFrames(const char* cls, const std::string& glyph, double size, const std::string& glyph2,
                      const char* label2 = nullptr) {
    // An empty second glyph leaves frame 2 with nothing drawn, which is how a tool vanishes from
    // its place while its clip and its name remain. With a null label2, frame 2 can be reached by
    // number but not by label.
    rt::ClipDef d;
    d.className = cls;
    rt::Def<DataClip> b(d);
    b.frames(2);
    if (label2) b.label(2, label2);
    b.look(1, 1, Look::emoji(glyph, size));
    if (!glyph2.empty()) b.look(2, 2, Look::emoji(glyph2, size));
    b.script(1, [](DataClip& c) {
        c.stop();
        c.mouseChildren = false;
    });
    b.script(2, [](DataClip& c) { c.stop(); });
    return d;
}

// The bath room's own props and the carried copies, by name. A prop placed inside another
// is made before it (definitions hold each other by address).
void fillProps(std::map<std::string, rt::ClipDef>& t) {
        // The entry goes into the map after build has run, so build can fetch with t.at() just the
        // props made earlier. Moving a part below its container makes t.at() throw while the map
        // is being filled.
        auto make = [&t](const std::string& key, const char* cls, auto build) {
            rt::ClipDef d;
            d.className = cls;
            rt::Def<DataClip> b(d);
            build(b);
            t[key] = std::move(d);
        };

        // ---- the tub's front with its plug
        make("drainplug", "DrainPlug", [](rt::Def<DataClip>& b) {
            b.frames(2);
            b.look(1, 1, Look::ellipse(28, 28, 0x555555ff).outline(0x333333ff, 3));
            b.look(2, 2, Look::ellipse(28, 28, 0x222222ff).outline(0x9fc9e3ff, 3));
            b.look(2, 2, Look::emoji("🌀", 24));
            stopAt(b, {1, 2});
        });
        make("bathtub", "BathTubFront", [&t](rt::Def<DataClip>& b) {
            b.look(Look::rect(290, 100, 0xffffffff, 40).outline(0x9fc9e3ff, 5));
            b.look(Look::rect(14, 30, 0xc0c8d0ff, 4, -110, 58));
            b.look(Look::rect(14, 30, 0xc0c8d0ff, 4, 110, 58));
            // A child's pose is relative to its parent, so the tub's own position is subtracted.
            // Placed in the room at kBathtub, the plug then lands on kDrain, the same point as the
            // room's "hitdrain" area.
            b.place("drain", freshData(t.at("drainplug")), 1, 1,
                    Pose{L::kDrain.x - L::kBathtub.x, L::kDrain.y - L::kBathtub.y});
            // The tub front ignores the mouse because it covers the dog's lower part and the plug;
            // presses go to the dog and to "hitdrain".
            b.script(1, [](DataClip& c) {
                c.stop();
                c.mouseEnabled = c.mouseChildren = false;
            });
        });
        make("wateranim", "WaterAnim", [](rt::Def<DataClip>& b) {
            b.frames(8);
            // The width steps through 256, 262, 268, 250 and repeats while the surface bobs by 2
            // units. Eight frames hold two full rounds, so the wrap from frame 8 to frame 1 shows
            // no jump. No frame stops it.
            for (int f = 1; f <= 8; ++f)
                b.look(f, f, Look::ellipse(250 + (f % 4) * 6, 30, 0x7cc7f0aa, 0, (f % 2) * 2));
        });
        make("watertub", "WaterTub", [&t](rt::Def<DataClip>& b) {
            b.frames(2);
            b.look(1, 1, Look::ellipse(270, 70, 0x8fd3f7ff, 0, 0));
            b.look(2, 2, Look::ellipse(270, 40, 0xbfe6faff, 0, 16));
            // Placed on frame 2 alone, so sending the water to frame 2 is what starts the draining
            // swirl, which asks for the next tool when it ends.
            b.place("drainwater", fresh<drainwater_1176>(), 2, 2);
            stopAt(b, {1, 2});
        });
        make("curtain", "Curtain", [](rt::Def<DataClip>& b) {
            b.frames(2);
            b.look(Look::rect(110, 8, 0x9a9a9aff, 4, 0, -130));
            b.look(1, 1, Look::rect(100, 250, 0x9fd8cfcc, 12, 0, -4).outline(0x6bbfb2ff, 3));
            b.look(2, 2, Look::rect(40, 250, 0x9fd8cfcc, 12, 34, -4).outline(0x6bbfb2ff, 3));
            stopAt(b, {1, 2});
        });
        make("splash", "Splash", [](rt::Def<DataClip>& b) {
            b.frames(8);
            // Frame 1 is left empty as the resting state. The drops grow from size 36 on frame 2
            // to 84 on frame 8 and spread from 38 to 62 units either side; frame 8 then returns to
            // frame 1, ready for another splash.
            for (int f = 2; f <= 8; ++f) {
                b.look(f, f, Look::emoji("💦", 20 + 8 * f, -30 - 4 * f, 10));
                b.look(f, f, Look::emoji("💦", 20 + 8 * f, 30 + 4 * f, 10).flipped());
            }
            b.script(1, [](DataClip& c) {
                c.stop();
                c.mouseEnabled = c.mouseChildren = false;
            });
            b.script(8, [](DataClip& c) { c.gotoAndStop(1); });
        });
        make("shower", "Shower", [](rt::Def<DataClip>& b) {
            b.frames(2);
            b.look(Look::rect(12, 60, 0xb0b8c0ff, 4, 34, -46));
            b.look(Look::emoji("🚿", 80));
            for (int i = 0; i < 5; ++i) b.look(2, 2, Look::emoji("💧", 20, -30 + 15 * i, 52 + (i % 2) * 14));
            b.script(1, [](DataClip& c) {
                c.stop();
                c.mouseChildren = false;
                c.buttonMode = true;
            });
            b.script(2, [](DataClip& c) { c.stop(); });
        });
        // Frame 1 is empty, frame 2 shows the towel with water running over it, and frame 3 is
        // empty again. The "waterfall" child moves this clip from 2 to 3 itself once it has run
        // long enough.
        make("wtowel", "WetTowel", [](rt::Def<DataClip>& b) {
            b.frames(3);
            towelLooks(b, 2, 2, 0xf7c6d9ff, 0xe58fb0ff, 70, 60, 0, 30);
            b.place("waterfall", fresh<water_fallcopy_1179>(), 2, 2);
            b.script(1, [](DataClip& c) {
                c.stop();
                c.mouseEnabled = c.mouseChildren = false;
            });
            stopAt(b, {2, 3});
        });
        make("toweldry", "DryTowel", [](rt::Def<DataClip>& b) {
            b.frames(2);
            towelLooks(b, 1, 1, 0xf7c6d9ff, 0xe58fb0ff, 70, 80);
            stopAt(b, {1, 2});
        });
        // The rail and the cloth are separate clips, so the inner "towel" can go to its empty
        // frame 2 while the rail stays on the wall.
        make("towel", "TowelRack", [&t](rt::Def<DataClip>& b) {
            b.look(Look::rect(90, 8, 0x9a9a9aff, 4, 0, -44));
            b.place("towel", freshData(t.at("toweldry")), 1, 1);
            b.script(1, [](DataClip& c) { c.stop(); });
        });
        make("btowel", "BathTowel", [](rt::Def<DataClip>& b) {
            b.frames(2);
            b.look(Look::ellipse(14, 14, 0x9a9a9aff, 0, -46));
            towelLooks(b, 1, 1, 0xa8d8f0ff, 0x5aa9d6ff, 80, 90, 0, 4);
            stopAt(b, {1, 2});
        });
        make("belt", "BeltPlace", [](rt::Def<DataClip>& b) {
            b.frames(2);
            b.look(Look::ellipse(14, 14, 0x9a9a9aff, 0, -30));
            b.look(1, 1, Look::emoji("🎗️", 70, 0, 6));
            b.script(1, [](DataClip& c) {
                c.stop();
                c.mouseChildren = false;
            });
            b.script(2, [](DataClip& c) { c.stop(); });
        });
        // Frame 2 is empty in these four, so a taken tool leaves a gap. Three of them can be sent
        // there by the label "blank"; the food has no label and needs the frame number.
        t["food"] = twoFrames("BoneToy", "🦴", 64, "");
        t["soap"] = twoFrames("ShelfSoap", "🧼", 64, "", "blank");
        t["conditioner"] = twoFrames("ShelfConditioner", "🧴", 64, "", "blank");
        t["comb"] = twoFrames("ShelfComb", "🪮", 64, "", "blank");
        make("dryer", "ShelfDryer", [](rt::Def<DataClip>& b) {
            b.frames(2).label(2, "blank");
            b.look(1, 1, Look::rect(48, 30, 0xff8fb1ff, 12, -4, -8).outline(0xc7587fff, 3));
            b.look(1, 1, Look::rect(16, 34, 0xff8fb1ff, 6, -8, 18).outline(0xc7587fff, 3));
            b.look(1, 1, Look::emoji("💨", 28, 30, -8));
            // The dryer is drawn from small shapes with gaps between them, so a square area of 68
            // makes it about as easy to press as the neighbouring glyphs of size 64.
            b.look(1, 1, Look::hitArea(68, 68));
            b.script(1, [](DataClip& c) {
                c.stop();
                c.mouseChildren = false;
            });
            b.script(2, [](DataClip& c) { c.stop(); });
        });
        make("shelf", "ToolShelf", [&t](rt::Def<DataClip>& b) {
            b.look(Look::rect(4 * L::kShelfStep + 20, 14, 0xb08b5aff, 6, 0, 38));
            const char* tools[4] = {"soap", "conditioner", "dryer", "comb"};
            // Subtracting 1.5 centres the four tools on the shelf: they sit at -1.5, -0.5, 0.5 and
            // 1.5 steps. The array strings serve as both map keys and instance names, and paths
            // such as "tub.shelf.soap" depend on them.
            for (int i = 0; i < 4; ++i)
                b.place(tools[i], freshData(t.at(tools[i])), 1, 1,
                        Pose{(i - 1.5) * L::kShelfStep, 0});
            b.script(1, [](DataClip& c) { c.stop(); });
        });

        // ---- carried copies (parked off stage)
        make("Dtommy", "DTommy", [](rt::Def<DataClip>& b) {
            b.frames(2);
            b.look(Look::emoji("🐕", 110));
            b.look(1, 1, Look::emoji("✨", 30, 44, -40));
            b.look(2, 2, Look::emoji("🟤", 18, -28, -6));
            b.hit("tommyhit", 1, 2, Pose{0, 10}, 60, 50);
            stopAt(b, {1, 2});
        });
        make("Dtowel", "DTowel", [](rt::Def<DataClip>& b) {
            b.frames(2);
            towelLooks(b, 1, 2, 0xf7c6d9ff, 0xe58fb0ff, 70, 60);
            b.look(2, 2, Look::emoji("💧", 24, 26, 24));
            stopAt(b, {1, 2});
        });
        make("Dbtowel", "DBathTowel", [](rt::Def<DataClip>& b) {
            towelLooks(b, 1, 1, 0xa8d8f0ff, 0x5aa9d6ff, 90, 70);
            stopAt(b, {1});
        });
        make("Ddryer", "DDryer", [](rt::Def<DataClip>& b) {
            b.frames(2);
            b.look(Look::rect(56, 34, 0xff8fb1ff, 14, -4, -8).outline(0xc7587fff, 3));
            b.look(Look::rect(18, 38, 0xff8fb1ff, 6, -10, 22).outline(0xc7587fff, 3));
            b.look(2, 2, Look::emoji("💨", 40, -52, -8).flipped());
            stopAt(b, {1, 2});
        });
        // Both frames carry the same glyph, so the carried copy looks the same on either one.
        t["Dbelt"] = twoFrames("DBelt", "🎗️", 70, "🎗️");
        t["Dfood"] = twoFrames("DFood", "🦴", 70, "🦴");
        t["Dsoap"] = twoFrames("DSoap", "🧼", 70, "🧼");
        t["Dconditioner"] = twoFrames("DConditioner", "🧴", 72, "🧴");
        t["Dcomb"] = twoFrames("DComb", "🪮", 70, "🪮");

        // ---- the hall's spare tools
        const std::pair<const char*, const char*> spare[] = {
            {"Dshower", "🚿"}, {"cream", "🧴"}, {"dettol", "🧪"},   {"drain", "🪣"},
            {"drop", "💧"},    {"dropper", "💉"}, {"food", "🦴"}, {"injection", "💉"}};
        // The "hall." prefix keeps these entries apart from the bath room's. Without it the hall's
        // small "food" would replace the toy stored above under the same key.
        for (auto& [n, g] : spare) t[std::string("hall.") + n] = twoFrames("HallTool", g, 28, g);
}

// The map is filled once, on the first call, by the initialiser of the second static, which relies
// on m being declared before it. Nothing changes the map afterwards, so the definition addresses
// held by factories stay valid.
const std::map<std::string, rt::ClipDef>& props() {
    static std::map<std::string, rt::ClipDef> m;
    static const bool built = (fillProps(m), true);
    (void)built;
    return m;
}

}  // namespace

// An unknown name gives a factory for an empty clip rather than an error, so a misspelt prop shows
// up as something missing on stage.
rt::Factory dogProp(const char* which) {
    std::string key = which;
    const auto& m = props();
    auto it = m.find(key);
    if (it == m.end()) return [] { return rt::Ptr(std::make_shared<rt::Clip>()); };
    return freshData(it->second);
}

// ============================================================================ the bath room

void Bathactivityzoom_1145::define(rt::Def<Bathactivityzoom_1145>& d) {
    // Frame 1 is the closed room, frames 2 and 3 are the opening zoom, and frames 4 and 5 hold the
    // room with its props and figures, which do not exist before frame 4.
    d.frames(5).label(1, "blank").label(4, "activity");
    // The zoom: the bath room's tiles open from the hall tub.
    d.look(2, 2, Look::rect(300, 180, 0xd6eef7ee, 30, L::kHallTub.x - 60, 330));
    d.look(3, 3, Look::rect(620, 360, 0xd6eef7ff, 40, 450, 290));
    // The room: tiled wall from below the top bar, floor, window.
    d.look(4, 5, Look::rect(800, 416, 0xd6eef7ff, 0, 400, 272));
    // The grid has upright lines at x = 40, 120 and so on to 760, and level lines at y = 104, 179,
    // 254 and 329. The floor is added after it and covers the lower ends of the uprights.
    for (int i = 0; i < 10; ++i) d.look(4, 5, Look::rect(2, 300, 0xbcdbe8ff, 0, 40 + 80 * i, 214));
    for (int j = 0; j < 4; ++j) d.look(4, 5, Look::rect(800, 2, 0xbcdbe8ff, 0, 400, 104 + 75 * j));
    d.look(4, 5, Look::rect(800, 120, 0xc9e3d3ff, 0, 400, 420));
    d.look(4, 5, Look::rect(110, 80, 0xfff8dcff, 12, 380, 120).outline(0xffffffff, 5));
    d.look(4, 5, Look::emoji("🌤️", 40, 380, 120));

    // The prop's map key doubles as its instance name, so renaming one here also breaks the paths
    // that reach it through "tub".
    auto prop = [&d](const char* n, rt::Point p) { d.place(n, dogProp(n), 4, 5, Pose{p.x, p.y}); };
    prop("btowel", L::kBTowel);
    prop("towel", L::kTowel);
    prop("belt", L::kBelt);
    prop("shelf", L::kShelf);
    prop("shower", L::kShower);
    prop("curtain", L::kCurtain);
    // From here the order of placing sets the depth: water, then the dog, then the tub's front, so
    // the dog appears to sit in the tub. The layers laid over the dog take no mouse, which leaves
    // the dog reachable.
    d.place("watertub", dogProp("watertub"), 4, 5, Pose{L::kBathtub.x, L::kBathtub.y - 34}).noMouse();
    d.child<watertabpppcopy_1180>("tap", 4, 5, Pose{L::kTap.x, L::kTap.y});
    d.child<Mc_Tommystep2A_1184>("tommy3", 4, 5, Pose{L::kTommy3.x, L::kTommy3.y});
    d.place("bathtub", dogProp("bathtub"), 4, 5, Pose{L::kBathtub.x, L::kBathtub.y}).noMouse();
    d.place("wateranim", dogProp("wateranim"), 4, 5, Pose{L::kBathtub.x, L::kBathtub.y - 46}).noMouse();
    d.place("wtowel", dogProp("wtowel"), 4, 5, Pose{L::kWTowel.x, L::kWTowel.y}).noMouse();
    d.place("splash", dogProp("splash"), 4, 5, Pose{L::kSplash.x, L::kSplash.y}).noMouse();
    prop("food", L::kFood);
    d.hit("hitdrain", 4, 5, Pose{L::kDrain.x, L::kDrain.y}, 70, 70);
    d.child<Mc_DoctorA_650>("doctor", 4, 5, Pose{L::kBathDoctor.x, L::kBathDoctor.y});
    d.child<Mc_Liamstand3_4hospital_1121>("liam2", 4, 5, Pose{L::kLiam2.x, L::kLiam2.y});

    d.script(1, [](Bathactivityzoom_1145& c) { c.stop(); });
    d.script(4, &Bathactivityzoom_1145::frame4);
    d.script(5, [](Bathactivityzoom_1145& c) { c.stop(); });
}

// Runs when the room has opened. It blanks the hall's figures, since the room has its own, and
// puts the boy and the dog into their first poses. The drain area starts switched off, so it takes
// no press until something enables it. If the level is not found, the hall part is skipped and the
// room is still set up.
void Bathactivityzoom_1145::frame4() {
    stop();
    auto keep = self();
    if (auto* lv = dogUp(*this, 1))
        for (const char* n : {"doctor", "tommy2", "liam1"}) lv->sendTo(n, "blank");
    if (auto h = childByName("hitdrain")) h->mouseEnabled = false;
    if (auto* l = child<rt::Clip>("liam2")) l->gotoAndStop("look at tommy");
    if (auto* t = child<rt::Clip>("tommy3")) t->gotoAndStop("Goto curtain");
}

// ============================================================================ props with scripts

void Mc_BubbleApplycopydf_1203::define(rt::Def<Mc_BubbleApplycopydf_1203>& d) {
    d.frames(30);
    for (int f = 1; f <= 30; ++f) {
        // Integer division drops one bubble every six frames: five on frames 1 to 6, four on 7 to
        // 12, and one still left on 25 to 30.
        int left = 5 - (f - 1) / 6;  // the foam washes away
        for (int i = 0; i < left; ++i) d.look(f, f, Look::emoji("🫧", 30, -44 + 22 * i, -18 + (i % 2) * 20));
        // The remainders scatter the drop without random numbers, so each run looks the same. On
        // frame 10 it sits at x = -30 + 10 = -20 and y = -70 + 50 = -20.
        d.look(f, f, Look::emoji("💧", 22, -30 + (f * 7) % 60, -70 + (f * 11) % 60));
    }
    d.script(30, &Mc_BubbleApplycopydf_1203::frame30);
}
// The end of the rinse moves the level on. The clip keeps itself alive through `keep`, because
// afterBath() may change the stage this clip stands on while this method is still running.
void Mc_BubbleApplycopydf_1203::frame30() {
    stop();
    auto keep = self();
    auto* lv = dogUp(*this, 5);
    if (!lv) return;
    lv->afterBath();
    stopIndex(S::SOUND_SHOWER);
}

// Two strokes of ten frames, the second 20 units lower. The sound starts on the first frame of a
// stroke and is cut on its last, so it never runs over into the next one. No script stops the
// timeline, so the combing repeats until the clip is taken away or halted from outside.
void dfdfjhndfodjg_1238::define(rt::Def<dfdfjhndfodjg_1238>& d) {
    d.frames(20);
    d.place("comb", boxFactory(Look::emoji("🪮", 44)), 1, 10, Pose{-40, -30}).tween(Pose{40, -20});
    d.place("comb", boxFactory(Look::emoji("🪮", 44)), 11, 20, Pose{-40, -10}).tween(Pose{40, 0});
    d.script(1, &dfdfjhndfodjg_1238::stroke).script(11, &dfdfjhndfodjg_1238::stroke);
    d.script(10, &dfdfjhndfodjg_1238::cut).script(20, &dfdfjhndfodjg_1238::cut);
}
void dfdfjhndfodjg_1238::stroke() {
    if (auto* lv = dogUp(*this, 4)) lv->playEffects("Combing");
}
void dfdfjhndfodjg_1238::cut() {
    if (dogUp(*this, 4)) stopIndex(S::SOUND_COMB);
}

// The swirl shrinks from size 37 to 10 over the ten frames. Its x is relative to the tub because
// its parent, the water, is placed at the tub's x.
void drainwater_1176::define(rt::Def<drainwater_1176>& d) {
    d.frames(10);
    for (int f = 1; f <= 10; ++f)
        d.look(f, f, Look::emoji("🌀", 40 - 3 * f, L::kDrain.x - L::kBathtub.x, 40));
    d.script(10, &drainwater_1176::frame10);
}
// Stopping first makes the hint appear once instead of at each loop. The level is three steps up:
// the water, the room, the level.
void drainwater_1176::frame10() {
    stop();
    if (auto* lv = dogUp(*this, 3)) lv->showDHint("h_bathingtowel");
}

// One drop of conditioner: an outlined spot waits on frame 1, the drop falls on frames 2 to 6 and
// lies flat from 7. The sound runs from frame 5, just before landing, to frame 8, and frame 12
// decides what comes next.
void shampoodrop2_1211::define(rt::Def<shampoodrop2_1211>& d) {
    d.frames(12);
    d.look(1, 1, Look::ellipse(16, 16, 0xffffff55).outline(0xfff3d6ff, 2));
    d.place("shampoo", boxFactory(Look::ellipse(12, 16, 0xfff3d6ff).outline(0xe0c98fff, 2)), 2, 6,
            Pose{0, -70})
        .tween(Pose{0, 0});
    d.place("shampoo", boxFactory(Look::ellipse(22, 12, 0xfff3d6ff).outline(0xe0c98fff, 2)), 7, 12,
            Pose{0, 0});
    d.script(1, &shampoodrop2_1211::frame1)
        .script(5, &shampoodrop2_1211::frame5)
        .script(8, &shampoodrop2_1211::frame8)
        .script(12, &shampoodrop2_1211::frame12);
}
void shampoodrop2_1211::frame1() { stop(); }
void shampoodrop2_1211::frame5() {
    if (auto* lv = dogUp(*this, 4)) lv->playEffects("CreamDrop");
}
void shampoodrop2_1211::frame8() {
    if (dogUp(*this, 4)) stopIndex(S::SOUND_CREAMDROP);
}
// With condCount below 4 the level is asked for another round through attachCond(). From 4 on, the
// count is cleared for a later use, the doctor's bubble asks for rubbing in, the bottle returns to
// the shelf and the dog's coat moves to the spreading stage. That last step can replace the clips
// around this one, hence `keep`.
void shampoodrop2_1211::frame12() {
    stop();
    auto keep = self();
    auto* lv = dogUp(*this, 4);
    if (!lv) return;
    if (lv->condCount >= 4) {
        lv->condCount = 0;
        if (rt::Clip* b = lv->bubbleClip(Bubble::dhint)) {
            b->visible = true;
            // The flag must be up before the jump to "end" and down right after it, so that just
            // this showing is silent and later hints call back as usual.
            lv->quietDHint = true;  // shown at once: no opening, no call back
            b->gotoAndStop("end");
            lv->quietDHint = false;
        }
        lv->setHintPicture(Bubble::dhint, "h_clean1");
        lv->docHintCalled = true;
        lv->sendToFrame("tub.shelf.conditioner", 1);
        lv->sendTo("tub.tommy3.condAct", "spreadConditioner");
    } else {
        lv->attachCond();
    }
}

// The six frames are one pass of falling water; frame6 counts the passes and ends the loop.
void water_fallcopy_1179::define(rt::Def<water_fallcopy_1179>& d) {
    d.frames(6);
    for (int f = 1; f <= 6; ++f) {
        d.look(f, f, Look::rect(10, 40, 0x7cc7f0cc, 5, 0, -38));
        d.look(f, f, Look::emoji("💧", 18, -6 + (f % 3) * 6, -50 + 8 * f));
    }
    d.script(6, &water_fallcopy_1179::frame6);
}
// Uses the level's shared talkCount as its pass counter. Starting from 0, five passes jump back to
// frame 1 and the sixth ends the wetting after 36 frames. The counter is then cleared, since other
// steps may count with it.
void water_fallcopy_1179::frame6() {
    auto keep = self();
    auto* lv = dogUp(*this, 3);
    if (!lv) return;
    ++lv->talkCount;
    if (lv->talkCount >= 6) {
        lv->talkCount = 0;
        stop();
        lv->attachTowel();
        lv->docresponseTime = 0;
        lv->setHintPicture(Bubble::dhint, "h_towel1");
        // Moves the towel holder to its empty frame 3, where this clip is no longer placed. It
        // comes last because it takes this clip off the stage, and `keep` holds the object until
        // the method returns.
        if (auto* h = dynamic_cast<rt::Clip*>(parent())) h->nextFrame();
    } else {
        gotoAndPlay(1);
    }
}

// Frame 1 is the plain tap, frame 2 has the belt tied on, frame 3 adds running water and frame 4
// is plain again. The three frames without water cut the tap sound, so leaving frame 3 for any of
// them silences it. Frames 2 and 3 do not stop by themselves; whoever sends the tap there must
// hold it.
void watertabpppcopy_1180::define(rt::Def<watertabpppcopy_1180>& d) {
    d.frames(4);
    d.look(Look::rect(16, 60, 0xb0b8c0ff, 4, -24, 10));
    d.look(Look::emoji("🚰", 70));
    d.look(2, 3, Look::emoji("🎗️", 28, -14, 24));
    for (int i = 0; i < 3; ++i) d.look(3, 3, Look::emoji("💧", 18, 18, 34 + 16 * i));
    d.hit("taphit", 1, 4, Pose{20, 52}, 40, 40);
    d.script(1, &watertabpppcopy_1180::frame1)
        .script(2, &watertabpppcopy_1180::frame2)
        .script(4, &watertabpppcopy_1180::frame4);
}
// With mouseChildren off, a press on "taphit" counts as a press on the tap itself. The area still
// exists by name as a drop target.
void watertabpppcopy_1180::frame1() {
    stopIndex(S::SOUND_TAPWATER);
    stop();
    mouseChildren = false;
}
void watertabpppcopy_1180::frame2() { stopIndex(S::SOUND_TAPWATER); }
void watertabpppcopy_1180::frame4() {
    stopIndex(S::SOUND_TAPWATER);
    stop();
    mouseChildren = false;
}
