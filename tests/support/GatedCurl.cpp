// A stand-in for libcurl that opens only when the test lets it, for tests of what happens while
// the HTTP library is still loading. It needs the real libcurl, so a client that opens it finds
// curl's functions through it. Its constructor, which runs inside dlopen on whichever thread
// asked (holding the loader, as a slow load does), waits until the file named by LUMI_CURL_GATE
// exists: 20 s at most, so a test that never opens the gate fails rather than hangs. Without
// LUMI_CURL_GATE it opens at once.
#include <curl/curl.h>
#include <unistd.h>

#include <cstdlib>

// Keeps libcurl among the libraries this one needs, whatever the linker's habits.
extern "C" const char* gated_curl_version() { return curl_version(); }

namespace {

__attribute__((constructor)) void waitForTheGate() {
  const char* gate = std::getenv("LUMI_CURL_GATE");
  if (!gate) return;
  for (int waited = 0; waited < 20000 && access(gate, F_OK) != 0; ++waited) usleep(1000);
}

}  // namespace
