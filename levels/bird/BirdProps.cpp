/*
 * Describes the bird level's simple tools and drag proxies as data, so that a new prop needs a
 * table entry and no class of its own. makeDef() turns a list of looks per frame into a clip
 * definition, and addHit() adds a named hit area to a finished one. The two tables are built on
 * first use and then kept for the whole run, because the factories handed out by birdTool() and
 * birdProxy() point into them.
 */
#include "levels/bird/BirdProps.h"

#include <map>
#include <string>
#include <vector>

#include "core/clips/ClipKit.h"
#include "core/clips/LevelKit.h"

using rt::Look;

namespace {

using Frames = std::vector<std::vector<Look>>;  // looks per frame, frame 1 first

// The outer list sets the frame count, and an empty inner list is a frame that shows nothing:
// `{onMat(...), {}}` gives two frames, the second one empty.
rt::ClipDef makeDef(const std::string& cls, const Frames& frames,
                    std::vector<std::pair<int, std::string>> labels, bool tool) {
    rt::ClipDef d;
    d.className = cls;
    d.frames = static_cast<int>(frames.size());
    d.labels = std::move(labels);
    // The list counts from 0 and frames from 1, so the looks at i = 0 get the range 1 to 1.
    for (std::size_t i = 0; i < frames.size(); ++i)
        for (const Look& l : frames[i]) d.looks.push_back({int(i) + 1, int(i) + 1, l});
    for (int f = 1; f <= d.frames; ++f)
        d.scripts[f] = [tool, f](rt::Clip& c) {
            c.stop();
            if (tool && f == 1) c.mouseChildren = false;
        };
    return d;
}

// The area spans frames 1 to d.frames, so the definition must have its frame count before this is
// called.
void addHit(rt::ClipDef& d, const char* name, rt::Pose pose, double w, double h) {
    rt::Placement p;
    p.name = name;
    p.make = hitArea(w, h);
    p.from = 1;
    p.to = d.frames;
    p.pose = pose;
    d.placements.push_back(std::move(p));
}

// A tool on a round tray mat.
std::vector<Look> onMat(const char* glyph, double size = 60, double mat = 80) {
    return {Look::ellipse(mat, mat, 0xffffffaa).outline(kit::kRim, 2), Look::emoji(glyph, size)};
}

const std::map<std::string, rt::ClipDef>& tools() {
    static const std::map<std::string, rt::ClipDef> t = [] {
        std::map<std::string, rt::ClipDef> m;
        const std::vector<std::pair<int, std::string>> blank2 = {{2, "blank"}};
        m["xray"] = makeDef("Mc_TrayXray", {onMat("🩻", 62), {}}, blank2, true);
        m["dropper"] = makeDef("Mc_TrayDropper", {onMat("💧", 54), {}}, blank2, true);
        // Frame 2 is empty but has no label, so code must reach it by number and not as "blank".
        m["chilli"] = makeDef("Mc_TrayChilli", {onMat("🌶️", 58), {}}, {}, true);
        // Frame 5 draws the bottle at size 28 instead of 34, which sets the used look apart from
        // frames 1, 3 and 4.
        m["dettol"] = makeDef("Mc_TrayDettol", {onMat("🧴", 34, 42), {}, onMat("🧴", 34, 42),
                                                onMat("🧴", 34, 42), onMat("🧴", 28, 42)},
                              blank2, true);
        m["nailcutter"] = makeDef("Mc_TrayCutter", {onMat("✂️", 32, 42), {}}, blank2, true);
        m["plaster"] = makeDef("Mc_TrayPlaster", {onMat("🩹", 32, 42), {}, onMat("🩹", 22, 42)},
                               blank2, true);
        m["cottonroll"] = makeDef("Mc_TrayCottonRoll", {onMat("🧻", 32, 42), {}}, blank2, true);
        m["zoomcutter"] = makeDef("Mc_ZoomCutter", {onMat("✂️", 62, 84), {}}, blank2, true);
        m["zoomroll"] = makeDef("Mc_ZoomCottonRoll", {onMat("🧻", 62, 84), {}}, blank2, true);
        return m;
    }();
    return t;
}

// `extra` is dereferenced to see whether it is empty, so it must not be null.
std::vector<Look> charlie(const char* extra = "", double ex = 0, double ey = 0) {
    std::vector<Look> v = {Look::emoji("🐦", 84)};
    if (*extra) v.push_back(Look::emoji(extra, 26, ex, ey));
    return v;
}

const std::map<std::string, rt::ClipDef>& proxies() {
    static const std::map<std::string, rt::ClipDef> t = [] {
        std::map<std::string, rt::ClipDef> m;
        auto one = [&](const char* n, Frames f) { m[n] = makeDef(std::string("Mc_") + n, f, {}, false); };
        one("Dcharlie", {charlie()});
        one("Dcharlieleg", {charlie("🤕", 30, -30), charlie("🤕", 30, -30)});
        one("Dcharlielegbandage", {charlie("🩹", 10, 34)});
        one("Dxray", {{Look::emoji("🩻", 84)}});
        one("Dchilli", {{Look::emoji("🌶️", 64)}});
        one("Ddropper", {{Look::rect(12, 64, 0xd6eaf8ff, 6, 0, -6).outline(0x5dade2ff, 3),
                          Look::ellipse(24, 24, 0xe74c3cff, 0, -40)},
                         {Look::rect(12, 64, 0xd6eaf8ff, 6, 0, -6).outline(0x5dade2ff, 3),
                          Look::ellipse(24, 24, 0xe74c3cff, 0, -40), Look::emoji("💧", 26, 0, 34)}});
        // Must follow the `one` call for the same key, since that call assigns the whole entry and
        // would drop an area added earlier. The area sits low on the dropper, near the drop that
        // frame 2 draws at y 34.
        addHit(m["Ddropper"], "hit", rt::Pose{0, 26}, 24, 24);
        one("Dcotton", {{Look::emoji("☁️", 60)}, {Look::emoji("☁️", 60), Look::emoji("💧", 20, 14, 12)}});
        one("Dcutter", {{Look::emoji("✂️", 70)}});
        one("Dgauzeband", {{Look::ellipse(56, 56, 0xfdfefeff).outline(0xd5dbdbff, 6)},
                           {Look::rect(84, 26, 0xfdfefeff, 8).outline(0x85c1e9ff, 3)}});
        addHit(m["Dgauzeband"], "gauzehit", rt::Pose{0, 0}, 36, 36);
        one("Dcottonroll", {{Look::emoji("🧻", 66)}});
        addHit(m["Dcottonroll"], "cottonhit", rt::Pose{0, 0}, 36, 36);
        return m;
    }();
    return t;
}

rt::Factory fromTable(const std::map<std::string, rt::ClipDef>& table, const char* key) {
    // An unknown key throws std::out_of_range here, when the factory is asked for, not later when
    // a clip is made. The pointer stays good because the tables are static and a std::map does not
    // move its entries; a temporary table would leave it dangling.
    const rt::ClipDef* d = &table.at(key);
    return [d] { return rt::Ptr(std::make_shared<DataClip>(*d)); };
}

}  // namespace

rt::Factory birdTool(const char* which) { return fromTable(tools(), which); }
rt::Factory birdProxy(const char* name) { return fromTable(proxies(), name); }
