// The game module's class registry: the one symbol the host looks up after opening
// Vetwick.so. The host never links the module, so classes are found by name only.
#include <cstring>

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
