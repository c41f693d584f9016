#include <SDL.h>

#include <BuildSettings.h>

#include <cstdio>

#include "Frontend.h"
#include "Input.h"
#include "Sdl.h"
#include "runtime/Stage.h"

namespace rt::sdl {

namespace {

bool messageBox(const DialogRequest& req) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, req.yes.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, req.no.c_str()},
    };
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    data.window = currentWindow();
    data.title = req.title.c_str();
    data.message = req.message.c_str();
    data.numbuttons = 2;
    data.buttons = buttons;
    int pressed = -1;
    const Uint32 start = SDL_GetTicks();
    const int rc = SDL_ShowMessageBox(&data, &pressed);
    if (EventTranslator* t = currentTranslator()) t->dialogShown(start, SDL_GetTicks());
    if (rc != 0) std::fprintf(stderr, "dialog: cannot show it (%s)\n", SDL_GetError());
    return rc == 0 && pressed == 1;
}

void errorBox(const std::string& title, const std::string& text) {
    const Uint32 start = SDL_GetTicks();
    const int rc = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(),
                                            currentWindow());
    if (EventTranslator* t = currentTranslator()) t->dialogShown(start, SDL_GetTicks());
    if (rc != 0) std::fprintf(stderr, "error box: cannot show it (%s)\n", SDL_GetError());
}

}  // namespace

SdlApp::SdlApp()
    : opener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }),
      asker(messageBox),
      teller(errorBox),
      allowedHosts(settings::kLinkHosts) {}

void SdlApp::setKeepAwake(bool on) {
    keepAwake_ = on;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // the window applies it when it opens
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void SdlApp::quit() {
    quit_ = true;
    trace("quit");
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
}

std::string SdlApp::cpuArchitecture() const {
#if defined(__arm__) || defined(__aarch64__) || defined(_M_ARM) || defined(_M_ARM64)
    return "ARM";
#else
    return "x86";
#endif
}

void SdlApp::showDialog(const DialogRequest& req, std::function<void(bool)> answer) {
    trace("dialog \"" + req.title + "\" \"" + req.message + "\" \"" + req.yes + "\" \"" +
          req.no + "\"");
    // The box is modal: nothing else runs until it is answered. One that cannot be shown
    // counts as "no", which leaves everything as it was.
    const bool yes = asker ? asker(req) : false;
    if (answer) answer(yes);
}

bool SdlApp::openLink(const std::string& url, const std::string&) {
    // Links come from the game's own tables, but a line of the trace must stay one line.
    if (!isSafeLink(url, allowedHosts)) {
        trace("link refused " + printable(url));
        return false;
    }
    trace("link open " + printable(url));
    return opener && opener(url);
}

void SdlApp::trackScreenView(const std::string& name) {
    // No analytics service on the desktop: the view is only written to the trace.
    trace("analytics screenview " + name);
}

void SdlApp::reportError(const std::string& error, const std::string& detail) {
    AppServices::reportError(error, detail);
    // A child taps and nothing happens: the box says why to whoever is looking after them.
    if (teller) teller("Vetwick", detail.empty() ? error : error + "\n\n" + detail);
}

}  // namespace rt::sdl
