#pragma once
// Small helpers the dog level's clip files share: the level a clip sits in and the clip
// that holds it.
#include <string>

#include "core/clips/ClipKit.h"
#include "levels/dog/Step7_Vetwick.h"

namespace dog {

// The dog level `steps` parents up, or null.
inline Step7_Vetwick* dogUp(const rt::DisplayObject& c, int steps) { return levelUp<Step7_Vetwick>(c, steps); }

// The clip's parent as a clip (the state clip a dialog or story clip plays inside).
inline rt::Clip* holder(const rt::DisplayObject& c) { return dynamic_cast<rt::Clip*>(c.parent()); }

// Sends the holder to `label` and stops it there.
inline void sendHolder(const rt::DisplayObject& c, const std::string& label) {
    if (rt::Clip* h = holder(c)) h->gotoAndStop(label);
}

}  // namespace dog
