/*
 * Joins page addresses from the link build settings and passes a chosen one to the app's link
 * opener.
 */
#include "core/clips/ScreenLinks.h"

#include <BuildSettings.h>

#include "runtime/Stage.h"

namespace screenlinks {

const std::string& familyPortalHome() {
    // Built on the first call and kept until exit, so the returned reference stays valid; the
    // other pages work the same way.
    static const std::string url = std::string(links::kFamilyPortal) + "/";
    return url;
}

const std::string& makerPortalHome() {
    static const std::string url = std::string(links::kMakerPortal) + "/";
    return url;
}

const std::string& familySocialPage() {
    static const std::string url =
        std::string(links::kFacebook) + "/" + links::kFamilyFacebookPage;
    return url;
}

const std::string& ownStorePage() {
    static const std::string url =
        std::string(links::kGooglePlay) + "/store/apps/details?id=" + links::kOwnStoreId;
    return url;
}

// Does nothing while the runtime has no app services.
void open(const std::string& url) {
    // The system's own opener, no named window.
    if (rt::runtime().app) rt::runtime().app->openLink(url, "");
}

}  // namespace screenlinks
