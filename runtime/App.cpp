/*
 * Implements the listener list for application events, the link check and text helpers, and the
 * recording fake of the application services. The fake carries out no request: it stores each one
 * in its public fields and writes most of them to the trace. A dialog's callback waits in
 * `pending` until answer() runs it, and openLink() lets isSafeLink() decide which list a link
 * joins.
 */
#include "App.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "Stage.h"

namespace rt {

const char* orientationName(Orientation o) {
    switch (o) {
        case Orientation::Default: return "default";
        case Orientation::UpsideDown: return "upsideDown";
        case Orientation::RotatedLeft: return "rotatedLeft";
        case Orientation::RotatedRight: return "rotatedRight";
    }
    // Reached only by a value outside the four enumerators.
    return "?";
}

// A second add with the same type and key is ignored, so the first callback stays and a listener
// runs once per event.
void AppEvents::add(AppEventType t, ListenerKey key, Fn fn) {
    for (auto& e : list_)
        if (e.type == t && e.key == key) return;
    list_.push_back({t, key, std::move(fn)});
}

void AppEvents::remove(AppEventType t, ListenerKey key) {
    std::erase_if(list_, [&](const Entry& e) { return e.type == t && e.key == key; });
}

bool AppEvents::has(AppEventType t) const {
    return std::any_of(list_.begin(), list_.end(), [t](const Entry& e) { return e.type == t; });
}

bool AppEvents::dispatch(AppEvent& e) {
    // Iterating over a copy lets a listener add or remove entries while it runs. Such changes
    // count from the next dispatch: a listener removed midway is still called this time. A veto
    // does not end the loop either, so later listeners still see the event.
    auto copy = list_;
    for (auto& l : copy)
        if (l.type == e.type) l.fn(e);
    return e.defaultPrevented;
}

bool isSafeLink(const std::string& url, const std::vector<std::string>& allowedHosts) {
    const std::string scheme = "https://";
    // The scheme must match in lower case and something must follow it: a text of just these 8
    // characters is refused.
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return false;
    for (unsigned char ch : url)
        if (ch <= 0x20 || ch == 0x7f || ch == '"' || ch == '\\' || ch == '`') return false;
    // The host ends at the first slash, question mark or hash, or at the end of the text when
    // there is none.
    std::size_t end = url.find_first_of("/?#", scheme.size());
    std::string host = url.substr(scheme.size(), end == std::string::npos ? std::string::npos
                                                                          : end - scheme.size());
    // No user info or port tricks: the host must be exactly one of the listed names.
    if (host.find_first_of("@:") != std::string::npos) return false;
    // Only the link's host is lowered, so the entries of allowedHosts must be in lower case to
    // match. A subdomain of a listed host does not match.
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(allowedHosts.begin(), allowedHosts.end(), host) != allowedHosts.end();
}

std::string printable(const std::string& s) {
    std::string out;
    // Unsigned bytes matter here: as negative chars, the bytes of UTF-8 text would pass the c <
    // 0x20 test and be escaped. As it is, bytes from 0x80 up are copied unchanged.
    for (unsigned char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else out += static_cast<char>(c);
    }
    return out;
}

std::string errorLine(const std::string& error, const std::string& detail) {
    return "vetwick: " + error + (detail.empty() ? "" : " (" + detail + ")");
}

void AppServices::reportError(const std::string& error, const std::string& detail) {
    std::cerr << errorLine(error, detail) << std::endl;
}

void RecordingApp::reportError(const std::string& error, const std::string& detail) {
    // Only the error is recorded; the detail appears just in the written line.
    errors.push_back(error);
    (errorOut ? *errorOut : std::cerr) << errorLine(error, detail) << std::endl;
}

void RecordingApp::setKeepAwake(bool on) { keepAwake = on; }

void RecordingApp::quit() {
    quitRequested = true;
    trace("quit");
}

void RecordingApp::showDialog(const DialogRequest& req, std::function<void(bool)> answerFn) {
    dialogs.push_back(req);
    // One callback is held at a time: a second dialog replaces the first one's, which is then
    // never called.
    pending = std::move(answerFn);
    trace("dialog \"" + req.title + "\" \"" + req.message + "\" \"" + req.yes + "\" \"" +
          req.no + "\"");
}

bool RecordingApp::answer(bool yes) {
    if (!pending) return false;
    // The callback is moved out and `pending` cleared before the call, so that the callback may
    // open another dialog. Clearing afterwards would wipe the new dialog's callback.
    auto fn = std::move(pending);
    pending = nullptr;
    fn(yes);
    return true;
}

bool RecordingApp::openLink(const std::string& url, const std::string& window) {
    // Links come from the game's own tables, but a line of the trace must stay one line.
    if (!isSafeLink(url, allowedHosts)) {
        // The list keeps the link as it came, while the trace gets the escaped form, since a
        // refused link may contain line breaks.
        refused.push_back(url);
        trace("link refused " + printable(url));
        return false;
    }
    opened.push_back(url);
    trace("link open " + printable(url));
    return true;
}

void RecordingApp::trackScreenView(const std::string& name) {
    screenViews.push_back(name);
    trace("analytics screenview " + name);
}

}  // namespace rt
