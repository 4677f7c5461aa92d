/*
 * Builds the request URL as text and sends nothing itself. The URL is the current endpoint with
 * the query appended; build settings pass through percent-encoding on their way into the query,
 * while the constant parts are written already encoded.
 */
#include "shared/AppViewHit.h"

#include <cstdio>

#include "shared/BuildSettings.h"

namespace {

// Already encoded: sending these through percentEncoded would turn %20 into %2520.
constexpr const char* kAppName = "lumi%20salon";
constexpr const char* kScreenName = "Start%20Screen";

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

std::string percentEncoded(const std::string& text) {
  std::string out;
  // Unsigned, so a byte such as 0xE9 formats as %E9 instead of sign-extending to more digits than
  // the buffer holds.
  for (unsigned char c : text) {
    if (isUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      out += escaped;
    }
  }
  return out;
}

}  // namespace

std::string AppViewHit::query(engine::Size windowSize) {
  const std::string trackingId = percentEncoded(settings::AnalyticsTrackingId);
  std::string query = "?v=1&ul=en-us&t=appview&sr=";
  query += std::to_string(static_cast<int>(windowSize.width)) + "x" +
           std::to_string(static_cast<int>(windowSize.height));
  query += std::string("&an=") + kAppName;
  query += "&a=448166238&tid=" + trackingId;
  query += "&aid=" + percentEncoded(settings::AppId);
  query += std::string("&cid=") + kAppName + trackingId;
  query += "&_u=.sB&av=" + percentEncoded(settings::AppVersion);
  query += std::string("&_v=ma1b3&cd=") + kScreenName;
  query += "&qt=2500&z=185";
  return query;
}

std::string AppViewHit::url(engine::Size windowSize) {
  return settings::analyticsEndpoint() + query(windowSize);
}
