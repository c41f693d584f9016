#pragma once
// The bunny: its parts, the bunny on the bed (`bunny`, a state clip) and the treatment
// animations that stand on its frames.
//
// Every animated bunny is made of two parts the level dresses every tick: `body` (the bunny
// itself; frame 2 "bandage" adds the body bandage) and `face` (frame 2 "wound", 3 "cream",
// 4 "bandage"). A treatment animation stands on a frame of `bunny` under the instance name
// `bunny`, so the level finds the parts as `bunny.bunny.face` and `bunny.bunny.body`; it
// reaches the level as its parent's parent and ends by sending its parent to another label.
#include "levels/bunny/BunnyKit.h"

// ---------------------------------------------------------------- parts

// The bunny's body: the bunny glyph; frame 1 "normal", frame 2 "bandage". Stops.
BN_CLIP(BunnyBody)
// The bunny's face marks: 1 "normal" (none), 2 "wound", 3 "cream", 4 "bandage". Stops.
BN_CLIP(BunnyFace)
// The bunny at rest: `body` and `face`. Stands on the plain frames of `bunny`.
BN_CLIP(BunnyIdle)
// The bunny in the heroine's arms (`inbunny` of her four holding animations): a smaller
// bunny with `body` and `face`.
BN_CLIP(BunnyHeld)
// The same bunny on her frames that show it without a holding animation: it dresses itself
// from the level's look when she enters the frame (the level two parents up).
BN_CLIP(BunnyInArms)

// ---------------------------------------------------------------- the bunny on the bed

// `bunny`: a state clip without frame scripts; the level and the animations below move it
// by label: "blank" (no bunny), "normal", "normal1", "clean eyes", "Eye drop",
// "Eye over hand", "Jump baby hand", "carrot eating", "apply cream", "cream apply",
// "with bandage", "no", "looksobbing", "play with ball", "throw ball", "sobbing".
// Child `bunnyhit` (the drop target of most tools) on every frame that shows the bunny.
BN_CLIP(BunnyOnBed)

// ---------------------------------------------------------------- treatment animations

// "clean eyes": the wet cotton wipes the eyes; frame 34 opens "h_edropper".
BN_CLIP(Mc_rabbit_cottonmove_754)
// "Eye drop": two drops, each with its sound; frame 17 puts the dropper back on the tray.
BN_CLIP(Mc_rabbit_eyedrop_756)
// "Eye over hand": the bunny rubs its eyes; frame 17 moves on to the jump.
BN_CLIP(Mc_rabbit_eyeoverhand_757)
// "Jump baby hand": the bunny jumps into the heroine's arms; frame 13 leaves the bed blank.
BN_CLIP(Jumpbabyhand_758)
// "carrot eating": the eating sound loops from frame 6 to frame 58; then "h_dettol".
BN_CLIP(Mc_rabbit_eatingcarrot_759)
// "apply cream": the antiseptic cotton dabs the wound; two passes, then "h_cream".
BN_CLIP(Mc_rabbit_applycottonwound_760)
// "cream apply": the cream goes on; frame 17 opens "h_bandage" and marks the cream.
BN_CLIP(Mc_rabbit_creamapply_762)
// "no": the bandaged bunny refuses the syringe (child `bandage`); ends at "looksobbing".
BN_CLIP(Mc_rabbit_sayno_753)
// "play with ball": loops; the ball sound comes on every pass.
BN_CLIP(Mc_rabbit_playball_765)
// "throw ball": the injection while the bunny throws its ball; frame 20 opens "h_bandage1".
BN_CLIP(Mc_rabbit_playballcopy_769)
