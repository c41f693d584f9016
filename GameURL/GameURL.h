#pragma once
// The maker's other games and their pages on each portal: row key -> portal code -> link.
// Every row has all five portal cells; a cell holds an absolute https link or "" where the
// game has no page on that portal.
#include <map>
#include <string>

class GameURL {
public:
    using Row = std::map<std::string, std::string>;

    GameURL();  // builds the whole table; it is not changed afterwards

    std::map<std::string, Row> gamesurls;

    // Row keys of the games shown by the image links on the end screens.
    static constexpr const char* kBirthdayParty = "PMBirthdayParty";
    static constexpr const char* kIceCreamMaker = "PMIceCreamMaker";
    static constexpr const char* kDentistVisit = "PMDentistVisit";
    static constexpr const char* kGardenDay = "PMGardenDay";
    static constexpr const char* kBeachHoliday = "PMBeachHoliday";
    // This game's own row (no clip asks for it).
    static constexpr const char* kThisGame = "PMVetClinic";
};
