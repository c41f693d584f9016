#pragma once
// What a bubble's picture shows, as text to compare: the shared picture clip sent to a hint
// label, its looks listed by kind, glyph or text and colours (positions left out).
#include <string>

#include "core/clips/LevelKit.h"

namespace testsupport {

inline std::string pictureShape(const std::string& label) {
    auto made = hintPictureClip()();
    rt::Clip* pic = made->asClip();
    pic->gotoAndStop(label);
    if (pic->currentLabel() != label) return "<no picture " + label + ">";
    std::string s;
    for (const rt::Look& l : pic->currentLooks())
        s += std::to_string(int(l.kind)) + l.text + std::to_string(l.fill) + std::to_string(l.stroke) + "|";
    return s;
}

}  // namespace testsupport
