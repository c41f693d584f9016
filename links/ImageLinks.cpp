/*
 * Builds five picture tiles, each a clickable link to another game. Each clip's define() passes
 * its glyph and frame colour to one shared builder, which lays out the frames and hooks the clip's
 * frame1. That script makes the clip clickable, and the click handler gives the class's own kGame
 * to URLHandler.
 */
#include "links/ImageLinks.h"

#include "GameURL/URLHandler.h"
#include "links/LinkArt.h"

using namespace links;

namespace {
// A picture tile that swells a little for half of its 24 frames as it plays round.
template <class T>
void defineTile(rt::Def<T>& d, const char* glyph, rt::Colour frame) {
    d.frames(24);
    // Frames 1 to 12 show the tile 96 across and frames 13 to 24 show it 100 across. The ranges
    // must meet without overlapping, or both sizes or neither would show.
    for (const rt::Look& l : gameTile(glyph, frame, false)) d.look(1, 12, l);
    for (const rt::Look& l : gameTile(glyph, frame, true)) d.look(13, 24, l);
    d.script(1, &T::frame1);
}
}  // namespace

void imglink1_1318::define(rt::Def<imglink1_1318>& d) { defineTile(d, "🎂", colour::kPink); }
void imglink1_1318::frame1() {
    // There is no stop() here because the playhead has to pass frame 12 for the larger tile to
    // appear.
    buttonMode = true;
    on(rt::EventType::Click, this, &imglink1_1318::onIMGClick);
}
void imglink1_1318::onIMGClick(rt::Event&) { URLHandler::getGameLink(kGame); }

void imglink2_1320::define(rt::Def<imglink2_1320>& d) { defineTile(d, "🍦", colour::kBlue); }
void imglink2_1320::frame1() {
    buttonMode = true;
    on(rt::EventType::Click, this, &imglink2_1320::onIMGClick);
}
void imglink2_1320::onIMGClick(rt::Event&) { URLHandler::getGameLink(kGame); }

void imglink3_1316::define(rt::Def<imglink3_1316>& d) { defineTile(d, "🦷", colour::kTeal); }
void imglink3_1316::frame1() {
    buttonMode = true;
    on(rt::EventType::Click, this, &imglink3_1316::onIMGClick);
}
void imglink3_1316::onIMGClick(rt::Event&) { URLHandler::getGameLink(kGame); }

void imglink_2_1328::define(rt::Def<imglink_2_1328>& d) { defineTile(d, "🌻", colour::kGreen); }
void imglink_2_1328::frame1() {
    buttonMode = true;
    on(rt::EventType::Click, this, &imglink_2_1328::onIMGClick1);
}
void imglink_2_1328::onIMGClick1(rt::Event&) { URLHandler::getGameLink(kGame); }

void sdsdsd_1326::define(rt::Def<sdsdsd_1326>& d) { defineTile(d, "🏖️", colour::kOrange); }
void sdsdsd_1326::frame1() {
    buttonMode = true;
    on(rt::EventType::Click, this, &sdsdsd_1326::onIMGClick1);
}
void sdsdsd_1326::onIMGClick1(rt::Event&) { URLHandler::getGameLink(kGame); }
