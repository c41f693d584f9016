#pragma once
// Loads the game module and finds its classes by name.
//
// The module is opened only from the directory given at construction (the executable's own
// directory unless a test says otherwise), never from the working directory or a search
// path. Loading finishes within `load`, which then sends "classLoaded" or "loadError".
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Module.h"

// Raised by getClass when the module has no class of the asked name.
class IllegalOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ClassLoader {
public:
    static inline const std::string CLASS_LOADED = "classLoaded";
    static inline const std::string LOAD_ERROR = "loadError";

    explicit ClassLoader(std::string dir = rt::executableDir());

    void addEventListener(const std::string& type, std::function<void()> fn);
    void removeEventListeners();

    // Opens the module file `path` (a bare file name such as "Vetwick.so") from the
    // loader's directory, then sends CLASS_LOADED or LOAD_ERROR.
    void load(const std::string& path);
    // The class `className` of the loaded module. Throws IllegalOperationError with the
    // text "<className> definition not found in <path>" when there is none.
    rt::ClassFactory getClass(const std::string& className) const;

    bool loaded() const { return module_.loaded(); }
    const std::string& path() const { return path_; }        // as given to load
    const std::string& dir() const { return dir_; }
    const std::string& file() const { return module_.path(); }  // the file opened, in full
    const std::string& lastError() const { return module_.error(); }  // the platform's reason

private:
    void dispatch(const std::string& type);

    std::string dir_;
    std::string path_;
    rt::Module module_;
    std::vector<std::pair<std::string, std::function<void()>>> listeners_;
};
