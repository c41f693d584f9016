#pragma once
// Build settings of the outgoing links: hosts, account names and store identifiers.
// These are harmless placeholders; a release build puts the real values here. Every host
// must also be on the link opener's list (cmake/Settings.cmake), or its links are refused.

namespace links {

// Sites (scheme and host, no trailing slash).
inline constexpr const char* kMakerPortal = "https://games.example.com";    // the maker's game portal
inline constexpr const char* kFamilyPortal = "https://family.example.com";  // the product family's portal
inline constexpr const char* kCompanySite = "https://company.example.com";  // the maker's company site
inline constexpr const char* kGooglePlay = "https://play.google.com";
inline constexpr const char* kAppStore = "https://apps.apple.com";
inline constexpr const char* kAmazon = "https://www.amazon.com";
inline constexpr const char* kFacebook = "https://www.facebook.com";

// Accounts on the stores and the social site.
inline constexpr const char* kDeveloperName = "Example+Studio";  // Google Play developer id
inline constexpr const char* kArtistName = "example-studio";     // App Store artist path name
inline constexpr const char* kArtistNumber = "1000000000";       // App Store artist number
inline constexpr const char* kBrandName = "Example+Studio";      // Amazon brand filter
inline constexpr const char* kAmazonMobileAppsNode = "1000000001";
inline constexpr const char* kMakerFacebookPage = "example.games";
inline constexpr const char* kFamilyFacebookPage = "example.family";

// Sibling-game pages: how store identifiers are formed.
inline constexpr const char* kMakerSlug = "example-studio";   // first words of Amazon page names
inline constexpr const char* kFamilySlug = "baby-pemmi";      // what the initials "PM" stand for
inline constexpr const char* kPackagePrefix = "com.example."; // Google Play package names
inline constexpr long long kAppStoreIdBase = 1100000000;      // App Store game numbers
inline constexpr long long kAmazonProductBase = 10000000;     // Amazon product numbers (B0 + 8 digits)

// Family-portal category the more-games link of that portal names when the game sets none.
inline constexpr const char* kDefaultCategory = "doctor";

}  // namespace links
