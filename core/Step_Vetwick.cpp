/*
 * Builds a level on the clip's default timeline or a given one.
 */
#include "core/Step_Vetwick.h"

Step_Vetwick::Step_Vetwick() = default;
Step_Vetwick::Step_Vetwick(const rt::ClipDef& def) : rt::Clip(def) {}
