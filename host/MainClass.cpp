#include "host/MainClass.h"

#include "host/HostSettings.h"
#include "host/PreloaderClips.h"

using rt::AppEventType;
using rt::Orientation;

void MainClass::define(rt::Def<MainClass>& d) {
    d.frames(1);
    d.child<PreloaderArt>("mc2", 1, 1, rt::Pose{rt::kStageWidth / 2, rt::kStageHeight / 2});
    d.place("gtext",
            [] {
                auto t = std::make_shared<rt::TextField>(120, 20, 13, 0x6a6a80ff);
                t->format.align = 1;
                return rt::Ptr(t);
            },
            1, 1, rt::Pose{730, 466});
    d.child<PLK_Panlark_preloader_animationpre_6>("bar", 1, 1);
    d.script(1, &MainClass::startUp);
}

MainClass::~MainClass() {
    // At exit the runtime may already be gone: then there is nothing left to unregister from.
    if (!rt::runtimeAlive()) return;
    auto& ev = rt::runtime().appEvents;
    ev.remove(AppEventType::Activate, rt::ListenerKey::of(this, &MainClass::handleActive));
    ev.remove(AppEventType::Deactivate, rt::ListenerKey::of(this, &MainClass::handleDeactive));
    ev.remove(AppEventType::BackKey, rt::ListenerKey::of(this, &MainClass::onBackPressed));
    ev.remove(AppEventType::OrientationChanging,
              rt::ListenerKey::of(this, &MainClass::onOrientationChanging));
}

void MainClass::startUp() {
    stop();
    if (started_) return;
    started_ = true;
    trackingId = host_settings::kTrackingId;
    moduleName = host_settings::kModuleName;
    deviceKind = host_settings::kDeviceKind;
    auto& ev = rt::runtime().appEvents;

    // 1. One screen view for the whole run; without an analytics service nothing is sent.
    rt::app().trackScreenView(moduleName);
    // 2. Only phones and tablets turn.
    if (rt::app().cpuArchitecture() == "ARM")
        ev.on(AppEventType::OrientationChanging, this, &MainClass::onOrientationChanging);
    // 3.
    ev.on(AppEventType::Activate, this, &MainClass::handleActive);
    ev.on(AppEventType::Deactivate, this, &MainClass::handleDeactive);
    // 4.
    scrollRect = rt::Rect::of(0, 0, rt::kStageWidth, rt::kStageHeight);
    // 5.
    checkOs();
    // 6. The dialog service is part of the app services; 7. the back key.
    ev.on(AppEventType::BackKey, this, &MainClass::onBackPressed);

    // The app is active from its start: keep the screen on as an activation would.
    rt::app().setKeepAwake(true);
    rt::runtime().hooks.screen = [] { return std::string("preloader"); };
}

void MainClass::checkOs() {
    if (deviceKind == "android") {
        // The front end stretches the 800 by 480 stage over the whole screen, both axes on
        // their own; here only the view rectangle is ours.
        scrollRect = rt::Rect::of(0, 0, rt::kStageWidth, rt::kStageHeight);
    }
    if (auto* t = child<rt::TextField>("gtext")) t->text = deviceKind;
}

// ---- preloader

void MainClass::playBar1() {
    auto* anim = child<rt::Clip>("bar");
    if (!anim) return;
    auto* bar = anim->child<rt::Clip>("bar");
    if (!bar) return;
    bar->gotoAndPlay(2);
    if (auto* bar1 = anim->child<rt::Clip>("bar1")) bar1->gotoAndPlay(2);
}

void MainClass::loadModule() {
    if (game || loading) return;
    loading = true;
    loader = std::make_unique<ClassLoader>(moduleDir);
    loader->addEventListener(ClassLoader::LOAD_ERROR, [this] { loadErrorHandler(); });
    loader->addEventListener(ClassLoader::CLASS_LOADED, [this] { classLoadedHandler(); });
    loader->load(moduleName + host_settings::kModuleExtension);
    loading = false;
}

void MainClass::loadErrorHandler() {
    // The preloader stays up and armed: a further tap tries again.
    rt::trace(std::string("error ") + kLoadFailed);
    rt::app().reportError(kLoadFailed, loader ? loader->lastError() : "");
}

void MainClass::classLoadedHandler() {
    rt::trace("module loaded " + loader->path());
    rt::Ptr made;
    try {
        made = loader->getClass(moduleName)();
    } catch (const IllegalOperationError& err) {
        rt::trace(std::string("error ") + err.what());
        rt::app().reportError(err.what(), loader->file());
        return;
    }
    auto* hosted = dynamic_cast<HostedGame*>(made.get());
    if (!hosted) {
        // Something answers to the name but is no controller: as good as missing.
        std::string what = moduleName + " definition not found in " + loader->path();
        rt::trace("error " + what);
        rt::app().reportError(what, loader->file());
        return;
    }
    game = made;
    controller = hosted;
    addChild(game);
    setPortal(deviceKind == "ios" ? "APPS" : deviceKind == "amz" ? "AZS" : "GP");
    removePreloader();
    controller->Main();
}

void MainClass::removePreloader() {
    bool any = false;
    for (const char* n : {"mc2", "bar"}) {
        if (auto c = childByName(n)) {
            removeChild(c.get());
            any = true;
        }
    }
    if (any) rt::trace("preloader removed");
}

// ---- hand-over and app services

void MainClass::setPortal(const std::string& pType) {
    if (!controller) return;
    rt::trace("portal " + pType);
    controller->setPortal(pType);
}

void MainClass::callPause() {
    if (controller) controller->pauseGame();
}

void MainClass::closeGame(bool confirmed) {
    if (confirmed) {
        rt::app().quit();
        return;
    }
    showModalExitQuestionDialog();
}

void MainClass::showModalExitQuestionDialog() {
    // Without a dialog service the key does nothing: quitting unasked would surprise a child.
    if (!rt::runtime().app || dialogOpen) return;
    dialogOpen = true;
    rt::app().showDialog({kExitTitle, kExitMessage, kExitYes, kExitNo}, [this](bool yes) {
        dialogOpen = false;
        if (yes) closeGame(true);
    });
}

// ---- handlers

void MainClass::handleActive(rt::AppEvent&) {
    rt::app().setKeepAwake(true);
    if (rt::app().cpuArchitecture() == "ARM")
        rt::runtime().appEvents.on(AppEventType::OrientationChanging, this,
                                   &MainClass::onOrientationChanging);
}

void MainClass::handleDeactive(rt::AppEvent&) { callPause(); }

void MainClass::onBackPressed(rt::AppEvent& e) {
    if (e.type != AppEventType::BackKey) return;
    e.preventDefault();
    closeGame(false);
}

bool MainClass::vetoesTurn(Orientation before, Orientation after) {
    return vetoesTurnToPortrait(before, after, rt::kStageWidth, rt::kStageHeight);
}

void MainClass::onOrientationChanging(rt::AppEvent& e) {
    if (vetoesTurn(e.before, e.after)) e.preventDefault();
}
