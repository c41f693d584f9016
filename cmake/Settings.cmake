# Build settings of the outgoing links, all in this one place: the sites links go to (scheme
# and host), the accounts on them, how sibling games' store identifiers are formed, and this
# game's own store identifier. The link opener lets through exactly the hosts of these sites,
# so a site changed here is both linked to and allowed. The values are harmless placeholders;
# a release build sets the real ones here or on the command line (-DVETWICK_SITE_FAMILY=...).
set(VETWICK_SITE_MAKER "https://games.example.com" CACHE STRING "The maker's web game portal")
set(VETWICK_SITE_FAMILY "https://family.example.com" CACHE STRING "The product family's web portal")
set(VETWICK_SITE_COMPANY "https://company.example.com" CACHE STRING "The maker's company site")
set(VETWICK_SITE_GOOGLE_PLAY "https://play.google.com" CACHE STRING "Google Play")
set(VETWICK_SITE_APP_STORE "https://apps.apple.com" CACHE STRING "Apple's App Store")
set(VETWICK_SITE_AMAZON "https://www.amazon.com" CACHE STRING "The Amazon Appstore")
set(VETWICK_SITE_FACEBOOK "https://www.facebook.com" CACHE STRING "The social site")

set(VETWICK_DEVELOPER_NAME "Example+Studio" CACHE STRING "Google Play developer id")
set(VETWICK_ARTIST_NAME "example-studio" CACHE STRING "App Store artist path name")
set(VETWICK_ARTIST_NUMBER "1000000000" CACHE STRING "App Store artist number")
set(VETWICK_BRAND_NAME "Example+Studio" CACHE STRING "Amazon brand filter")
set(VETWICK_AMAZON_APPS_NODE "1000000001" CACHE STRING "Amazon mobile-apps category node")
set(VETWICK_MAKER_FACEBOOK_PAGE "example.games" CACHE STRING "The maker's social page")
set(VETWICK_FAMILY_FACEBOOK_PAGE "example.family" CACHE STRING "The product family's social page")

set(VETWICK_MAKER_SLUG "example-studio" CACHE STRING "First words of Amazon page names")
set(VETWICK_FAMILY_SLUG "baby-pemmi" CACHE STRING "What the initials PM of the game keys stand for")
set(VETWICK_PACKAGE_PREFIX "com.example." CACHE STRING "Google Play package names start so")
set(VETWICK_APP_STORE_ID_BASE "1100000000" CACHE STRING "App Store game numbers count from here")
set(VETWICK_AMAZON_PRODUCT_BASE "10000000" CACHE STRING "Amazon product numbers (B0 + 8 digits) count from here")
set(VETWICK_STORE_ID "com.example.babypemmivetclinic" CACHE STRING "This game's own store package name")

# The link opener's list: the host of every site, checked here so that a mistyped site stops
# the build instead of having its links refused without a word.
set(VETWICK_LINK_HOSTS_CODE "")
foreach(_site MAKER FAMILY COMPANY GOOGLE_PLAY APP_STORE AMAZON FACEBOOK)
  set(_url "${VETWICK_SITE_${_site}}")
  if(NOT _url MATCHES "^https://([a-z0-9-]+(\\.[a-z0-9-]+)+)$")
    message(FATAL_ERROR "VETWICK_SITE_${_site} is '${_url}': it must be https:// and a host "
                        "in lower case, with no path or trailing slash")
  endif()
  string(APPEND VETWICK_LINK_HOSTS_CODE "\"${CMAKE_MATCH_1}\", ")
endforeach()
string(REGEX REPLACE ", $" "" VETWICK_LINK_HOSTS_CODE "${VETWICK_LINK_HOSTS_CODE}")
foreach(_number ARTIST_NUMBER AMAZON_APPS_NODE APP_STORE_ID_BASE AMAZON_PRODUCT_BASE)
  if(NOT VETWICK_${_number} MATCHES "^[0-9]+$")
    message(FATAL_ERROR "VETWICK_${_number} must be a number, not '${VETWICK_${_number}}'")
  endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
