/*
 * Creates auto-released requests and forces both timeouts into the allowed range before they are
 * stored.
 */
#include "engine/net/HttpRequest.h"

#include <cmath>

namespace engine {

namespace {
double clampTimeout(double seconds, double fallback) {
  // NaN fails both comparisons below and would pass through unclamped, so it is caught first; 0
  // becomes 0.05 and 1000 becomes 300.
  if (std::isnan(seconds)) return fallback;
  if (seconds < HttpRequest::kMinTimeout) return HttpRequest::kMinTimeout;
  return seconds > HttpRequest::kMaxTimeout ? HttpRequest::kMaxTimeout : seconds;
}
}  // namespace

HttpRequest* HttpRequest::create() {
  auto* request = new HttpRequest();
  request->autorelease();
  return request;
}

void HttpRequest::setConnectTimeout(double seconds) {
  connectTimeout_ = clampTimeout(seconds, kDefaultConnectTimeout);
}

void HttpRequest::setTimeout(double seconds) { timeout_ = clampTimeout(seconds, kDefaultTimeout); }

}  // namespace engine
