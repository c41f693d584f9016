/*
 * Draws the how-to-play screen and waits for a tap on Back. define lays out fixed art, with step
 * building each numbered card around a centre x, and adds the Back button under the name that
 * handleClick tests. init arms the tap handler; a tap on Back disarms it first and then asks the
 * game controller for the welcome screen.
 */
#include "core/Instruction_Vetwick.h"

#include "core/Vetwick.h"
#include "runtime/Stage.h"
#include "core/clips/ScreenArt.h"
#include "links/LinkClips.h"

using namespace screenart;

namespace {

// One numbered step card: a number badge, a picture and two or three words.
void step(rt::Def<Instruction_Vetwick>& d, double cx, rt::Colour fill, rt::Colour rim,
          const char* number, std::initializer_list<rt::Look> picture, const char* words) {
    // The card is 236 high around y 238, so its top edge lies at 120 and the badge centred at 128
    // straddles it.
    d.look(card(216, 236, fill, rim, cx, 238, 30));
    d.look(disc(54, rim, kWhite, cx, 128));
    d.look(sign(number, 30, cx, 128));
    // Picture offsets count from the point (cx, 225), so one at (0, -6) on the card at 170 lands
    // at (170, 219). The list's elements are const, hence the copy before the shift.
    for (const rt::Look& l : picture) {
        rt::Look moved = l;
        moved.box.x += cx;
        moved.box.y += 225;
        d.look(moved);
    }
    d.look(rt::Look::label(words, 23, kInk, 200, 34, cx, 322).boldText());
}

}  // namespace

void Instruction_Vetwick::define(rt::Def<Instruction_Vetwick>& d) {
    d.frames(1);
    d.look(backdrop(0xfff1d6ff));
    d.look(rt::Look::emoji("🐾", 46, 720, 440));
    d.look(rt::Look::emoji("🐾", 36, 760, 400));
    d.look(rt::Look::emoji("🐾", 40, 36, 300));
    d.look(card(460, 76, kCream, kBack, 400, 52, 38));
    d.look(title("How to play", 400, 52, 38, kBackDark));

    step(d, 170, kBlush, kPink, "1",
         {rt::Look::emoji("💭", 104, 0, -6), rt::Look::emoji("🩺", 44, 2, -14)},
         "Look at the bubble");
    step(d, 400, kLemon, kHelpDark, "2",
         {rt::Look::emoji("🩺", 74, -18, -6), rt::Look::emoji("👆", 56, 34, 30)},
         "Tap the tool");
    step(d, 630, kMint, kPlay, "3",
         {rt::Look::emoji("🐶", 78, -14, -8), rt::Look::emoji("👆", 56, 38, 30)},
         "Tap the pet");
    // The arrows sit midway between card centres: 285 between 170 and 400, 515 between 400 and
    // 630.
    d.look(rt::Look::label("▶", 34, kBack, 40, 40, 285, 238));
    d.look(rt::Look::label("▶", 34, kBack, 40, 40, 515, 238));

    // Be quick: the clock and the three stars it earns.
    d.look(card(420, 70, kWhite, kHelpDark, 400, 418, 35));
    d.look(rt::Look::emoji("⏱️", 46, 250, 418));
    d.look(rt::Look::label("Be quick!", 26, kInk, 150, 36, 345, 418).boldText());
    d.look(rt::Look::emoji("⭐", 40, 460, 418));
    d.look(rt::Look::emoji("⭐", 40, 505, 418));
    d.look(rt::Look::emoji("⭐", 40, 550, 418));

    d.child<ScreenBackButton>("BtnBack", 1, 1, {62, 58}).button();
    d.child<Symbol2logo_57>("logo2", 1, 1, {710, 55});
}

bool Instruction_Vetwick::armed() const {
    return hasEventListener(rt::EventType::Click,
                            rt::ListenerKey::of(this, &Instruction_Vetwick::handleClick));
}

void Instruction_Vetwick::init() {
    if (!armed()) on(rt::EventType::Click, this, &Instruction_Vetwick::handleClick);
    rt::stage().systemCursorVisible = true;
}

void Instruction_Vetwick::removeListeners() {
    off(rt::EventType::Click, this, &Instruction_Vetwick::handleClick);
}

void Instruction_Vetwick::handleClick(rt::Event& e) {
    auto keep = self();  // the controller drops this screen while the handler runs
    Vetwick* game = Vetwick::instance;
    // Without a controller there is no screen to go to, so the tap is ignored and the handler
    // stays armed.
    if (!game) return;
    if (tappedName(e) == "BtnBack") {
        removeListeners();
        game->createWelcome();
        playClick();
    }
}
