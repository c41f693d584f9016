// The game module's class registry: the one symbol the host looks up after opening
// Vetwick.so. The host never links the module, so classes are found by name only.
#include <cstring>

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "runtime/Module.h"

namespace {
rt::Ptr makeVetwick() { return rt::make<Vetwick>(); }
}  // namespace

extern "C" __attribute__((visibility("default"))) rt::ClassFactory rt_module_find_class(
    const char* name) {
    if (name && std::strcmp(name, "Vetwick") == 0) return &makeVetwick;
    return nullptr;
}

// The sound table, for tools that list every sound (vetwick --render-sounds).
extern "C" __attribute__((visibility("default"))) const rt::SoundRow* rt_module_sound_table(int* count) {
    static const std::vector<rt::SoundRow> rows = SoundController_Vetwick::table();
    if (count) *count = static_cast<int>(rows.size());
    return rows.data();
}
