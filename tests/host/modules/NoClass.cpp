// A game module that answers the registry but holds no controller class: the host must
// report the missing class and keep its preloader.
#include "runtime/Module.h"

extern "C" __attribute__((visibility("default"))) rt::ClassFactory rt_module_find_class(
    const char*) {
    return nullptr;
}
