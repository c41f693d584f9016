#pragma once
// Loading the game module: a shared library opened only from the host executable's own
// directory, whose classes are found by name through one exported registry function.
#include <functional>
#include <memory>
#include <string>

#include "Display.h"

namespace rt {

using ClassFactory = Ptr (*)();

// Every game module exports this one C function. It returns the factory for a class name,
// or nullptr when the module has no such class.
#define RT_MODULE_REGISTRY_SYMBOL "rt_module_find_class"
using ModuleRegistryFn = ClassFactory (*)(const char* className);

// The directory holding the running executable (from /proc/self/exe), with a trailing '/'.
std::string executableDir();

class Module {
public:
    Module() = default;
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // Opens `fileName` (a bare file name such as "Vetwick.so") from `dir`. Names with a
    // directory part are refused. Returns false and sets error() when it cannot be loaded.
    bool load(const std::string& dir, const std::string& fileName);
    bool loaded() const { return handle_ != nullptr; }
    ClassFactory findClass(const std::string& className) const;
    // Any other exported symbol of the module; nullptr when it has none of that name.
    void* symbol(const char* name) const;
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

private:
    void* handle_ = nullptr;
    ModuleRegistryFn registry_ = nullptr;
    std::string error_, path_;
};

}  // namespace rt
