#pragma once
// The bunny level's tools: the tray and shelf tools, the water bowl, the eye-drop bottle and
// its dropper filling, the syringe and its filling, the eye close-up, and the carried
// proxies. Tools on the tray show on frame 1 and hide on "blank"; their children take no
// taps, so a tap carries the tool's own instance name.
#include "levels/bunny/BunnyKit.h"

// ---------------------------------------------------------------- tray and shelf

BN_CLIP(BunnyCotton)        // `cotton`, the cotton ball; "blank" once first taken
BN_CLIP(BunnyEyeDropper)    // `edropper`; "blank" while carried
BN_CLIP(BunnyCarrot)        // `carrot`
BN_CLIP(BunnyCreamJar)      // `cream`
BN_CLIP(BunnyBandage)       // `bandage` and `bandage1`
BN_CLIP(BunnyBall)          // `ball`, the ball on the cabinet
BN_CLIP(BunnyThrownBall)    // `ball1`, the thrown ball on the floor: frame 1, "blank"
BN_CLIP(BunnyMedicineBottle)  // `bottle1`, the medicine bottle beside the syringe

// ---------------------------------------------------------------- water bowl

// `water`: frame 1 the bowl (stops), frame 2 the dipping (`Mc_Emptybowlcopy2_822`); child
// `hitwater`, the drop target of the cotton.
BN_CLIP(BunnyWaterBowl)
// The dipping: frame 9 stops and calls the level's attachCotton (two parents up).
BN_CLIP(Mc_Emptybowlcopy2_822)

// ---------------------------------------------------------------- eye drops

// `eyedrop`: frame 1 stops (children take no taps); frame 2 fills the dropper. Child `syrup`
// (frame 2: the level after the dropper was filled).
BN_CLIP(Eyedropbottle_796)
BN_CLIP(BunnySyrup)
// The filling on the bottle's frame 2: frame 13 stops and calls attachDropper.
BN_CLIP(Eyebottlecopy_805)
// The other filling, which calls attachDropper at once on its frame 1 (not placed).
BN_CLIP(Eyebottlecopy2_806)

// ---------------------------------------------------------------- syringe

// `injection`: 1 the empty syringe (stops; children take no taps), 2 filling (child
// `filling`), 3 filled (opens "h_injection1"), 4 "blank".
BN_CLIP(injection_807)
// The filling: hides the level's medicine bottle from frame 2 to 25, shows its own `bottle1`;
// frame 26 shows the level's bottle again and moves the syringe to frame 3.
BN_CLIP(syringe_animation_809)
// A syringe pricking, 20 frames, played once (in the bunny's "throw ball").
BN_CLIP(injectioncopy2_770)

// ---------------------------------------------------------------- eye close-up

// `bunnyZoom`: 1 "blank" (stops), 2 to 3 opening, 4 "activity" (stops; shows the doctor's
// bubble beside it with "h_btorchmoving"), "return" closing, 8 ends it (the doctor
// explains when the check was done) and goes back to "blank". Children `bunny1` (the zoomed
// face), `hiteye1`, `hiteye2` and `torchBar`.
BN_CLIP(Mc_Bunnyzoomactivity_842)
BN_CLIP(BunnyZoomFace)

// ---------------------------------------------------------------- carried proxies

BN_CLIP(BunnyDtorch)
BN_CLIP(BunnyDcotton)        // 1 dry, 2 with antiseptic, 3 wet
BN_CLIP(BunnyDedropper)      // 1 empty, 2 filled
BN_CLIP(BunnyDcarrot)
BN_CLIP(BunnyDcream)
BN_CLIP(BunnyDbandage)
BN_CLIP(BunnyDinjection)     // 1 empty, 2 filled
BN_CLIP(BunnyDball)
BN_CLIP(BunnyDbunnyinfected)  // the wounded bunny as first taken from the heroine
BN_CLIP(BunnyDbunny)          // children `face` and `body`
