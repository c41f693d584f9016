#include "levels/playground/Step1_Vetwick.h"

Step1_Vetwick::Step1_Vetwick() : rt::Clip(rt::classDef<Step1_Vetwick>("Step1_Vetwick")) {}

void Step1_Vetwick::define(rt::Def<Step1_Vetwick>& d) {
    d.frames(7).label(7, "end");
    d.script(1, [](Step1_Vetwick& s) { s.stop(); });
}

void Step1_Vetwick::showHint(const std::string&) {}
void Step1_Vetwick::showLHint(const std::string&) {}
void Step1_Vetwick::showJHint(const std::string&) {}
void Step1_Vetwick::showBHint(const std::string&) {}
void Step1_Vetwick::showRHint(const std::string&) {}
void Step1_Vetwick::setHintPos(double, double) {}
void Step1_Vetwick::setLHintPos(double, double) {}
void Step1_Vetwick::setJHintPos(double, double) {}
void Step1_Vetwick::setBHintPos(double, double) {}
void Step1_Vetwick::setRHintPos(double, double) {}
void Step1_Vetwick::actHint() {}
void Step1_Vetwick::actFrndHint() {}
void Step1_Vetwick::actBHint() {}
void Step1_Vetwick::actRHint() {}
void Step1_Vetwick::backGroundPlayDone() {}
void Step1_Vetwick::ShowLevelUp() {}
void Step1_Vetwick::playEffects(const std::string&) {}
void Step1_Vetwick::setCurrentBaby(const std::string&) {}
void Step1_Vetwick::setCurrentFriend(const std::string&) {}
void Step1_Vetwick::setCurrentPet(const std::string&) {}

rt::Clip* Step1_Vetwick::sceneClip(const std::string& name) const { return child<rt::Clip>(name); }

void Step1_Vetwick::sendTo(const std::string& name, const std::string& label) {
    if (auto* c = sceneClip(name)) c->gotoAndStop(label);
}

void Step1_Vetwick::sendToFrame(const std::string& name, int frame) {
    if (auto* c = sceneClip(name)) c->gotoAndStop(frame);
}

void Step1_Vetwick::setClickable(const std::string& name, bool on) {
    if (auto p = childByName(name)) p->mouseEnabled = on;
}
