#pragma once
// The game's fixed settings: which host class the bridge talks to, the ad units of interstitial
// requests and where the app-view hit goes. They are chosen when the game is built (CMake cache
// variables LUMI_HOST_ACTIVITY_CLASS, LUMI_AD_UNIT_MAIN, LUMI_AD_UNIT_ALT, LUMI_ANALYTICS_ENDPOINT,
// LUMI_ANALYTICS_TRACKING_ID), so there is no configuration file to go missing or be tampered with.
#include <string>

#include "shared/BuildSettingsValues.h"

namespace settings {

inline constexpr const char* HostActivityClass = LUMI_SETTING_HOST_ACTIVITY_CLASS;
inline constexpr const char* AdUnitMain = LUMI_SETTING_AD_UNIT_MAIN;
inline constexpr const char* AdUnitAlt = LUMI_SETTING_AD_UNIT_ALT;
inline constexpr const char* AnalyticsTrackingId = LUMI_SETTING_ANALYTICS_TRACKING_ID;
// The application id (CMake LUMI_APP_ID) and the version (the project's major.minor) that the
// app-view hit reports.
inline constexpr const char* AppId = LUMI_SETTING_APP_ID;
inline constexpr const char* AppVersion = LUMI_SETTING_APP_VERSION;
// The endpoint built in. The driver may point the hit elsewhere (--analytics-url), so the title
// screen reads the current one through analyticsEndpoint().
inline constexpr const char* AnalyticsEndpoint = LUMI_SETTING_ANALYTICS_ENDPOINT;

// Where the app-view hit goes now: the built-in endpoint unless replaced.
const std::string& analyticsEndpoint();
// Replaces the endpoint with `url` when it is a plain http:// or https:// URL without spaces,
// quotes or control characters and without a query of its own (the hit appends one). Anything else
// is refused with a log line and the current endpoint stays. Returns whether it was taken.
bool setAnalyticsEndpoint(const std::string& url);
// Back to the built-in endpoint (tests).
void resetAnalyticsEndpoint();

}  // namespace settings
