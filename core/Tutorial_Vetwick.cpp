#include "core/Tutorial_Vetwick.h"

#include <algorithm>

#include "core/Vetwick.h"
#include "runtime/Stage.h"
#include "core/clips/ScreenArt.h"

using namespace screenart;

namespace {

struct Card {
    const char* title;
    rt::Colour sky, ground, rim;
    const char* hero;                        // the patient, big, on the left
    std::initializer_list<const char*> tools;  // what the player will use, in order
    const char* words;
};

// One picture story per level: the patient, then the tools in the order they are used.
const Card kCardsArt[Tutorial_Vetwick::kCards] = {
    {"Level 1: Playground", 0xc9ecffff, kGrass, kPlay, "👧",
     {"🛝", "🎠", "🐶", "🚗", "🏥"}, "Play with friends, then go to the vet"},
    {"Level 2: Bunny", 0xffe3ecff, 0xf7c6d4ff, kPink, "🐰",
     {"🩺", "🔦", "💧", "🩹", "💉"}, "Check the eyes, fix the sore paw"},
    {"Level 3: Roxy the cat", 0xfff0c9ff, 0xf5d78eff, kHelpDark, "🐱",
     {"🩺", "📷", "🪥", "🦷"}, "Look in the mouth, brush the teeth"},
    {"Level 4: Charlie the bird", 0xd9f5e3ff, 0xa9e2bdff, kPlayDark, "🐦",
     {"🩺", "🩻", "💧", "✂️", "🩹"}, "Mend the broken leg"},
    {"Level 5: Tommy the dog", 0xdde9ffff, 0xb7cdf5ff, kBlue, "🐶",
     {"🩺", "🛁", "🧼", "🚿", "💨"}, "Check-up, then a bubble bath"},
};

}  // namespace

void Tutorial_Vetwick::define(rt::Def<Tutorial_Vetwick>& d) {
    d.frames(kCards);
    for (int f = 1; f <= kCards; ++f) {
        const Card& c = kCardsArt[f - 1];
        d.look(f, f, backdrop(c.sky));
        d.look(f, f, rt::Look::ellipse(1000, 240, c.ground, 400, 510));
        d.look(f, f, card(600, 76, kCream, c.rim, 400, 54, 38));
        d.look(f, f, title(c.title, 400, 54, 34, kInk));
        // The story strip: patient, then each tool on its own little card.
        d.look(f, f, card(720, 180, kWhite, c.rim, 400, 202, 34));
        d.look(f, f, rt::Look::emoji(c.hero, 130, 125, 192));
        double n = static_cast<double>(c.tools.size());
        double left = 260, right = 700, step = (right - left) / n;
        int i = 0;
        for (const char* tool : c.tools) {
            double cx = left + step * (i + 0.5);
            d.look(f, f, rt::Look::ellipse(step * 0.86, step * 0.86, 0xf4f4f4ff, cx, 190)
                             .outline(0xe4e4e4ff, 3));
            d.look(f, f, rt::Look::emoji(tool, step * 0.56, cx, 180));
            ++i;
        }
        d.look(f, f, rt::Look::label(c.words, 24, kInk, 680, 34, 400, 264).boldText());
        // The level number as dots beside Start, so a child can count where they are.
        for (int k = 1; k <= kCards; ++k)
            d.look(f, f, rt::Look::ellipse(22, 22, k <= f ? c.rim : 0xffffffcc, 540 + 32 * k, 376)
                             .outline(kWhite, 3));
    }
    d.child<ScreenPlayButton>("btnStart", 1, kCards, {400, 376}).button();
    d.script(1, [](Tutorial_Vetwick& t) { t.stop(); });
}

bool Tutorial_Vetwick::armed() const {
    return hasEventListener(rt::EventType::Click,
                            rt::ListenerKey::of(this, &Tutorial_Vetwick::onClick));
}

void Tutorial_Vetwick::init() {
    rt::stage().systemCursorVisible = true;
    if (!armed()) on(rt::EventType::Click, this, &Tutorial_Vetwick::onClick);
    // currentLevel is 1..5 whenever a card is asked for; keep to the cards that exist.
    gotoAndStop(std::clamp(Vetwick::currentLevel, 1, kCards));
}

void Tutorial_Vetwick::remove() {
    off(rt::EventType::Click, this, &Tutorial_Vetwick::onClick);
}

void Tutorial_Vetwick::onClick(rt::Event& e) {
    auto keep = self();  // starting the game drops this card while the handler runs
    Vetwick* game = Vetwick::instance;
    if (!game) return;
    if (tappedName(e) == "btnStart") {
        game->startGame();
        playClick();
        remove();
    }
}
