#pragma once
// Application services: lifecycle events, the back key, keep-awake, quit, orientation,
// the native yes/no dialog, analytics and the link opener. Each is an interface with an SDL
// implementation (runtime/sdl) and a recording fake (here) for tests and headless runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Display.h"

namespace rt {

enum class AppEventType { Activate, Deactivate, BackKey, OrientationChanging };

enum class Orientation { Default, UpsideDown, RotatedLeft, RotatedRight };
const char* orientationName(Orientation o);

struct AppEvent {
    AppEventType type;
    Orientation before = Orientation::Default, after = Orientation::Default;
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

// Listeners for application events, keyed like display listeners.
class AppEvents {
public:
    using Fn = std::function<void(AppEvent&)>;
    void add(AppEventType t, ListenerKey key, Fn fn);
    void remove(AppEventType t, ListenerKey key);
    bool has(AppEventType t) const;
    template <class T>
    void on(AppEventType t, T* self, void (T::*fn)(AppEvent&)) {
        add(t, ListenerKey::of(self, fn), [self, fn](AppEvent& e) { (self->*fn)(e); });
    }
    // Returns true when a listener vetoed the event (orientation changes).
    bool dispatch(AppEvent& e);
    void clear() { list_.clear(); }

private:
    struct Entry {
        AppEventType type;
        ListenerKey key;
        Fn fn;
    };
    std::vector<Entry> list_;
};

struct DialogRequest {
    std::string title, message, yes, no;
};

// Link-opening rule shared by every front end: only https links to a listed host, with no
// spaces or control characters, may leave the game. Anything else is refused.
bool isSafeLink(const std::string& url, const std::vector<std::string>& allowedHosts);
// A text as the one-line trace can carry it: newlines, tabs and other control characters
// written as escapes (\n, \x1b).
std::string printable(const std::string& s);

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void setKeepAwake(bool on) = 0;
    virtual void quit() = 0;
    virtual std::string cpuArchitecture() const = 0;  // "ARM" on phones, "x86" on desktops
    // Shows a modal yes/no dialog; `answer(true)` when the first (yes) button is chosen.
    virtual void showDialog(const DialogRequest& req, std::function<void(bool)> answer) = 0;
    // Opens a link outside the game. Returns false when refused (the caller ignores that).
    virtual bool openLink(const std::string& url, const std::string& window) = 0;
    // Analytics: reports one screen view. No service, nothing sent.
    virtual void trackScreenView(const std::string& name) = 0;
    // Asks for freed memory to be reclaimed now (a hint; may do nothing).
    virtual void reclaimMemory() {}
    // Gives keyboard focus to an object (no focus rectangle is drawn).
    virtual void setFocus(DisplayObject*) {}
    // Tells whoever runs the game that something failed: always on standard error, and in a
    // message box where there is a window. `detail` is the system's reason, if any.
    virtual void reportError(const std::string& error, const std::string& detail);
};

// The line reportError writes on standard error.
std::string errorLine(const std::string& error, const std::string& detail);

// Recording fake: remembers what was asked. Dialogs wait for answer().
class RecordingApp : public AppServices {
public:
    void setKeepAwake(bool on) override;
    void quit() override;
    std::string cpuArchitecture() const override { return arch; }
    void showDialog(const DialogRequest& req, std::function<void(bool)> answer) override;
    bool openLink(const std::string& url, const std::string& window) override;
    void trackScreenView(const std::string& name) override;
    void reclaimMemory() override { ++reclaims; }
    void reportError(const std::string& error, const std::string& detail) override;

    bool answer(bool yes);  // answers the open dialog; false when none is open
    std::string arch = "x86";
    std::vector<std::string> allowedHosts;
    bool keepAwake = false;
    bool quitRequested = false;
    int reclaims = 0;
    std::vector<DialogRequest> dialogs;
    std::vector<std::string> opened, refused, screenViews, errors;
    std::function<void(bool)> pending;
    std::ostream* errorOut = nullptr;  // where reportError writes; nullptr: standard error
};

}  // namespace rt
