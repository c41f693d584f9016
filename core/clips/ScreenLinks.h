#pragma once
// The fixed pages that the credits and settings screens open themselves, built from the
// link build settings (cmake/Settings.cmake), whose hosts are the link opener's list.
#include <string>

namespace screenlinks {

const std::string& familyPortalHome();   // the product family's web portal, home page
const std::string& makerPortalHome();    // the maker's web game portal, home page
const std::string& familySocialPage();   // the product family's social-network page
const std::string& ownStorePage();       // this app's page in the app store

// Opens a link with the system's link opener; a refused link changes nothing.
void open(const std::string& url);

}  // namespace screenlinks
