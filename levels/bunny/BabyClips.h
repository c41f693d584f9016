#pragma once
// The heroine at the clinic, `baby1`: one state per frame, 33 frames.
//
// Callers only ever go to a label (or one frame on or back, the impatience steps) and stop,
// so she rests wherever she is sent. Each frame's script stops her there (all but frames 2,
// 11 and 33) and cuts the baby voices the state does not use (frames 5 and 22 have no
// script). Child `babyhit` on every frame; the states that hold an animation show it as a
// child (`inbaby` for the four that carry the held bunny).
//
// The impatience chains stand on consecutive frames: "Expnormalbunny1", "Exptensebunny1",
// "Expsobbingbunny1" on 11 to 13 and "Expnormalbunny", "Exptensebunny", "Expsobbingbunny"
// on 25 to 27.
#include "levels/bunny/BunnyKit.h"

BN_CLIP(Mc_Babystand3_4hospital_707)
