#pragma once
// The five portal codes. Each selects one set of outgoing links and one column of the
// sibling-game table; they are compared as exact texts.

namespace portal {

inline constexpr const char* WKS = "WKS";    // the maker's web game portal
inline constexpr const char* PMG = "PMG";    // the product family's web portal
inline constexpr const char* GP = "GP";      // Google Play
inline constexpr const char* APPS = "APPS";  // Apple's App Store
inline constexpr const char* AZS = "AZS";    // the Amazon Appstore

inline constexpr const char* kAll[] = {WKS, PMG, GP, APPS, AZS};

}  // namespace portal
