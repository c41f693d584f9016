#pragma once
// The dog level's own clips: Liam, the doctor's two walks and talks, the two bubbles that
// belong to this level, Tommy in the hall and in the bath room with his state clips, the
// bath room scene and its props.
//
// Every clip that acts on the level climbs a fixed number of parents and acts only when it
// finds Step7_Vetwick there; otherwise it only stops where it stops.
#include "runtime/Clip.h"

// ============================================================================ Liam

// Liam's state clip (`liam`, `liam1` and `tub.liam2`), 30 still states chosen by label; each
// stops and cuts his laugh, tense and sob voices but the one it keeps. Child `liamhit`.
class Mc_Liamstand3_4hospital_1121 : public rt::Clip {
public:
    RT_CLIP(Mc_Liamstand3_4hospital_1121)
    static void define(rt::Def<Mc_Liamstand3_4hospital_1121>& d);
};

// "ok doc": Liam's answer to the doctor in the hall.
class Mc_Liamokdocdailog_1125 : public rt::Clip {
public:
    RT_CLIP(Mc_Liamokdocdailog_1125)
    static void define(rt::Def<Mc_Liamokdocdailog_1125>& d);
    void frame4();
    void frame27();
    void frame30();
};

// "laugh_jump": Liam laughs at Tommy's jump to the curtain, two passes on talkCount.
class Mc_Liam_aftertommyjump_1123 : public rt::Clip {
public:
    RT_CLIP(Mc_Liam_aftertommyjump_1123)
    static void define(rt::Def<Mc_Liam_aftertommyjump_1123>& d);
    void frame5();
};

// "dailog1": Liam tells Tommy not to jump.
class Mc_Liamsaydontjump_1127 : public rt::Clip {
public:
    RT_CLIP(Mc_Liamsaydontjump_1127)
    static void define(rt::Def<Mc_Liamsaydontjump_1127>& d);
    void frame23();
};

// "Thinking": three passes on talkCount (tested before it is raised).
class Mc_Liamstep2thinking_1136 : public rt::Clip {
public:
    RT_CLIP(Mc_Liamstep2thinking_1136)
    static void define(rt::Def<Mc_Liamstep2thinking_1136>& d);
    void frame7();
};

// "chutki": the finger snap that opens Liam's bone-toy hint.
class Mc_Liamstep2Chutaki_1138 : public rt::Clip {
public:
    RT_CLIP(Mc_Liamstep2Chutaki_1138)
    static void define(rt::Def<Mc_Liamstep2Chutaki_1138>& d);
    void frame4();
    void frame8();
    void frame22();
};

// "sayno": Liam stops Tommy licking his leg; opens the comb hint.
class Mc_Liamsayno_1129 : public rt::Clip {
public:
    RT_CLIP(Mc_Liamsayno_1129)
    static void define(rt::Def<Mc_Liamsayno_1129>& d);
    void frame3();
    void frame21();
};

// "thanku": Liam thanks the doctor; then he is happy and the level ends.
class Mc_Liamsaytylevel4_1130 : public rt::Clip {
public:
    RT_CLIP(Mc_Liamsaytylevel4_1130)
    static void define(rt::Def<Mc_Liamsaytylevel4_1130>& d);
    void frame3();
    void frame19();
};

// "happy": a laugh loop with no script that acts.
class Mc_Liam_laughlookliam_1135 : public rt::Clip {
public:
    RT_CLIP(Mc_Liam_laughlookliam_1135)
    static void define(rt::Def<Mc_Liam_laughlookliam_1135>& d);
};

// Liam with Tommy, looking at the doctor: frame 9 sends the bath doctor to "welcome" and
// Liam to "lookdoc". Nothing in the story asks for its state ("withtommy").
class Mc_Liamlookatdoctorwithtommy_1140 : public rt::Clip {
public:
    RT_CLIP(Mc_Liamlookatdoctorwithtommy_1140)
    static void define(rt::Def<Mc_Liamlookatdoctorwithtommy_1140>& d);
    void frame9();
};

// "Near tub" of the walking Liam: frame 7 stops and plays the bath room from frame 2.
class liam_backneartub_1133 : public rt::Clip {
public:
    RT_CLIP(liam_backneartub_1133)
    static void define(rt::Def<liam_backneartub_1133>& d);
    void frame7();
};

// ============================================================================ doctor

// The hall doctor's "dialog5": two talk sections of five passes each on talkCount, then
// Liam answers "ok doc".
class Mc_DoctorAnormaldialogtommytobath_682 : public rt::Clip {
public:
    RT_CLIP(Mc_DoctorAnormaldialogtommytobath_682)
    static void define(rt::Def<Mc_DoctorAnormaldialogtommytobath_682>& d);
    void frame7();
    void frame15();
    void frame16();
    void frame27();
    void frame29();
};

// The hall doctor's "Goto bath tub": a walk that stops at frame 6.
class Gotobathtub_687 : public rt::Clip {
public:
    RT_CLIP(Gotobathtub_687)
    static void define(rt::Def<Gotobathtub_687>& d);
    static constexpr rt::Point kStride{38, 6};  // one frame's way towards the hall's tub
    void walk(int frame);

private:
    rt::Point from_;
};

// Registers the two clips above on the doctor's states "dialog5" and "Goto bath tub".
void registerDogDoctorClips();

// ============================================================================ bubbles

class hintbubbleLiam2_1253 : public rt::Clip {
public:
    RT_CLIP(hintbubbleLiam2_1253)
    static void define(rt::Def<hintbubbleLiam2_1253>& d);
    void callLevel();
};

class hintbubbletommy_1251 : public rt::Clip {
public:
    RT_CLIP(hintbubbletommy_1251)
    static void define(rt::Def<hintbubbletommy_1251>& d);
    void callLevel();
};

// ============================================================================ Tommy

// Tommy on the examination table (`tommy1`): "normaldirty" with his tap area `tommyhit`,
// or "blank".
class DogTommyOnTable : public rt::Clip {
public:
    RT_CLIP(DogTommyOnTable)
    static void define(rt::Def<DogTommyOnTable>& d);
};

// Tommy in the hall's tub (`tommy2`): "blank" or "normaldirty"; takes no presses.
class Mc_Tommy2_1100 : public rt::Clip {
public:
    RT_CLIP(Mc_Tommy2_1100)
    static void define(rt::Def<Mc_Tommy2_1100>& d);
};

// Tommy in the bath room (`tub.tommy3`): his states by label, each with its picture or
// animation as the child `tommy`; `thit` on every state; the conditioner patches `mc1` to
// `mc4` and the layer `condAct` on "Drop conditioner". Takes no presses.
class Mc_Tommystep2A_1184 : public rt::Clip {
public:
    RT_CLIP(Mc_Tommystep2A_1184)
    static void define(rt::Def<Mc_Tommystep2A_1184>& d);
};

#define DOG_TOMMY_CLIP(Cls)                      \
    class Cls : public rt::Clip {                \
    public:                                      \
        RT_CLIP(Cls)                             \
        static void define(rt::Def<Cls>& d);     \
    };
DOG_TOMMY_CLIP(Tommy_jumpnearcurtain_1188)
DOG_TOMMY_CLIP(Tommy_playcurtaincopy_1190)
DOG_TOMMY_CLIP(Tommy_playcurtain_1191)
DOG_TOMMY_CLIP(Tommy_showerani_1244)
DOG_TOMMY_CLIP(Tommy_normalbeltwater_1194)
DOG_TOMMY_CLIP(Tommy_shek_1111)
DOG_TOMMY_CLIP(Tommy_dryingeye_1240)
DOG_TOMMY_CLIP(Tommy_dryingear_1241)
DOG_TOMMY_CLIP(Tommy_barkingbelt_1205)
DOG_TOMMY_CLIP(Tommy_jumpwithbelt_1207)
DOG_TOMMY_CLIP(Tommy_jump_396)
DOG_TOMMY_CLIP(Tommy_jumpcopy6_1186)
DOG_TOMMY_CLIP(Tommy_eatingfoodcopy_1227)
DOG_TOMMY_CLIP(Tommy_soaprub_1196)
DOG_TOMMY_CLIP(Tommy_soaprubremove_1204)
DOG_TOMMY_CLIP(Tommy_shek2ndttym_1187)
DOG_TOMMY_CLIP(Tommy_cleaning_1242)
DOG_TOMMY_CLIP(Tommy_leglicking_1234)
DOG_TOMMY_CLIP(Tommy_normalcombing_1237)
// Tommy standing for the conditioner: his picture with a `foam` to spread on.
DOG_TOMMY_CLIP(DogConditionerPose)
// Tommy's coat layers: `foam` ("none", "soap" with the soap layer `mc`, "clean" with the
// rinse), the soap layer (frames 1 empty to 6 full), a conditioner patch (frames 1 to 7),
// a spread mark (frames 1 to 7, "end" on 7), `condAct` (frame 1 the drop spots,
// "spreadConditioner" the marks), `body` and `water` (frame 2 wet).
DOG_TOMMY_CLIP(DogTommyFoam)
DOG_TOMMY_CLIP(DogSoapLayer)
DOG_TOMMY_CLIP(DogConditionerPatch)
DOG_TOMMY_CLIP(DogSpreadMark)
DOG_TOMMY_CLIP(DogConditionerLayer)
DOG_TOMMY_CLIP(DogTommyBody)
DOG_TOMMY_CLIP(DogTommyWater)
#undef DOG_TOMMY_CLIP

// ============================================================================ bath room

// The bath room (`tub`): 1 "blank" (shows nothing), 2 and 3 the zoom in, 4 "activity" the
// room at rest (stops; sends the hall's doctor, Tommy and Liam away; Tommy runs to the
// curtain), 5 stops.
class Bathactivityzoom_1145 : public rt::Clip {
public:
    RT_CLIP(Bathactivityzoom_1145)
    static void define(rt::Def<Bathactivityzoom_1145>& d);
    void frame4();
};

// The foam rinse ("clean" of Tommy's foam): frame 30 stops and ends the shower.
class Mc_BubbleApplycopydf_1203 : public rt::Clip {
public:
    RT_CLIP(Mc_BubbleApplycopydf_1203)
    static void define(rt::Def<Mc_BubbleApplycopydf_1203>& d);
    void frame30();
};

// The comb strokes inside Tommy's combing: two strokes every 20 frames, never stopping.
class dfdfjhndfodjg_1238 : public rt::Clip {
public:
    RT_CLIP(dfdfjhndfodjg_1238)
    static void define(rt::Def<dfdfjhndfodjg_1238>& d);
    void stroke();
    void cut();
};

// The draining water (frame 2 of `watertub`): frame 10 stops and opens "h_bathingtowel".
class drainwater_1176 : public rt::Clip {
public:
    RT_CLIP(drainwater_1176)
    static void define(rt::Def<drainwater_1176>& d);
    void frame10();
};

// A conditioner drop spot (`c1` to `c4`): waits on frame 1; played from 2 the drop falls;
// frame 12 stops and hands over.
class shampoodrop2_1211 : public rt::Clip {
public:
    RT_CLIP(shampoodrop2_1211)
    static void define(rt::Def<shampoodrop2_1211>& d);
    void frame1();
    void frame5();
    void frame8();
    void frame12();
};

// The water falling on the towel under the running tap (frame 2 of `wtowel`).
class water_fallcopy_1179 : public rt::Clip {
public:
    RT_CLIP(water_fallcopy_1179)
    static void define(rt::Def<water_fallcopy_1179>& d);
    void frame6();
};

// The bath tap (`tub.tap`), child `taphit`: 1 at rest, 2 closed with the belt tied to it,
// 3 running, 4 unused.
class watertabpppcopy_1180 : public rt::Clip {
public:
    RT_CLIP(watertabpppcopy_1180)
    static void define(rt::Def<watertabpppcopy_1180>& d);
    void frame1();
    void frame2();
    void frame4();
};

// The bath room's other pieces and the carried copies, as plain prop clips.
rt::Factory dogProp(const char* which);
