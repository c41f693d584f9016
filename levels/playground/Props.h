#pragma once
// The playground's props: the merry-go-round and its rides, the plus sign that calls the
// car, the car with its arrival and departure, the drive's background pan, the group at
// the clinic door with its walk-in, and the simple scene pieces (rope, ball, slide, door,
// clinic button, the pointing hands).
#include "levels/playground/PlaygroundKit.h"

PG_CLIP(Mc_Merrygoround_119)        // `merry`
PG_CLIP(Mc_horsesliderpemmicopy_159)// merry "merryplay": the ride
PG_CLIP(Mc_horsesliderpemmiexp_181) // merry frame 2: the children on the stopped ride
PG_CLIP(bathroombtncopy_562)        // `plussign`
PG_CLIP(carin_615)                  // `car`
PG_CLIP(Mc_CarBody)                 // the car's child `car`: 1 empty, 2 the children inside
PG_CLIP(carentercopy_616)           // car "in": drives up
PG_CLIP(cargoout_629)               // car "goout": leaves the clinic front
PG_CLIP(bgpancopy2_633)             // the level's frame 6: the drive
PG_CLIP(Mc_FriendsClinic)           // `friends`: the group at the clinic door
PG_CLIP(Mc_Inbaby)                  // the group's child `inbaby`: "end" once walking in
PG_CLIP(goinchar_642)               // friends frame 3: the walk-in
PG_CLIP(Mc_HosDoor)                 // `hosdoor`: 1 closed, 2 open
PG_CLIP(Mc_BtnInShop)               // `btnInShop`: the clinic-door button
PG_CLIP(Mc_SkippingRope)            // `skipping`
PG_CLIP(Mc_BallGarden)              // `ball`
PG_CLIP(Mc_SlideGarden)             // `slide`
PG_CLIP(Mc_MerryHand)               // `merryhand`
PG_CLIP(Mc_GuideHandGarden)         // `hand`: the guide hand's 19 labels
PG_CLIP(Mc_HandBob)                 // the bobbing finger the hands draw with
