#pragma once
// The analytics app-view hit the title screen sends on every visit: an HTTP GET of the endpoint
// with a fixed query naming the app, its id and version, the tracking id and the window size.
// The values come from the build settings; the tracking id is percent-encoded, so a setting can
// never add parameters of its own (the default id reads the same either way).
#include <string>

#include "engine/base/Types.h"

class AppViewHit {
 public:
  // The query, "?v=1&..." to the end.
  static std::string query(engine::Size windowSize);
  // The current endpoint followed by the query.
  static std::string url(engine::Size windowSize);
};
