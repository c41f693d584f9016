#include "host/ClassLoader.h"

ClassLoader::ClassLoader(std::string dir) : dir_(std::move(dir)) {}

void ClassLoader::addEventListener(const std::string& type, std::function<void()> fn) {
    listeners_.emplace_back(type, std::move(fn));
}

void ClassLoader::removeEventListeners() { listeners_.clear(); }

void ClassLoader::load(const std::string& path) {
    path_ = path;
    // A failed or refused open is one outcome for the caller, whatever the platform's reason.
    dispatch(module_.load(dir_, path) ? CLASS_LOADED : LOAD_ERROR);
}

rt::ClassFactory ClassLoader::getClass(const std::string& className) const {
    rt::ClassFactory f = module_.loaded() ? module_.findClass(className) : nullptr;
    if (!f) throw IllegalOperationError(className + " definition not found in " + path_);
    return f;
}

void ClassLoader::dispatch(const std::string& type) {
    auto copy = listeners_;  // a handler may drop this loader's listeners
    for (auto& [t, fn] : copy)
        if (t == type) fn();
}
