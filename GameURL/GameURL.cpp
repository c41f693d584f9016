#include "GameURL/GameURL.h"

#include <BuildSettings.h>

#include <cctype>
#include <cstdio>
#include <vector>

#include "GameURL/PortalCodes.h"

namespace {

// One game: its key and on which portals it has a page. The links themselves follow from
// the key (its title words) and the store settings; the options cover the odd ones out.
struct RowOptions {
    const char* hl = "";     // Google Play page shown in this language
    const char* gpOf = "";   // listed on Google Play under this other game's page
    bool own = false;        // this game: its Google Play page is the build's own store id
    bool mt = true;          // App Store link carries "mt"
    bool ls = false;         // App Store link also carries "ls"
    const char* country = "us";
    bool azsMaker = true;    // Amazon page name starts with the maker's name
};

struct RowSpec {
    const char* key;
    const char* fill;  // portals with a page: W(KS) P(MG) G(P) A(PPS) Z (AZS)
    RowOptions o = {};
};

// clang-format off
const RowSpec kRows[] = {
    // on every portal
    {"PMIceCreamMaker", "WPGAZ"},
    {"PMGardenDay", "WPGAZ"},
    {"PMBeachHoliday", "WPGAZ"},
    {"PMBathTime", "WPGAZ"},
    {"PMBedTime", "WPGAZ"},
    {"PMSchoolDay", "WPGAZ"},
    {"PMCupcakeBakery", "WPGAZ"},
    {"PMPizzaChef", "WPGAZ"},
    {"PMHairSalon", "WPGAZ"},
    {"PMNailSpa", "WPGAZ", {.azsMaker = false}},
    {"PMDressUp", "WPGAZ"},
    {"PMFashionShow", "WPGAZ"},
    {"PMPuppyCare", "WPGAZ"},
    {"PMKittenCare", "WPGAZ"},
    {"PMPonyRide", "WPGAZ"},
    {"PMFarmVisit", "WPGAZ"},
    {"PMZooTrip", "WPGAZ"},
    {"PMCampingTrip", "WPGAZ"},
    {"PMSnowDay", "WPGAZ", {.hl = "de"}},
    {"PMRainyDay", "WPGAZ"},
    {"PMPicnic", "WPGAZ"},
    {"PMSupermarket", "WPGAZ"},
    {"PMToyShop", "WPGAZ"},
    {"PMLaundry", "WPGAZ", {.country = "gb"}},
    {"PMHouseCleaning", "WPGAZ"},
    {"PMKitchenHelper", "WPGAZ"},
    {"PMBabySitter", "WPGAZ", {.country = "gb"}},
    {"PMNewBaby", "WPGAZ"},
    {"PMHospital", "WPGAZ"},
    {"PMEyeDoctor", "WPGAZ"},
    {"PMEarDoctor", "WPGAZ"},
    {"PMFeverCare", "WPGAZ"},
    {"PMBrokenArm", "WPGAZ"},
    {"PMAmbulance", "WPGAZ"},
    {"PMHalloween", "WPGAZ", {.hl = "en"}},
    {"PMChristmas", "WPGAZ", {.hl = "en"}},
    {"PMEaster", "WPGAZ", {.hl = "de"}},
    {"PMPajamaParty", "WPGAZ"},
    {"PMTeaParty", "WPGAZ"},
    {"PMWedding", "WPGAZ", {.hl = "fr"}},
    {"PMCarWash", "WPGAZ"},
    {"KittySalon", "WPGAZ", {.ls = true, .azsMaker = false}},
    {"PuppyRescue", "WPGAZ", {.azsMaker = false}},
    {"DinoDig", "WPGAZ"},
    {"OceanFriends", "WPGAZ"},
    {"JungleDoctor", "WPGAZ", {.ls = true}},
    {"TinyFarm", "WPGAZ", {.azsMaker = false}},
    {"BubbleBath", "WPGAZ"},
    {"SweetTreats", "WPGAZ"},
    {"MonsterDentist", "WPGAZ"},
    {"RobotFriends", "WPGAZ"},
    // not on the Amazon Appstore
    {"PMAquarium", "WPGA", {.hl = "es", .ls = true}},
    {"PMFireStation", "WPGA"},
    {"PMPoliceStation", "WPGA"},
    {"PMPostOffice", "WPGA"},
    {"PMLibrary", "WPGA", {.hl = "en"}},
    {"PMMusicBand", "WPGA"},
    {"PMDanceClass", "WPGA", {.ls = true}},
    {"PMBalletRecital", "WPGA"},
    {"PMPaintingFun", "WPGA"},
    {"PMColoringBook", "WPGA", {.mt = false}},
    {"PMAlphabetTrain", "WPGA"},
    {"PMNumberFun", "WPGA", {.mt = false}},
    {"PMShapesAndColors", "WPGA"},
    {"PMJigsawPuzzle", "WPGA"},
    {"PMMemoryMatch", "WPGA"},
    {"PMValentinesDay", "WPGA"},
    {"PMThanksgiving", "WPGA"},
    {"PMNewYearParty", "WPGA"},
    // web portals and Google Play only (this game among them)
    {"PMBirthdayParty", "WPG"},
    {"PMVetClinic", "WPG", {.own = true}},
    {"PMTrainJourney", "WPG"},
    {"PMAirportTrip", "WPG"},
    {"PMSpaceAdventure", "WPG"},
    {"PMPirateTreasure", "WPG"},
    {"PMPrincessCastle", "WPG"},
    {"PMFairyGarden", "WPG"},
    {"PMMagicShow", "WPG", {.hl = "it"}},
    {"PMCircus", "WPG"},
    // the maker's portal and Google Play
    {"PMCarnival", "WG"},
    {"PMWaterPark", "WG"},
    {"PMSandboxFun", "WG"},
    {"PMSwimmingLesson", "WG", {.gpOf = "PMWaterPark"}},
    {"PMSoccerMatch", "WG"},
    {"PMTennisCamp", "WG"},
    {"PMBikeRide", "WG", {.hl = "pt"}},
    {"UnicornStable", "WG"},
    {"HappyHamster", "WG"},
    // not on the App Store
    {"PMDentistVisit", "WPGZ"},
    {"PMIceSkating", "WPGZ"},
    {"PMGymnastics", "WPGZ"},
    {"PMTreeHouse", "WPGZ"},
    {"PMCookieJar", "WPGZ", {.gpOf = "PMCupcakeBakery"}},
    {"PMSmoothieBar", "WPGZ"},
    {"PMLemonadeStand", "WPGZ"},
    {"PMLunchBox", "WPGZ", {.hl = "en"}},
    // the maker's portal, Google Play and Amazon
    {"PMBreakfastTime", "WGZ", {.azsMaker = false}},
    {"PMDollHouse", "WGZ"},
    // the maker's portal only
    {"PMMakeover", "W"},
    {"PMSchoolBus", "W"},
};
// clang-format on

bool fills(const RowSpec& r, char column) {
    for (const char* c = r.fill; *c; ++c)
        if (*c == column) return true;
    return false;
}

// "baby-pemmi" -> {"baby", "pemmi"}
std::vector<std::string> slugWords(const std::string& slug) {
    std::vector<std::string> words;
    std::string w;
    for (char c : slug) {
        if (c == '-') {
            if (!w.empty()) words.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) words.push_back(w);
    return words;
}

// "PMIceCreamMaker" -> {"baby", "pemmi", "ice", "cream", "maker"}: the initials stand for
// the family name, the rest splits at capitals.
std::vector<std::string> titleWords(const std::string& key) {
    std::vector<std::string> words;
    std::string rest = key;
    if (rest.size() > 2 && rest.compare(0, 2, "PM") == 0 && std::isupper((unsigned char)rest[2])) {
        words = slugWords(links::kFamilySlug);
        rest = rest.substr(2);
    }
    std::string w;
    for (char c : rest) {
        if (std::isupper((unsigned char)c) && !w.empty()) {
            words.push_back(w);
            w.clear();
        }
        w += (char)std::tolower((unsigned char)c);
    }
    if (!w.empty()) words.push_back(w);
    return words;
}

std::string joined(const std::vector<std::string>& words, const char* sep, bool capitalise) {
    std::string out;
    for (const auto& w : words) {
        if (!out.empty()) out += sep;
        std::string part = w;
        if (capitalise && !part.empty()) part[0] = (char)std::toupper((unsigned char)part[0]);
        out += part;
    }
    return out;
}

std::string packageOf(const std::string& key) {
    return links::kPackagePrefix + joined(titleWords(key), "", false);
}

GameURL::Row buildRow(const RowSpec& r, int number) {
    const auto words = titleWords(r.key);
    const std::string name = joined(words, "-", false);
    GameURL::Row row;
    for (const char* code : portal::kAll) row[code] = "";

    if (fills(r, 'W')) row[portal::WKS] = std::string(links::kMakerPortal) + "/" + name + ".html";
    if (fills(r, 'P'))
        row[portal::PMG] = std::string(links::kFamilyPortal) + "/games/" + name + ".html";
    if (fills(r, 'G')) {
        std::string url = std::string(links::kGooglePlay) + "/store/apps/details?id=" +
                          (r.o.own ? std::string(links::kOwnStoreId)
                                   : packageOf(*r.o.gpOf ? r.o.gpOf : r.key));
        if (*r.o.hl) url += std::string("&hl=") + r.o.hl;
        row[portal::GP] = url;
    }
    if (fills(r, 'A')) {
        std::string url = std::string(links::kAppStore) + "/" + r.o.country + "/app/" + name +
                          "/id" + std::to_string(links::kAppStoreIdBase + number);
        std::string query;
        if (r.o.mt) query += "mt=8";
        if (r.o.ls) query += std::string(query.empty() ? "" : "&") + "ls=1";
        if (!query.empty()) url += "?" + query;
        row[portal::APPS] = url;
    }
    if (fills(r, 'Z')) {
        std::string segment = joined(words, "-", true);
        if (r.o.azsMaker) segment = joined(slugWords(links::kMakerSlug), "-", true) + "-" + segment;
        char product[16];
        std::snprintf(product, sizeof product, "B0%08lld", links::kAmazonProductBase + number);
        row[portal::AZS] = std::string(links::kAmazon) + "/" + segment + "/dp/" + product;
    }
    return row;
}

}  // namespace

GameURL::GameURL() {
    int number = 0;
    for (const RowSpec& r : kRows) gamesurls[r.key] = buildRow(r, ++number);
}
