#pragma once
// The link handler: knows the portal the game runs for and opens that portal's store and
// web pages. All state is static and shared by the whole game; the one construction fills
// the tables, setPortal picks the portal's links. Opening reports nothing back: a link that
// is not set opens nothing, and a link the system refuses is simply not shown.
#include <map>
#include <memory>
#include <string>

#include "GameURL/GameURL.h"
#include "GameURL/PortalCodes.h"

class URLHandler {
public:
    // A link prepared for opening: the text as it stood when prepared; empty holds no link.
    struct Request {
        std::string url;
        bool hasLink() const { return !url.empty(); }
    };
    using CategoryMap = std::map<std::string, std::map<std::string, std::string>>;

    // Builds the sibling-game table, the family portal's more-games page and the category
    // map, and starts the current links over (no portal chosen yet).
    URLHandler();

    // ---- current state ("" = unset)
    static std::string PORTAL;
    static std::string CATEGORY;  // family-portal category of its more-games page; read once
    static std::string playmoregamesURL;
    static std::string addgamesURL;
    static std::string mainsiteURL;
    static std::string siteURL;
    static std::string FBURL;
    static Request playmoregamesURLRequest;
    static Request addmoreURLRequest;
    static Request mainsiteURLRequest;
    static Request siteURLRequest;
    static Request FBURLRequest;
    static std::shared_ptr<GameURL> gameURLS;
    static CategoryMap categoryArray;  // category -> portal code ("WKS", "PMG") -> link

    // Window the links open in: outside the game.
    static constexpr const char* kWindow = "_blank";

    // ---- operations
    static void setPortal(const std::string& portalName);
    static void getGameLink(const std::string& gamename);
    static void openPlayMoreGames(const std::string& categoryName);
    static void openAPKMoreGames();
    static void openAddMoreGames();
    static void openMainSiteURL();
    static void openSiteURL();
    static void openFBURL();

private:
    static void open(const std::string& url);

    // Per-portal links, fixed once the handler is constructed.
    static const std::string WKSMore;
    static std::string PMGMore;
    static const std::string GPMore;
    static const std::string APPSMore;
    static const std::string AZSMore;
    static const std::string WKSAddGames;
    static const std::string PMGAddGames;
    static const std::string WKSLogo;
    static const std::string PMGLogo;
    static const std::string WKSFBLogo;
    static const std::string PMGFBLogo;
};
