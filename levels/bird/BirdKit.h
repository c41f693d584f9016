#pragma once
// Small helpers the bird level's clip files share: poses at layout points, the level a
// clip sits in, and the clip that holds it.
#include "core/clips/ClipKit.h"
#include "levels/bird/Step5_Vetwick.h"

namespace bird {

// A pose at `p`, scaled by `s` both ways.
inline rt::Pose at(rt::Point p, double s = 1) { return rt::Pose{p.x, p.y, s, s}; }

// The bird level `steps` parents up, or null.
inline Step5_Vetwick* levelAt(const rt::Clip& c, int steps) { return levelUp<Step5_Vetwick>(c, steps); }
// The level of a clip inside a character's state clip (two parents up).
inline Step5_Vetwick* levelOf(const rt::Clip& c) { return levelAt(c, 2); }

// The clip's parent as a clip (the state clip a dialog or prop plays inside).
inline rt::Clip* holder(const rt::Clip& c) { return dynamic_cast<rt::Clip*>(c.parent()); }

}  // namespace bird
