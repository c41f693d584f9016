# Build settings: the hosts links may go to and the store and portal identifiers.
# The values are harmless placeholders; a release build sets the real ones here.
set(VETWICK_LINK_HOSTS "play.google.com;apps.apple.com;www.amazon.com;www.facebook.com;games.example.com;family.example.com;company.example.com"
    CACHE STRING "Hosts the link opener accepts")
string(REPLACE ";" "\",\"" _hosts "${VETWICK_LINK_HOSTS}")
file(WRITE ${CMAKE_BINARY_DIR}/generated/BuildSettings.h.in
"#pragma once\n// Generated from cmake/Settings.cmake.\n#include <string>\n#include <vector>\nnamespace settings {\ninline const std::vector<std::string> kLinkHosts = {\"${_hosts}\"};\n}\n")
configure_file(${CMAKE_BINARY_DIR}/generated/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h COPYONLY)
