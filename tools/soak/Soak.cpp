// lumisoak: the game headless for millions of frames, following a route script round and round
// (a day of frames is the most one script may ask for; a soak wants more), with the resident
// memory reported at fixed frame counts so growth shows.
//
//   lumisoak --route FILE --frames N [--report-every N] [--seed N] [--lang CODE]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ResourceLocator.h"
#include "ScriptParser.h"
#include "ScriptPlayer.h"
#include "Session.h"
#include "app/BuildSettings.h"
#include "app/SalonApp.h"

namespace {

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int usage() {
  std::fprintf(stderr,
               "usage: lumisoak --route FILE --frames N [--report-every N] [--seed N] [--lang CODE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string route, language = "en";
  long long frames = 0, every = 1000000;
  unsigned seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--route") {
      route = value;
    } else if (name == "--frames") {
      frames = std::atoll(value.c_str());
    } else if (name == "--report-every") {
      every = std::atoll(value.c_str());
    } else if (name == "--seed") {
      seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (name == "--lang") {
      language = value;
    } else {
      return usage();
    }
  }
  if (route.empty() || frames <= 0 || every <= 0 || argc % 2 == 0) return usage();
  const driver::ParsedScript script = driver::ScriptParser::parseFile(route);
  if (!script.ok()) {
    std::fprintf(stderr, "lumisoak: %s:%d: %s\n", route.c_str(), script.error->line,
                 script.error->message.c_str());
    return 2;
  }

  char folder[] = "/tmp/lumisoak-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  driver::SessionSetup setup;
  setup.services.headless = true;
  setup.services.hostActivityClass = settings::HostActivityClass;
  setup.services.language = language;
  setup.services.dataDir = folder;
  setup.builtInAssetFolders = driver::ResourceLocator::builtInFolders();
  setup.seed = seed;
  int status = 0;
  {
    SalonApp app;
    driver::Session session(app, setup);
    if (!session.launch()) return 1;
    std::printf("lumisoak: start rss %.1f MB\n", residentMegabytes());
    long long rounds = 0;
    while (static_cast<long long>(session.frame()) < frames && !session.ended()) {
      driver::ScriptPlayer player(script.commands);
      bool advanced = false;
      while (static_cast<long long>(session.frame()) < frames && player.prepareFrame(session)) {
        session.runFrame();
        advanced = true;
        if (session.frame() % static_cast<unsigned long long>(every) == 0)
          std::printf("lumisoak: frame %llu rss %.1f MB (%lld rounds)\n",
                      static_cast<unsigned long long>(session.frame()), residentMegabytes(), rounds);
      }
      if (!advanced) {
        std::fprintf(stderr, "lumisoak: the route takes no frames\n");
        status = 2;
        break;
      }
      ++rounds;
    }
    if (session.ended())
      std::printf("lumisoak: the game ended itself at frame %llu\n",
                  static_cast<unsigned long long>(session.frame()));
    std::fflush(stdout);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return status;
}
