/*
 * Keeps one process-wide endpoint string that starts as the built-in value and is reached through
 * currentEndpoint() alone. A replacement is checked before it is assigned, so a refused URL leaves
 * the old value intact.
 */
#include "shared/BuildSettings.h"

#include "engine/base/Log.h"

namespace settings {

namespace {

std::string& currentEndpoint() {
  // Built on first use, so a call during static initialisation elsewhere still finds it ready.
  static std::string endpoint = AnalyticsEndpoint;
  return endpoint;
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The URL ends up in an HTTP request line, so anything that could split or extend it is refused.
bool isPlainHttpUrl(const std::string& url) {
  const char* scheme = startsWith(url, "https://")  ? "https://"
                       : startsWith(url, "http://") ? "http://"
                                                    : nullptr;
  if (!scheme) return false;
  const std::string rest = url.substr(std::string(scheme).size());
  if (rest.empty() || rest[0] == '/') return false;  // no host
  for (unsigned char c : rest) {
    if (c <= 0x20 || c >= 0x7f) return false;
    if (c == '"' || c == '\\' || c == '<' || c == '>' || c == '?' || c == '#') return false;
  }
  return true;
}

}  // namespace

// The reference shows later replacements; copy it to keep the present value.
const std::string& analyticsEndpoint() { return currentEndpoint(); }

bool setAnalyticsEndpoint(const std::string& url) {
  if (!isPlainHttpUrl(url)) {
    engine::warn("analytics endpoint refused (not a plain http(s) URL): keeping %s",
                 currentEndpoint().c_str());
    return false;
  }
  currentEndpoint() = url;
  return true;
}

void resetAnalyticsEndpoint() { currentEndpoint() = AnalyticsEndpoint; }

}  // namespace settings
