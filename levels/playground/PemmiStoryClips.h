#pragma once
// The heroine's own animations, nested in her state clips: the slide and the laugh after
// it, the skipping and its laugh, and her talks with the injured bunny in her arms. Each
// finds the level as its parent's parent and moves the story on at its last frame.
#include "levels/playground/PlaygroundKit.h"

PG_CLIP(Babystnd3_4normalsliding_494)        // pemmi2 "sliding": down the slide
PG_CLIP(Babystnd3_4normalwithbunnylaugh_495) // pemmi2 "laugh wid bunny": two laughs
PG_CLIP(Babystnd3_4laughslide_491)           // pemmi2 "laughslide": laughs on the slide
PG_CLIP(Babystnd3_4normalwithbunny_455)      // pemmi1 "Expnormalbunny": idles with the bunny
PG_CLIP(Babystnd3_4normalskipping_472)       // pemmi3 "start play": six skips
PG_CLIP(Babystnd3_4laugh_448)                // pemmi3 "laugh1": laughs, then Jake comes
PG_CLIP(Babystnd3_4normalwithbunnycopy2_457) // pemmi3 "withbunny2": talks to Liam
PG_CLIP(Babystnd3_4normalwithbunnycopy3_459) // pemmi3 "pemmi2liamjack": talks to both
PG_CLIP(Babystnd3_4normalwithbunnycopy_456)  // pemmi3 "withbunny": picks the bunny up
PG_CLIP(Mc_InjuredBunnyInArms)               // the child `bunny` of the three talks above
