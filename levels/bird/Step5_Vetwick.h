#pragma once
// Level 4, the bird: Charlie's broken leg is x-rayed, she is coaxed into taking drops, and
// in a close-up her leg is cleaned, her nails clipped and the leg plastered and bandaged.
//
// The level's clips find it two or three parents up (story clips inside a character's
// state, tools inside a close-up) and call the members below.
#include <string>

#include "core/LevelFramework.h"

const LevelConfig& birdConfig();

class Step5_Vetwick : public LevelFramework {
public:
    VW_LEVEL(Step5_Vetwick, birdConfig())
    static void define(rt::Def<Step5_Vetwick>& d);

    int cryingCount = 0, jumpCount = 0;  // loop counters of Charlie's crying and jumping
    int nailCount = 0;                   // nails cut in the leg close-up
    ClipRef nailMC;                      // the close-up nail being cut
    bool dropFlag = false;               // the dropper is filled: attach it on the next tick
    bool isDettol = true, isClean = false, isPlaster = false, isGauze = false;

    // ---- framework hooks
    void init() override;
    void setInitState() override;
    void SetHand() override;
    void clickActivity(const std::string& name) override;
    void attachDragObject() override;
    bool dropRules() override;

    // ---- the close-ups and the tools put on the finger
    void attachDropper();
    void attachCutter();
    void attachPlaster();
    void NailCutting();
    void afterZoomOut();
    void charlieDone();

    // ---- story state, read by the clips and the autoplay
    std::string jPic() const { return hintLabel(Bubble::jhint); }
    std::string dPic() const { return hintLabel(Bubble::dhint); }
    std::string cPic() const { return hintLabel(Bubble::chint); }
    bool atEnd(Bubble b) const;                       // the bubble stopped at its "end"
    void setDPicture(const std::string& label);       // the doctor's picture, bubble left hidden
    void hideDHint();
    void clearGlow(const std::string& path);

protected:
    void tickDropperAttach() override;

private:
    void glowFor(const std::string& picture);
    void startDoctorLaugh();
};
