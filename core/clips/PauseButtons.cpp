/*
 * Builds a two-frame pause button from flat shapes, plus a one-frame pause sign drawn with text.
 * The round backdrop is a child clip on frame 1 only and a plain look replaces it on frame 2,
 * while the two bars span both frames. Each clip's frame 1 script turns off mouse input for its
 * children.
 */
#include "core/clips/PauseButtons.h"

using rt::Look;
using rt::Pose;

namespace {
constexpr rt::Colour kBar = 0xffffffff;
constexpr rt::Colour kRest = 0xff9f43ff;
constexpr rt::Colour kPressed = 0xd9772aff;
constexpr rt::Colour kRim = 0x4a2c6aff;

rt::Factory bar() { return rt::boxFactory(Look::rect(12, 34, kBar, 5)); }
}  // namespace

void Mc_pausebuttoncopy_567::define(rt::Def<Mc_pausebuttoncopy_567>& d) {
    d.frames(2)
        // At rest: the backdrop clip; pressed: a darker, slightly sunk button.
        .look(2, 2, Look::ellipse(66, 66, kPressed).outline(kRim, 3))
        .child<_1stpausecopy_568>("", 1, 1)
        .place("s1", bar(), 1, 2, Pose{-10, 0})
        .place("s2", bar(), 1, 2, Pose{10, 0})
        .script(1, &Mc_pausebuttoncopy_567::frame1);
}

void Mc_pausebuttoncopy_567::frame1() {
    // Without this stop the clip would play on into frame 2 and show the pressed look by itself.
    stop();
    buttonMode = true;
    mouseChildren = false;
}

void _1stpausecopy_568::define(rt::Def<_1stpausecopy_568>& d) {
    d.frames(1)
        .look(Look::ellipse(72, 72, kRest).outline(kRim, 3))
        .look(Look::ellipse(52, 52, 0xffffff33, 0, -6))
        .script(1, &_1stpausecopy_568::frame1);
}

void _1stpausecopy_568::frame1() { mouseChildren = false; }

void Symbol561_547::define(rt::Def<Symbol561_547>& d) {
    d.frames(1)
        .look(Look::ellipse(64, 64, kRest))
        .look(Look::label("II", 30, kBar, 50, 40).boldText())
        .script(1, &Symbol561_547::frame1);
}

void Symbol561_547::frame1() { mouseChildren = false; }
