#pragma once
// Host settings fixed at build time.
#include <BuildSettings.h>

#include <string>

namespace host_settings {

// The device kind this build is for; it selects the store portal.
inline constexpr const char* kDeviceKind = "android";
// The game module: its file is the name plus the module extension, and its class has the name.
inline constexpr const char* kModuleName = "Vetwick";
inline constexpr const char* kModuleExtension = ".so";
// Analytics tracking id (placeholder; the service ignores it where none is configured).
inline constexpr const char* kTrackingId = "UA-00000000-1";
// The product family's web-portal home page, opened by the preloader's logos.
inline const std::string kFamilyPortalHome = std::string(links::kFamilyPortal) + "/";

}  // namespace host_settings
