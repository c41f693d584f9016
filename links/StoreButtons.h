#pragma once
// More-games, add-games and social buttons.
#include "runtime/Clip.h"

// More games by category "baby-pemmi" (the main site where the portal has no such page).
class moregames_1284 : public rt::Clip {
public:
    RT_CLIP(moregames_1284)
    static void define(rt::Def<moregames_1284>& d);
    void frame1();
    void onMGClick(rt::Event& e);
};

// More games: the portal's more-games page. Takes presses from its frame 2 on.
class mowel_1301 : public rt::Clip {
public:
    RT_CLIP(mowel_1301)
    static void define(rt::Def<mowel_1301>& d);
    void frame2();
    void onMGClick(rt::Event& e);
};

// More games: the portal's more-games page.
class mowelcopy2_1362 : public rt::Clip {
public:
    RT_CLIP(mowelcopy2_1362)
    static void define(rt::Def<mowelcopy2_1362>& d);
    void frame1();
    void onMGClick(rt::Event& e);
};

// Add games: the portal's download page (none on the stores). It keeps playing.
class addgames_1286 : public rt::Clip {
public:
    RT_CLIP(addgames_1286)
    static void define(rt::Def<addgames_1286>& d);
    void frame1();
    void onAGClick(rt::Event& e);
};

// Social page of the portal (none on the stores). Takes presses from its frame 2 on.
class fbbutton_90 : public rt::Clip {
public:
    RT_CLIP(fbbutton_90)
    static void define(rt::Def<fbbutton_90>& d);
    void frame2();
    void onFBLogoClick(rt::Event& e);
};
