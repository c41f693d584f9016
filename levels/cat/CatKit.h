#pragma once
// What the cat level's clips share: finding the level, the two talk-loop counting rules, and
// the art vocabulary (glyphs, badges, balloons). Voices, state frames and looks by frame are
// the shared clip kit's (core/clips/ClipKit.h).
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/clips/ClipKit.h"
#include "runtime/Clip.h"

class Step6_Vetwick;

namespace cat {

// ---------------------------------------------------------------- the level

// The cat level `steps` parents up, or null when the chain is shorter or ends elsewhere.
Step6_Vetwick* level(const rt::DisplayObject& c, int steps);

// Runs `fn` on the level `steps` up when there is one.
void withLevel(const rt::DisplayObject& c, int steps, const std::function<void(Step6_Vetwick&)>& fn);

// The clip's parent as a clip (the character a dialog or prop clip plays inside).
rt::Clip* holder(const rt::DisplayObject& c);

// Sends a tool to "blank"; a clip without that label is hidden instead.
void toBlank(rt::Clip* c);

// ---------------------------------------------------------------- loops

// Test first: at `limit` or more the count goes to 0 and the loop ends (`done` runs, the
// clip stopped first); below it the count goes up and the clip plays again from frame 1.
// A limit of N gives N + 1 passes from 0.
void testFirst(rt::Clip& c, int& count, int limit, const std::function<void()>& done);

// testFirst on the talk count of the cat level `steps` up, `done` running on that level;
// a clip outside the level just stops.
void talkLoop(rt::Clip& c, int steps, int limit, const std::function<void(Step6_Vetwick&)>& done);

// Raise, then test: the early frame raises; the test frame at `limit` or more sets the count
// to 0 and lets the clip play on; below it the clip plays again from "continuetalk".
void raiseCount(int& count);
void testRaised(rt::Clip& c, int& count, int limit);

// ---------------------------------------------------------------- art

namespace art {
inline const char* const kJake = "👦🏽";
inline const char* const kCat = "🐱";
inline const char* const kCatAngry = "😾";
inline const char* const kCatScared = "🙀";
inline const char* const kCatHappy = "😸";
inline const char* const kCatSmile = "😺";
inline const char* const kOpener = "🔧";
inline const char* const kRat = "🐭";
inline const char* const kCamera = "📷";
inline const char* const kBrush = "🪥";
inline const char* const kPaste = "🧴";
inline const char* const kJet = "🚿";
inline const char* const kSucker = "🌀";
inline const char* const kCutter = "✂️";
inline const char* const kTooth = "🦷";
inline const char* const kGerm = "🦠";
inline const char* const kBin = "🗑️";
inline const char* const kSparkle = "✨";
inline const char* const kWater = "💦";

inline const char* const kCalm = "🙂";
inline const char* const kLook = "👀";
inline const char* const kTense = "😟";
inline const char* const kSob = "😭";
inline const char* const kLaugh = "😂";
inline const char* const kHappy = "😄";
inline const char* const kTalk = "💬";
inline const char* const kNo = "✋";
inline const char* const kOk = "👌";
inline const char* const kThanks = "🙏";
inline const char* const kAngry = "💢";

rt::Look glyph(const std::string& g, double size, double x = 0, double y = 0);
rt::Look shadow(double w, double x, double y);
// A round plate under a tool, so that the whole 64-point tap area reads as the tool.
rt::Look plate(double size, rt::Colour rim = 0xc9b48aff);
// A state badge at (x, y).
void badge(rt::ClipDef& d, int from, int to, const std::string& g, double x, double y);
// A speech balloon with a short text, blinking every other two frames from..to.
void talking(rt::ClipDef& d, int from, int to, const std::string& text, double x, double y);
}  // namespace art

// A look-only child that never takes the pointer.
rt::Factory sprite(std::vector<rt::Look> looks);

}  // namespace cat
