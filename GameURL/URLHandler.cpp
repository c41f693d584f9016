#include "GameURL/URLHandler.h"

#include <BuildSettings.h>

#include "runtime/Stage.h"

namespace {
std::string s(const char* text) { return text; }
// The family portal's more-games category when the game names none.
constexpr const char* kDefaultCategory = "doctor";
}  // namespace

// Defined before the current state: mainsiteURL starts from WKSLogo.
const std::string URLHandler::WKSMore = s(links::kMakerPortal) + "/games/baby-pemmi-games.html";
std::string URLHandler::PMGMore;
const std::string URLHandler::GPMore =
    s(links::kGooglePlay) + "/store/apps/developer?id=" + links::kDeveloperName;
const std::string URLHandler::APPSMore = s(links::kAppStore) + "/us/artist/" +
                                         links::kArtistName + "/id" + links::kArtistNumber;
const std::string URLHandler::AZSMore = s(links::kAmazon) +
                                        "/s/ref=bl_sr_mobile-apps?_encoding=UTF8"
                                        "&field-brandtextbin=" +
                                        links::kBrandName + "&node=" + links::kAmazonMobileAppsNode;
const std::string URLHandler::WKSAddGames = s(links::kMakerPortal) + "/download-baby-games/";
const std::string URLHandler::PMGAddGames = s(links::kFamilyPortal) + "/download-baby-pemmi-games/";
const std::string URLHandler::WKSLogo = s(links::kMakerPortal) + "/";
const std::string URLHandler::PMGLogo = s(links::kFamilyPortal) + "/";
const std::string URLHandler::WKSFBLogo = s(links::kFacebook) + "/" + links::kMakerFacebookPage;
const std::string URLHandler::PMGFBLogo = s(links::kFacebook) + "/" + links::kFamilyFacebookPage;

std::string URLHandler::PORTAL;
std::string URLHandler::CATEGORY;
std::string URLHandler::playmoregamesURL;
std::string URLHandler::addgamesURL;
std::string URLHandler::mainsiteURL = URLHandler::WKSLogo;
std::string URLHandler::siteURL = s(links::kCompanySite) + "/";
std::string URLHandler::FBURL;
URLHandler::Request URLHandler::playmoregamesURLRequest;
URLHandler::Request URLHandler::addmoreURLRequest;
URLHandler::Request URLHandler::mainsiteURLRequest;
URLHandler::Request URLHandler::siteURLRequest;
URLHandler::Request URLHandler::FBURLRequest;
std::shared_ptr<GameURL> URLHandler::gameURLS;
URLHandler::CategoryMap URLHandler::categoryArray;

URLHandler::URLHandler() {
    // The game constructs the handler once, before any portal is chosen; starting the
    // current links over keeps a second construction from inheriting an old portal.
    PORTAL.clear();
    playmoregamesURL.clear();
    addgamesURL.clear();
    mainsiteURL = WKSLogo;
    FBURL.clear();
    playmoregamesURLRequest = addmoreURLRequest = mainsiteURLRequest = siteURLRequest =
        FBURLRequest = Request{};

    gameURLS = std::make_shared<GameURL>();
    // No category is set before this point, so fall back to the family's doctor games
    // rather than a page named "-games".
    PMGMore = PMGLogo + (CATEGORY.empty() ? kDefaultCategory : CATEGORY) + "-games";

    categoryArray.clear();
    for (const char* category : {"doctor", "pet", "baby-care", "grooming", "learning",
                                 "preschool", "kids", "party", "adventure"}) {
        categoryArray[category] = {{portal::WKS, ""},
                                   {portal::PMG, PMGLogo + category + "-games"}};
    }
    categoryArray["baby-pemmi"] = {{portal::WKS, WKSMore}, {portal::PMG, ""}};
}

void URLHandler::setPortal(const std::string& portalName) {
    PORTAL = portalName;
    if (portalName == portal::WKS) {
        playmoregamesURL = WKSMore;
        addgamesURL = WKSAddGames;
        mainsiteURL = WKSLogo;
        FBURL = WKSFBLogo;
    } else if (portalName == portal::PMG) {
        playmoregamesURL = PMGMore;
        addgamesURL = PMGAddGames;
        mainsiteURL = PMGLogo;
        FBURL = PMGFBLogo;
    } else if (portalName == portal::GP) {
        // The stores have no add-games or social page: those links stay as they were.
        playmoregamesURL = GPMore;
        mainsiteURL = PMGLogo;
    } else if (portalName == portal::APPS) {
        playmoregamesURL = APPSMore;
        mainsiteURL = PMGLogo;
    } else if (portalName == portal::AZS) {
        playmoregamesURL = AZSMore;
        mainsiteURL = PMGLogo;
    }
    playmoregamesURLRequest = {playmoregamesURL};
    addmoreURLRequest = {addgamesURL};
    siteURLRequest = {siteURL};
    mainsiteURLRequest = {mainsiteURL};
    FBURLRequest = {FBURL};
}

void URLHandler::getGameLink(const std::string& gamename) {
    std::string link;
    if (gameURLS) {
        auto row = gameURLS->gamesurls.find(gamename);
        if (row != gameURLS->gamesurls.end()) {
            auto cell = row->second.find(PORTAL);
            if (cell != row->second.end()) link = cell->second;
        }
    }
    // An unknown game falls back like an empty cell: to the portal's more-games page.
    if (link.empty())
        open(playmoregamesURLRequest.url);
    else
        open(link);
}

void URLHandler::openPlayMoreGames(const std::string& categoryName) {
    auto row = categoryArray.find(categoryName);
    if (row != categoryArray.end()) {
        auto cell = row->second.find(PORTAL);
        if (cell != row->second.end() && !cell->second.empty()) {
            open(cell->second);
            return;
        }
    }
    openMainSiteURL();
}

void URLHandler::openAPKMoreGames() { open(playmoregamesURLRequest.url); }
void URLHandler::openAddMoreGames() { open(addmoreURLRequest.url); }
void URLHandler::openMainSiteURL() { open(mainsiteURLRequest.url); }
void URLHandler::openSiteURL() { open(siteURLRequest.url); }
void URLHandler::openFBURL() { open(FBURLRequest.url); }

void URLHandler::open(const std::string& url) {
    if (url.empty() || !rt::runtime().app) return;
    // A refusal is the system's decision; the game carries on without a message.
    (void)rt::app().openLink(url, kWindow);
}
