# The game's build-time settings, read by the desktop build (CMakeLists.txt) and the browser build
# (web/CMakeLists.txt) alike, so that both builds of one checkout name the same host class, ad units
# and analytics defaults and their traces agree.
# Host class of the bridge, ad units of interstitial requests, analytics endpoint and tracking id.
# They land in a generated header (Classes/shared/BuildSettings.h reads it); there is no run-time
# configuration file. Values must stay plain tokens: they are pasted into C string literals.
set(LUMI_HOST_ACTIVITY_CLASS "com/velmora/android/lumisalon/lumisalon" CACHE STRING "Host activity class of the bridge")
# The ad units default to the ad network's documented test units (interstitial, interstitial video),
# which serve only sample ads: a release builder gives the real ones.
set(LUMI_AD_UNIT_MAIN "ca-app-pub-3940256099942544/1033173712" CACHE STRING "Ad unit of most interstitial requests")
set(LUMI_AD_UNIT_ALT "ca-app-pub-3940256099942544/8691691433" CACHE STRING "Ad unit of the flying-fruit game's home buttons")
# No endpoint by default: a children's game sends nothing unless its builder (or, on the desktop,
# --analytics-url) names where the app-view hit goes. The page's content policy allows that origin
# only when it is set (scripts/web.sh).
set(LUMI_ANALYTICS_ENDPOINT "" CACHE STRING "Endpoint of the app-view hit (empty: the hit is not sent)")
set(LUMI_ANALYTICS_TRACKING_ID "UA-00000000-1" CACHE STRING "Tracking id of the app-view hit")
set(LUMI_APP_ID "com.velmora.android.lumisalon.lumisalon" CACHE STRING "Application id the app-view hit names")
foreach(setting LUMI_APP_ID LUMI_HOST_ACTIVITY_CLASS LUMI_AD_UNIT_MAIN LUMI_AD_UNIT_ALT LUMI_ANALYTICS_ENDPOINT LUMI_ANALYTICS_TRACKING_ID)
  if(setting STREQUAL "LUMI_ANALYTICS_ENDPOINT" AND "${${setting}}" STREQUAL "")
    continue()
  endif()
  if(NOT "${${setting}}" MATCHES "^[A-Za-z0-9/_.:~-]+$")
    message(FATAL_ERROR "${setting} must be a plain token (letters, digits, / _ . : ~ -), got: ${${setting}}")
  endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/../Classes/shared/BuildSettingsValues.h.in
               ${CMAKE_BINARY_DIR}/generated/shared/BuildSettingsValues.h @ONLY)
