#pragma once
// The cat's prop plays (inside `roxy1`, the level two steps up), the dustbin (the level one
// step up), the tool pictures, the tray tools, the new tooth and the carry proxies.
#include "levels/cat/CatCharacterClips.h"

// ---------------------------------------------------------------- prop plays inside the cat

CAT_CLIP(Roxy_normalmouthopener_258)    // "mouth opener": one pass, then "Mouth opener play"
CAT_CLIP(Roxy_mouthopenerplay_260)      // "Mouth opener play": the doctor and Jake laugh
CAT_CLIP(Roxy_mouthopenerplaycopy_262)  // "Opener play": scratching loop; Jake's "no" once
CAT_CLIP(Roxy_playrat_263)              // "Play with rat toy": three passes; "h_opener3"
CAT_CLIP(Roxy_normalmouthcamera_1009)   // "Mouth with camera": three passes; the germ view

// `dustbin`: frame 1 at rest, 2 the lid opens with its sound, 7 closed on the opener:
// opens "h_opener1". Child `hitdustbin`.
CAT_CLIP(dustbin_987)

// ---------------------------------------------------------------- tool pictures

// The toothpaste (`paste1` in a `pogo`): frame 1 stops and takes taps as a whole, frame 2
// stops with its child `paste` taking them instead.
CAT_CLIP(Mc_Thoothpastebunchcopy_1018)
// The dental clipper and the toy mouse: one frame; their children take no taps.
CAT_CLIP(Dentalclipper_1032)
CAT_CLIP(mouse_1013)

// ---------------------------------------------------------------- tools

// Tools shown at frame 1 and hidden at "blank". Frame 1 stops and closes the children to
// the pointer, so that a tap reports the tool's own name.
CAT_CLIP(Mc_CatOpener)   // `opener`, the first mouth opener
CAT_CLIP(Mc_CatOpener1)  // `opener1`, the second
CAT_CLIP(Mc_CatRat)      // `rat`, holds the toy mouse
CAT_CLIP(Mc_CatCamera)   // `camera`
CAT_CLIP(Mc_CatBrush)    // the tray's `brush`
CAT_CLIP(Mc_CatJet)      // `jet`
CAT_CLIP(Mc_CatSucker)   // `sucker`
CAT_CLIP(Mc_CatCutter)   // `cutter`, holds the dental clipper
// `pogo`, the toothpaste holder with its child `paste1` (which takes the taps).
CAT_CLIP(Mc_CatPogo)

// `teeth`, the new tooth on the main stage: frame 1 nothing; played from frame 2 it grows in
// and stops at "activity", where its hit area `hitteeth` takes taps; played from "return"
// it goes off and stops on its last frame.
CAT_CLIP(Mc_CatNewTooth)

// ---------------------------------------------------------------- carry proxies

CAT_CLIP(Mc_Droxy)     // child `hitcat`
CAT_CLIP(Mc_Dtorch)
CAT_CLIP(Mc_Dopener)   // frame 1 the first opener, frame 2 the second; child `hitopener`
CAT_CLIP(Mc_Drat)      // child `hitrat`
CAT_CLIP(Mc_Dcamera)
CAT_CLIP(Mc_Dpaste)
CAT_CLIP(Mc_Dbrush)
CAT_CLIP(Mc_Djet)      // child `hitjet`
CAT_CLIP(Mc_Dsucker)
CAT_CLIP(Mc_Dcutter)
CAT_CLIP(Mc_Dteeth)
