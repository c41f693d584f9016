#pragma once
// Picture links to sibling games: each opens its game's page on the current portal, or the
// portal's more-games page where the game has none there. They keep playing.
#include "GameURL/GameURL.h"
#include "runtime/Clip.h"

class imglink1_1318 : public rt::Clip {
public:
    RT_CLIP(imglink1_1318)
    static constexpr const char* kGame = GameURL::kBirthdayParty;
    static void define(rt::Def<imglink1_1318>& d);
    void frame1();
    void onIMGClick(rt::Event& e);
};

class imglink2_1320 : public rt::Clip {
public:
    RT_CLIP(imglink2_1320)
    static constexpr const char* kGame = GameURL::kIceCreamMaker;
    static void define(rt::Def<imglink2_1320>& d);
    void frame1();
    void onIMGClick(rt::Event& e);
};

class imglink3_1316 : public rt::Clip {
public:
    RT_CLIP(imglink3_1316)
    static constexpr const char* kGame = GameURL::kDentistVisit;
    static void define(rt::Def<imglink3_1316>& d);
    void frame1();
    void onIMGClick(rt::Event& e);
};

class imglink_2_1328 : public rt::Clip {
public:
    RT_CLIP(imglink_2_1328)
    static constexpr const char* kGame = GameURL::kGardenDay;
    static void define(rt::Def<imglink_2_1328>& d);
    void frame1();
    void onIMGClick1(rt::Event& e);
};

class sdsdsd_1326 : public rt::Clip {
public:
    RT_CLIP(sdsdsd_1326)
    static constexpr const char* kGame = GameURL::kBeachHoliday;
    static void define(rt::Def<sdsdsd_1326>& d);
    void frame1();
    void onIMGClick1(rt::Event& e);
};
