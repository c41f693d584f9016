#pragma once
// What follows the finger while the player carries something: one proxy clip per carried
// object, parked off stage by the level while not in use. Their boxes are what the drop
// tests compare with the targets.
#include "levels/playground/PlaygroundKit.h"

PG_CLIP(Pg_Dliam)        // Liam
PG_CLIP(Pg_Dtommy)       // the dog: 1 clean, 2 dirty
PG_CLIP(Pg_Dbunny)       // the bunny: 1 well, 2 injured
PG_CLIP(Pg_Dpemmi1)      // the heroine holding the bunny
PG_CLIP(Pg_Dliamtommy)   // Liam with the dog
PG_CLIP(Pg_Dskipping)    // the rope
PG_CLIP(Pg_Dfriends)     // the three children: 1 for the merry-go-round, 2 for the car
PG_CLIP(Pg_Dball)        // the ball
PG_CLIP(Pg_Droxy)        // the cat
PG_CLIP(Pg_Dcharlieleg)  // the bird: 2 with the hurt leg
