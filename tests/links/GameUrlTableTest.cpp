/*
 * Checks the game's link table as data, from its overall shape down to single cells. The fixture
 * builds a fresh GameURL for each test; its gamesurls maps a row key to five cells held by portal
 * code, and an empty cell means that there is no link. The first tests fix the size and the fill
 * counts, the next matches filled cells against their portal's form, and the last tie the game's
 * constants and fixed pages to the table. The counts are exact, so adding a row or filling a cell
 * means updating them here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "BuildSettings.h"
#include "GameURL/GameURL.h"
#include "GameURL/PortalCodes.h"
#include "core/clips/ScreenLinks.h"
#include "runtime/App.h"

namespace {

// The five columns as letters, in portal order: "WPGAZ" for a full row.
std::string pattern(const GameURL::Row& row) {
    // Letter i stands for portal::kAll[i], so both must keep the same order. A row without PMG and
    // APPS links gives "WGZ". A code missing from the row altogether makes at() throw, which is
    // different from an empty cell.
    const char letters[] = "WPGAZ";
    std::string out;
    for (int i = 0; i < 5; ++i)
        if (!row.at(portal::kAll[i]).empty()) out += letters[i];
    return out;
}

class GameUrlTable : public ::testing::Test {
protected:
    GameURL table;
};

}  // namespace

TEST_F(GameUrlTable, HundredRowsOfFiveCells) {
    ASSERT_EQ(table.gamesurls.size(), 100u);
    int family = 0;
    for (const auto& [key, row] : table.gamesurls) {
        SCOPED_TRACE(key);
        ASSERT_EQ(row.size(), 5u);
        // Together with the size of five this rules out unknown codes: five entries that include
        // all five known codes leave no room for another.
        for (const char* code : portal::kAll) EXPECT_EQ(row.count(code), 1u) << code;
        // Counts keys that begin with PM and go on with a capital: "PMX" counts, "PMx" and "PM" do
        // not. The length test comes first so that key[2] is a real character.
        bool pm = key.size() > 2 && key.compare(0, 2, "PM") == 0 && std::isupper(key[2]);
        if (pm) ++family;
        EXPECT_TRUE(std::isupper(key[0]));
    }
    EXPECT_EQ(family, 88);
}

TEST_F(GameUrlTable, ColumnAndRowFillCounts) {
    std::map<std::string, int> filled, rows;
    for (const auto& [key, row] : table.gamesurls) {
        ++rows[pattern(row)];
        for (const auto& [code, link] : row)
            if (!link.empty()) ++filled[code];
    }
    // The two tallies can be checked against each other. PMG links appear in the patterns with a
    // P, 51 + 18 + 10 + 8 = 87, and AZS links in those with a Z, 51 + 8 + 2 = 61. The patterns add
    // up to the 100 rows.
    EXPECT_EQ(filled, (std::map<std::string, int>{
                          {"WKS", 100}, {"PMG", 87}, {"GP", 98}, {"APPS", 69}, {"AZS", 61}}));
    EXPECT_EQ(rows, (std::map<std::string, int>{{"WPGAZ", 51},
                                                {"WPGA", 18},
                                                {"WPG", 10},
                                                {"WG", 9},
                                                {"WPGZ", 8},
                                                {"WGZ", 2},
                                                {"W", 2}}));
}

TEST_F(GameUrlTable, CellsHaveTheirPortalsForm) {
    // regex_match needs the whole link to fit, so stray text before or after the address fails. An
    // App Store link may end in mt=8, in mt=8&ls=1, in ls=1 or in no query at all.
    const std::map<std::string, std::regex> forms = {
        {"WKS", std::regex(R"(https://games\.example\.com/[a-z]+(-[a-z]+)*\.html)")},
        {"PMG", std::regex(R"(https://family\.example\.com/games/[a-z]+(-[a-z]+)*\.html)")},
        {"GP", std::regex(R"(https://play\.google\.com/store/apps/details\?id=[a-z0-9.]+(&hl=[a-z]{2})?)")},
        {"APPS", std::regex(R"(https://apps\.apple\.com/[a-z]{2}/app/[a-z]+(-[a-z]+)*/id[0-9]+(\?(mt=8(&ls=1)?|ls=1))?)")},
        {"AZS", std::regex(R"(https://www\.amazon\.com/[A-Z][a-z]*(-[A-Z][a-z]*)*/dp/B0[0-9]{8})")},
    };
    int withLanguage = 0, withMt = 0, withLs = 0;
    std::map<std::string, int> googlePages;
    for (const auto& [key, row] : table.gamesurls) {
        for (const auto& [code, link] : row) {
            if (link.empty()) continue;
            EXPECT_TRUE(std::regex_match(link, forms.at(code))) << key << " " << link;
            // A well-formed link must also pass the check that the opener uses, so a host in the
            // table has to be in the settings as well.
            EXPECT_TRUE(rt::isSafeLink(link, settings::kLinkHosts)) << link;
        }
        const std::string& gp = row.at("GP");
        // Empty cells must stay out. The two rows without a Google Play link would otherwise count
        // as one more shared page, giving three instead of two.
        if (!gp.empty()) ++googlePages[gp];
        if (gp.find("&hl=") != std::string::npos) ++withLanguage;
        if (row.at("APPS").find("mt=") != std::string::npos) ++withMt;
        if (row.at("APPS").find("ls=") != std::string::npos) ++withLs;
    }
    EXPECT_EQ(withLanguage, 10);
    // Integer division makes this 34, so at least 35 of the 69 links must carry it.
    EXPECT_GT(withMt, 69 / 2);  // most App Store links carry "mt"
    EXPECT_GT(withLs, 0);
    EXPECT_LT(withLs, withMt);
    // Two pairs of rows share a Google Play page; every other page is a row's own.
    int shared = 0;
    for (const auto& [page, count] : googlePages) {
        EXPECT_LE(count, 2) << page;
        if (count == 2) ++shared;
    }
    // With 98 filled cells and two pages used twice, there are 96 different pages.
    EXPECT_EQ(shared, 2);
}

TEST_F(GameUrlTable, RowsTheGameNames) {
    const std::map<std::string, std::string> expected = {
        {GameURL::kBirthdayParty, "WPG"}, {GameURL::kIceCreamMaker, "WPGAZ"},
        {GameURL::kDentistVisit, "WPGZ"}, {GameURL::kGardenDay, "WPGAZ"},
        {GameURL::kBeachHoliday, "WPGAZ"}, {GameURL::kThisGame, "WPG"},
    };
    for (const auto& [key, fill] : expected) {
        // Stops the test on a missing row, before at() below would throw.
        ASSERT_EQ(table.gamesurls.count(key), 1u) << key;
        EXPECT_EQ(pattern(table.gamesurls.at(key)), fill) << key;
    }
    // A map drops a repeated key silently, so two constants with the same value would go unnoticed
    // in the loop above. A set of all six must keep six entries.
    EXPECT_EQ(std::set<std::string>({GameURL::kBirthdayParty, GameURL::kIceCreamMaker,
                                     GameURL::kDentistVisit, GameURL::kGardenDay,
                                     GameURL::kBeachHoliday, GameURL::kThisGame})
                  .size(),
              6u);
}

// The game's own store page is one setting: the settings screen's store button and the
// table's own row name the same page, and every fixed page is one the opener lets through.
TEST_F(GameUrlTable, OwnStorePageIsOneSettingAndFixedPagesAreAllowed) {
    // The table cell and the address built from the settings are both compared with the same
    // function, so changing one of them alone fails.
    EXPECT_EQ(screenlinks::ownStorePage(), table.gamesurls.at(GameURL::kThisGame).at("GP"));
    EXPECT_EQ(screenlinks::ownStorePage(),
              std::string(links::kGooglePlay) + "/store/apps/details?id=" + links::kOwnStoreId);
    for (const std::string& page : {screenlinks::familyPortalHome(), screenlinks::makerPortalHome(),
                                    screenlinks::familySocialPage(), screenlinks::ownStorePage()})
        EXPECT_TRUE(rt::isSafeLink(page, settings::kLinkHosts)) << page;
}
