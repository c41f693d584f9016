#include "Module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace rt {

std::string executableDir() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "";
    std::string p(buf, static_cast<std::size_t>(n));
    auto slash = p.rfind('/');
    return slash == std::string::npos ? "" : p.substr(0, slash + 1);
}

Module::~Module() {
    // The module's code stays mapped for the rest of the run: objects it made may outlive us.
}

bool Module::load(const std::string& dir, const std::string& fileName) {
    error_.clear();
    if (fileName.empty() || fileName.find('/') != std::string::npos || dir.empty() ||
        dir.front() != '/') {
        error_ = "bad module path";
        return false;
    }
    path_ = dir + (dir.back() == '/' ? "" : "/") + fileName;
    // An absolute path: dlopen never searches the working directory or the library path.
    handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        error_ = dlerror();
        return false;
    }
    registry_ = reinterpret_cast<ModuleRegistryFn>(dlsym(handle_, RT_MODULE_REGISTRY_SYMBOL));
    // A module without the registry holds no classes we can find; findClass says so.
    return true;
}

void* Module::symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

ClassFactory Module::findClass(const std::string& className) const {
    return registry_ ? registry_(className.c_str()) : nullptr;
}

}  // namespace rt
