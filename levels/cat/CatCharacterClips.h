#pragma once
// Jake, the cat on the bed, and the dialog clips that play inside Jake and the doctor at
// their dialog labels. A dialog clip's parent is its character; the level is two steps up.
#include "runtime/Clip.h"

#define CAT_CLIP(Cls)                           \
    class Cls : public ::rt::Clip {             \
    public:                                     \
        RT_CLIP(Cls)                            \
        static void define(::rt::Def<Cls>& d);  \
    };

// `jack`: Jake's state clip, 57 frames, with his hit area `jackhit` on every frame. Each
// scripted frame stops and cuts his laugh, tense and sob voices but the one it keeps.
CAT_CLIP(Mc_Jakestand3_4hospital_990)

// `roxy1`: the cat on the bed. Frame 1 ("blank") stops and closes her children to the
// pointer, so that a tap anywhere on her reports "roxy1". Child `hitcat` on every frame.
CAT_CLIP(Mc_Roxystep2_1004)

// Jake's dialogs.
CAT_CLIP(Mc_Jacknomalroxyatbeginining_1003)  // "jakewidroxy": opening talk, three passes
CAT_CLIP(Mc_Jacknomalsaypetunwell_999)       // "say unwell": one pass, then "lets check"
CAT_CLIP(Mc_Jacknomalcopy4_992)              // "noroxy": Jake says no; opens "h_rat"
CAT_CLIP(Mc_Jacknomalcopy5_896)              // "sayok": Jake says ok; opens "h_opener5"
CAT_CLIP(Mc_Jacklaughafterzoom_892)          // "laugh1": three passes; opens "h_opener6"
CAT_CLIP(Mc_Jacknomalroxytydoc_998)          // "tydoc": thanks; Jake to "happy1"

// The doctor's dialogs (registered with the doctor's clip under their labels).
CAT_CLIP(Mc_DoctorAnormalletscheck_685)      // "lets check": two passes; opens "h_roxy"
CAT_CLIP(Mc_DoctorAnormaldialogcopy2_679)    // "dailog3": two passes; Jake to "sayok"

// Registers the doctor's two dialog clips with the shared doctor clip.
void registerCatDoctorDialogs();
