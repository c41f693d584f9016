/*
 * Runs the static link operations of URLHandler under different portal codes and compares what
 * reaches the recording app service with the expected address. The portal code and its links are
 * static state, so a later setPortal builds on what an earlier one left. Constructing a URLHandler
 * resets that state: the fixture does it before each test, and loops over portals do it again
 * through `fresh`. Where one link or none is expected, the call goes through opens(), which clears
 * the recording, runs the action and returns the opened link or "".
 */
#include <map>

#include "LinkTestSupport.h"

namespace {

const std::string kBrandSearch =
    "https://www.amazon.com/s/ref=bl_sr_mobile-apps?_encoding=UTF8"
    "&field-brandtextbin=Example+Studio&node=1000000001";
const std::string kCompany = "https://company.example.com/";

// The name is only for failure traces; the expected link is found by the operation's position in
// kOperations.
struct Operation {
    const char* name;
    std::function<void()> run;
};

// The order is a contract with kOpensByPortal: entry i here is checked against element i of each
// portal's list. Index 1 is openAddMoreGames, so the "" in second place under "GP" means that call
// opens nothing there. A new operation needs a new element at the same position in all five lists,
// or expected[i] reads past the end.
const std::vector<Operation> kOperations = {
    {"openAPKMoreGames", [] { URLHandler::openAPKMoreGames(); }},
    {"openAddMoreGames", [] { URLHandler::openAddMoreGames(); }},
    {"openMainSiteURL", [] { URLHandler::openMainSiteURL(); }},
    {"openFBURL", [] { URLHandler::openFBURL(); }},
    {"openSiteURL", [] { URLHandler::openSiteURL(); }},
    {"openPlayMoreGames baby-pemmi", [] { URLHandler::openPlayMoreGames("baby-pemmi"); }},
    {"getGameLink PMIceCreamMaker", [] { URLHandler::getGameLink("PMIceCreamMaker"); }},
};

// What each operation opens once setPortal has run with that portal only ("" = nothing).
const std::map<std::string, std::vector<std::string>> kOpensByPortal = {
    {"WKS",
     {kMakerFamilyGames, "https://games.example.com/download-baby-games/", kMakerHome,
      "https://www.facebook.com/example.games", kCompany, kMakerFamilyGames,
      "https://games.example.com/baby-pemmi-ice-cream-maker.html"}},
    {"PMG",
     {kFamilyCategory, "https://family.example.com/download-baby-pemmi-games/", kFamilyHome,
      "https://www.facebook.com/example.family", kCompany, kFamilyHome,
      "https://family.example.com/games/baby-pemmi-ice-cream-maker.html"}},
    {"GP",
     {kDeveloperPage, "", kFamilyHome, "", kCompany, kFamilyHome,
      "https://play.google.com/store/apps/details?id=com.example.babypemmiicecreammaker"}},
    {"APPS",
     {kArtistPage, "", kFamilyHome, "", kCompany, kFamilyHome,
      "https://apps.apple.com/us/app/baby-pemmi-ice-cream-maker/id1100000001?mt=8"}},
    {"AZS",
     {kBrandSearch, "", kFamilyHome, "", kCompany, kFamilyHome,
      "https://www.amazon.com/Example-Studio-Baby-Pemmi-Ice-Cream-Maker/dp/B010000001"}},
};

}  // namespace

TEST_F(LinkTest, EachOperationOpensThePortalsLink) {
    for (const auto& [portalCode, expected] : kOpensByPortal) {
        // Drops the links of the previous portal. Without it a store could inherit a web portal's
        // add-games and social links, and the result would depend on the map's key order.
        URLHandler fresh;
        URLHandler::setPortal(portalCode);
        EXPECT_EQ(URLHandler::PORTAL, portalCode);
        for (std::size_t i = 0; i < kOperations.size(); ++i) {
            SCOPED_TRACE(portalCode + " " + kOperations[i].name);
            EXPECT_EQ(opens(kOperations[i].run), expected[i]);
        }
    }
}

// A link string alone is not enough to open a page: mainsiteURL is already filled here, yet
// openMainSiteURL opens nothing until setPortal has run.
TEST_F(LinkTest, NothingOpensBeforeAPortalIsChosen) {
    EXPECT_EQ(URLHandler::PORTAL, "");
    // The main site starts as the maker portal's home, but no request is prepared yet.
    EXPECT_EQ(URLHandler::mainsiteURL, kMakerHome);
    for (const auto& op : kOperations) {
        SCOPED_TRACE(op.name);
        EXPECT_EQ(opens(op.run), "");
    }
}

// A category opens its own page only where the portal has one, else the portal's main site. Under
// "PMG", "pet" has a page while "no-such-category" ends at kFamilyHome. "WKS" with "baby-pemmi" is
// the exception that leads to the games page.
TEST_F(LinkTest, CategoryPagesPerPortal) {
    struct Case {
        const char* portalCode;
        const char* category;
        std::string opens;
    };
    const Case cases[] = {
        {"WKS", "baby-pemmi", kMakerFamilyGames},
        {"WKS", "doctor", kMakerHome},  // the maker portal has no category pages
        {"PMG", "pet", "https://family.example.com/pet-games"},
        {"PMG", "baby-care", "https://family.example.com/baby-care-games"},
        {"PMG", "adventure", "https://family.example.com/adventure-games"},
        {"PMG", "baby-pemmi", kFamilyHome},
        {"PMG", "no-such-category", kFamilyHome},
        {"GP", "pet", kFamilyHome},  // the stores have no category cells
        {"AZS", "baby-pemmi", kFamilyHome},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.portalCode) + " " + c.category);
        URLHandler fresh;
        URLHandler::setPortal(c.portalCode);
        EXPECT_EQ(opens([&] { URLHandler::openPlayMoreGames(c.category); }), c.opens);
    }
}

// No handler is constructed between the two calls, on purpose. "GP" brings no add-games or social
// link of its own, so the "WKS" ones stay, while more games and the main site are replaced.
TEST_F(LinkTest, StoreAfterWebPortalKeepsTheWebAddGamesAndSocialLinks) {
    URLHandler::setPortal("WKS");
    URLHandler::setPortal("GP");
    EXPECT_EQ(opens(URLHandler::openAddMoreGames), "https://games.example.com/download-baby-games/");
    EXPECT_EQ(opens(URLHandler::openFBURL), "https://www.facebook.com/example.games");
    EXPECT_EQ(opens(URLHandler::openAPKMoreGames), kDeveloperPage);
    EXPECT_EQ(opens(URLHandler::openMainSiteURL), kFamilyHome);
}

TEST_F(LinkTest, ChoosingThePortalTwiceChangesNothing) {
    // Captures the link strings and the prepared requests side by side, so a second setPortal that
    // altered just one of the two would still show up.
    auto state = [] {
        return std::vector<std::string>{
            URLHandler::PORTAL, URLHandler::playmoregamesURL, URLHandler::addgamesURL,
            URLHandler::mainsiteURL, URLHandler::siteURL, URLHandler::FBURL,
            URLHandler::playmoregamesURLRequest.url, URLHandler::addmoreURLRequest.url,
            URLHandler::mainsiteURLRequest.url, URLHandler::siteURLRequest.url,
            URLHandler::FBURLRequest.url};
    };
    for (const char* code : portal::kAll) {
        SCOPED_TRACE(code);
        URLHandler fresh;
        URLHandler::setPortal(code);
        auto once = state();
        URLHandler::setPortal(code);
        EXPECT_EQ(state(), once);
    }
}

// PORTAL takes the new code even though no link follows it, so the "PMG" links remain in use under
// the name "XBOX".
TEST_F(LinkTest, UnknownPortalIsStoredAndChangesNoLink) {
    URLHandler::setPortal("PMG");
    URLHandler::setPortal("XBOX");
    EXPECT_EQ(URLHandler::PORTAL, "XBOX");
    EXPECT_EQ(opens(URLHandler::openAPKMoreGames), kFamilyCategory);
    EXPECT_EQ(opens(URLHandler::openMainSiteURL), kFamilyHome);
    // No column for the code: every game falls back to more games, every category to the
    // main site.
    for (const auto& [key, row] : URLHandler::gameURLS->gamesurls) {
        SCOPED_TRACE(key);
        EXPECT_EQ(opens([&] { URLHandler::getGameLink(key); }), kFamilyCategory);
    }
    // "pet" has a page of its own under "PMG". Getting the main site instead shows that the
    // category lookup follows the stored code, not the links left from "PMG".
    EXPECT_EQ(opens([] { URLHandler::openPlayMoreGames("pet"); }), kFamilyHome);
}

TEST_F(LinkTest, GameLinksFallBackToMoreGamesExactlyWhereTheCellIsEmpty) {
    // For each portal, the more-games page and the number of games with an empty cell in its
    // column. Filling or emptying a cell in the game table means changing the number here: 0 for
    // "WKS" says that every game has a page there.
    const std::map<std::string, std::pair<std::string, int>> moreGamesAndEmptyCells = {
        {"WKS", {kMakerFamilyGames, 0}}, {"PMG", {kFamilyCategory, 13}},
        {"GP", {kDeveloperPage, 2}},     {"APPS", {kArtistPage, 31}},
        {"AZS", {kBrandSearch, 39}},
    };
    for (const auto& [code, expect] : moreGamesAndEmptyCells) {
        SCOPED_TRACE(code);
        URLHandler fresh;
        URLHandler::setPortal(code);
        int fallbacks = 0;
        for (const auto& [key, row] : URLHandler::gameURLS->gamesurls) {
            std::string link = opens([&] { URLHandler::getGameLink(key); });
            // at() throws when a row has no column for this portal, so a missing column fails the
            // test and is not counted as an empty cell.
            if (row.at(code).empty()) {
                EXPECT_EQ(link, expect.first) << key;
                ++fallbacks;
            } else {
                EXPECT_EQ(link, row.at(code)) << key;
            }
        }
        EXPECT_EQ(fallbacks, expect.second);
    }
    // A key the table lacks opens the more-games page too.
    URLHandler::setPortal("AZS");
    EXPECT_EQ(opens([] { URLHandler::getGameLink("NoSuchGame"); }), kBrandSearch);
}

TEST_F(LinkTest, RefusedLinkIsIgnored) {
    URLHandler::setPortal("GP");
    app.allowedHosts.clear();  // the opener now refuses every link
    // Called directly, because opens() reports a failure on any refused link and clears the lists
    // that are compared below.
    URLHandler::openAPKMoreGames();
    URLHandler::getGameLink("PMIceCreamMaker");
    EXPECT_TRUE(app.opened.empty());
    // Two calls, two refusals, in call order. A fallback tried after the refused game link would
    // add a third entry.
    EXPECT_EQ(app.refused, (std::vector<std::string>{
                               kDeveloperPage,
                               "https://play.google.com/store/apps/details?id="
                               "com.example.babypemmiicecreammaker"}));
    // Nothing else was tried, and the game goes on: the next allowed link opens.
    app.allowedHosts = settings::kLinkHosts;
    EXPECT_EQ(opens(URLHandler::openSiteURL), kCompany);
}

TEST_F(LinkTest, NewConstructionStartsOver) {
    URLHandler::setPortal("WKS");
    URLHandler fresh;
    EXPECT_EQ(URLHandler::PORTAL, "");
    EXPECT_EQ(opens(URLHandler::openAddMoreGames), "");
    EXPECT_EQ(opens(URLHandler::openFBURL), "");
    // Unlike a switch straight from "WKS" to "GP", the social link stays empty here: the
    // construction in between has removed the one "WKS" set.
    URLHandler::setPortal("GP");
    EXPECT_EQ(opens(URLHandler::openFBURL), "");
}
