#pragma once
// The heroine in the garden: one state clip per place she stands (by the slide, on the
// slide, on the floor), the group with Liam and Jake at the car, and her hint bubble.
#include "levels/playground/PlaygroundKit.h"

PG_CLIP(Mc_Babystandinggarden_308)        // `pemmi1`: at the start, then given the bunny
PG_CLIP(Mc_Babystanding3_4garden_489)     // `pemmi2`: on the slide
PG_CLIP(Mc_Babystanding3_4gardencopy_444) // `pemmi3`: on the playground floor
PG_CLIP(pemmifriends_608)                 // `PLJ`: with Liam and Jake beside the car
PG_CLIP(hintbubblepemmi1_526)             // `hint`: her bubble; calls actHint when open
PG_CLIP(Mc_HintPicturesPemmi)             // the bubble's pictures, one per hint label
