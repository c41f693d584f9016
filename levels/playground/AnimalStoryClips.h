#pragma once
// The animals' scenes, nested in the states of the pets, the dog, the birds and the swing:
// flights, the swing, the ball game, the walk to the bunny and the two fights. Each finds
// the level as its holder's parent.
#include "levels/playground/PlaygroundKit.h"

// The bird's flights
PG_CLIP(Flyingjaketoseesaw_219)     // charlie "Jake to seesaw"
PG_CLIP(swingcopy_189)              // swing "roxy": calls the bird over
PG_CLIP(Flyingseesawtoswing_220)    // charlie "seesaw to swing"
PG_CLIP(Flyinggotoneartommy_221)    // charlie2 "goto near tommy"
// The swing
PG_CLIP(swingcopy2_198)             // swing "charlie": the cat and the bird swing
PG_CLIP(swingcopy3_211)             // swing "fall"
// The bunny's ball game (inside bunny1)
PG_CLIP(Mc_rabbitstnd_ballplaying_423)         // "play ball"
PG_CLIP(Mc_rabbitstnd_ballplaylookroxycopy_427)// "bunny look at roxy"
PG_CLIP(Mc_rabbitstnd_ballthrowcatcopy_430)    // "Ball throw roxy charlie"
PG_CLIP(Mc_rabbit_happy_414)                   // "laugh"
PG_CLIP(Mc_rabbitstnd_ballplaylookroxy_425)    // "bunny look at roxy2": a second look
PG_CLIP(Mc_rabbitstnd_ballthrowcat_429)        // "Ball throw roxy charlie2": a second throw
// The walk and the fights
PG_CLIP(gotonearbunny_256)          // roxy2 "goto near bunny"
PG_CLIP(Mc_rabbit_roxyfight_433)    // bunny1 "Bunny roxy fight"
PG_CLIP(Tommy_normalfightroxy_400)      // tommy3 "tommycharlie"
PG_CLIP(Tommy_normalfightroxycopy_401)  // tommy3 "tommy charlie fight"
PG_CLIP(Tommy_barkingupcharlie_402)     // tommy3 "tommy barking charlie"
PG_CLIP(Tommy_barkingupcharlierun_406)  // tommy3 "tommy barking charlie fly & fall"
// The bunny's head move
PG_CLIP(Mc_rabbit_normalheadmove_422)   // bunny1 "head move"
