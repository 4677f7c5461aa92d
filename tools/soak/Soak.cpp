// lumisoak: the game headless for a long span of virtual time, in one of two ways:
//   lumisoak --route FILE --frames N [--report-every N] [--seed N] [--lang CODE] [--top N]
//     follows a route script round and round (a day of frames is the most one script may ask
//     for; a soak wants more), with the resident memory reported at fixed frame counts;
//   lumisoak --random SECONDS [--seed N] [--script-out FILE] [--report-every N] [--lang CODE]
//     plays with seeded random input (see RandomPlayer) for SECONDS of virtual time and reports
//     the scenes reached, the frames and the peak memory. On a crash or a sanitizer report it
//     says the seed and the frame; --script-out keeps every command given, as a script that
//     `lumisalon --headless --seed N --script FILE` replays.
// Either way it fails (status 3) when the game logs a line only a fault writes (an asset missing or
// unreadable, a tree change refused, a scene change that went nowhere) or ends by itself.
// --max-peak-mb N fails the run (exit status 3) too when the peak resident memory passed N
// MB, and --max-growth-mb N when, after the last first visit of a scene, the memory (free memory
// handed back) at a visit of some scene rose more than N MB over that scene's first visit since:
// once every scene has been seen, it should stay flat. --expect-scenes N fails it when fewer than
// N scenes were reached.
// --draw draws every frame on an offscreen renderer and waits for it, as a window does (the GL
// driver, its copies of the pictures and the frames drawn then count in the memory); without it
// nothing is drawn, as in any headless run. (Frames drawn offscreen and never waited for pile up
// in Mesa's queue without bound.) A route without --frames is followed once.
// The game's own log lines are not printed (millions of them); the last few are, on a failure.
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RandomPlayer.h"
#include "ResourceLocator.h"
#include "ScriptParser.h"
#include "ScriptPlayer.h"
#include "Session.h"
#include "TraceWriter.h"
#include "app/SalonApp.h"
#include "engine/audio/MixerSoundEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/memory/AllocatorTuning.h"
#include "engine/node/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/services/Services.h"
#include "shared/BuildSettings.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Resident memory once what the allocator keeps but no longer uses is handed back: growth that
// shows here is memory still held.
double trimmedMegabytes() {
  malloc_trim(0);
  return residentMegabytes();
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// What a failure report needs, kept where a signal handler may read it without allocating.
struct FailureState {
  volatile sig_atomic_t frame = 0;
  unsigned seed = 0;
  char lastLines[8][160] = {};
  volatile sig_atomic_t nextLine = 0;
};
FailureState failure;

void writeText(const char* text) {
  const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
  (void)ignored;
}

void writeNumber(unsigned long value) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value && n < 24);
  char text[25];
  for (int i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
  text[n] = 0;
  writeText(text);
}

void reportFailure() {
  writeText("lumisoak: FAILED at frame ");
  writeNumber(static_cast<unsigned long>(failure.frame));
  writeText(" with seed ");
  writeNumber(failure.seed);
  writeText("; the game's last log lines:\n");
  for (int i = 0; i < 8; ++i) {
    const char* line = failure.lastLines[(failure.nextLine + i) % 8];
    if (!*line) continue;
    writeText("  ");
    writeText(line);
    writeText("\n");
  }
}

void onFatalSignal(int number) {
  reportFailure();
  signal(number, SIG_DFL);
  raise(number);
}

// Log lines that only a fault of the game writes: an asset of the build that is missing or does
// not read, a tree change the engine refused, a scene change that went nowhere. A soak that writes
// one fails, as a crash does: random play through every scene is where such a line shows first.
constexpr const char* kFaultLines[] = {
    "sound missing",
    "sound unreadable",
    "Node::addChild:",
    "Node::runAction:",
    "Director: scene changes kept asking",
    "Director::popScene:",
    "Director::replaceScene:",
    "Director::pushScene:",
};

class QuietSink : public engine::LogSink {
 public:
  void write(const std::string& line) override {
    char* slot = failure.lastLines[failure.nextLine];
    std::snprintf(slot, sizeof failure.lastLines[0], "%s", line.c_str());
    failure.nextLine = (failure.nextLine + 1) % 8;
    if (!isFault(line)) return;
    if (faults.size() < 5) faults.push_back("frame " + std::to_string(failure.frame) + ": " + line);
    ++faultCount;
  }
  static bool isFault(const std::string& line) {
    for (const char* fault : kFaultLines)
      if (line.rfind(fault, 0) == 0) return true;
    // Any picture the player would see as a placeholder: missing, unreadable, too large, over the
    // budget or not decoded.
    if (line.find("showing a placeholder") != std::string::npos) return true;
    const std::string refused = " while the tree is drawn; refused";
    return line.size() >= refused.size() &&
           line.compare(line.size() - refused.size(), refused.size(), refused) == 0;
  }
  std::vector<std::string> faults;  // the first few
  size_t faultCount = 0;
};

int usage() {
  std::fprintf(
      stderr,
      "usage: lumisoak --route FILE [--frames N] [--report-every N] [--seed N] [--lang CODE] [--top N] "
      "[--draw]\n"
      "       lumisoak --random SECONDS [--seed N] [--script-out FILE] [--report-every N] "
      "[--lang CODE] [--top N] [--draw]\n"
      "  --frames N: follow the route round and round for N frames (default: once)\n"
      "  --draw: draw every frame offscreen, as a window does\n"
      "  --top N: with each memory report, the N largest pictures held\n"
      "  --max-peak-mb N, --max-growth-mb N: fail (exit status 3) past these memory bounds\n"
      "  --expect-scenes N: fail (exit status 3) when fewer than N scenes were reached\n");
  return 2;
}

struct Options {
  std::string route, scriptOut, language = "en";
  long long frames = 0, every = 0, top = 0, expectScenes = 0;
  double randomSeconds = 0, maxPeak = 0, maxGrowth = 0;
  unsigned seed = 1;
  bool draw = false;
};

bool parse(int argc, char** argv, Options& o) {
  std::vector<std::string> pairs;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--draw") == 0) {
      o.draw = true;
    } else {
      pairs.emplace_back(argv[i]);
    }
  }
  if (pairs.size() % 2 != 0) return false;
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const std::string &name = pairs[i], &value = pairs[i + 1];
    char* end = nullptr;
    if (name == "--route") {
      o.route = value;
    } else if (name == "--script-out") {
      o.scriptOut = value;
    } else if (name == "--lang") {
      o.language = value;
    } else if (name == "--frames") {
      o.frames = std::strtoll(value.c_str(), &end, 10);
    } else if (name == "--top") {
      o.top = std::strtoll(value.c_str(), &end, 10);
    } else if (name == "--report-every") {
      o.every = std::strtoll(value.c_str(), &end, 10);
    } else if (name == "--random") {
      o.randomSeconds = std::strtod(value.c_str(), &end);
    } else if (name == "--expect-scenes") {
      o.expectScenes = std::strtoll(value.c_str(), &end, 10);
    } else if (name == "--max-peak-mb") {
      o.maxPeak = std::strtod(value.c_str(), &end);
    } else if (name == "--max-growth-mb") {
      o.maxGrowth = std::strtod(value.c_str(), &end);
    } else if (name == "--seed") {
      o.seed = static_cast<unsigned>(std::strtoul(value.c_str(), &end, 10));
    } else {
      return false;
    }
    if (end && *end) return false;
  }
  if (o.route.empty() == (o.randomSeconds <= 0)) return false;  // exactly one way to play
  if (!o.route.empty()) {
    if (o.frames < 0) return false;
    if (o.every <= 0) o.every = 1000000;
  } else {
    if (o.randomSeconds > 7 * 24 * 3600.0) return false;
    o.frames = static_cast<long long>(o.randomSeconds * 60.0 + 0.5);
    if (o.every <= 0) o.every = o.frames;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  engine::useOneAllocatorArena();
  Options options;
  if (!parse(argc, argv, options)) return usage();
  driver::ParsedScript script;
  if (!options.route.empty()) {
    script = driver::ScriptParser::parseFile(options.route);
    if (!script.ok()) {
      std::fprintf(stderr, "lumisoak: %s:%d: %s\n", options.route.c_str(), script.error->line,
                   script.error->message.c_str());
      return 2;
    }
  }
  std::ofstream scriptOut;
  if (!options.scriptOut.empty()) {
    scriptOut.open(options.scriptOut);
    if (!scriptOut) {
      std::fprintf(stderr, "lumisoak: cannot write %s\n", options.scriptOut.c_str());
      return 2;
    }
  }

  failure.seed = options.seed;
  for (int number : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) signal(number, onFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(reportFailure);
#endif
  QuietSink quiet;
  engine::setLogSink(&quiet);

  char folder[] = "/tmp/lumisoak-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  driver::SessionSetup setup;
  setup.services.headless = true;
  setup.services.hostActivityClass = settings::HostActivityClass;
  setup.services.language = options.language;
  setup.services.dataDir = folder;
  setup.builtInAssetFolders = driver::ResourceLocator::builtInFolders();
  setup.seed = options.seed;
  int status = 0;
  {
    std::unique_ptr<engine::SdlRenderer> renderer;  // outlives the session, as a window's does
    SalonApp app;
    driver::Session session(app, setup);
    if (options.draw) {
      engine::SdlRenderer::Options drawing;
      drawing.mode = engine::SdlRenderer::Mode::Offscreen;
      drawing.design = app.designSize();
      renderer = engine::SdlRenderer::create(drawing);
      if (!renderer) {
        std::fprintf(stderr, "lumisoak: --draw: no offscreen renderer here\n");
        return 1;
      }
      session.setRenderer(renderer.get());
    }
    if (!session.launch()) return 1;
    // Each scene with the frame it was first reached and the resident memory then: after the
    // last first visit, memory should stay flat.
    std::map<std::string, unsigned long long> firstSeen;
    unsigned long long lastNewFrame = 0;
    double rssAtLastNew = trimmedMegabytes();
    // Memory differs from scene to scene (each holds its own pictures), so growth is judged scene
    // by scene: after the last first visit, each scene's memory at its later visits against its
    // memory at its first visit since then. Memory still held shows as a rise at every scene.
    struct Visits {
      double first = 0, highest = 0;
    };
    std::map<std::string, Visits> sinceLastNew;
    engine::Scene* lastScene = nullptr;
    auto noteScene = [&] {
      engine::Scene* running = session.director().getRunningScene();
      if (running == lastScene) return;
      lastScene = running;
      if (!running) return;
      const std::string name = driver::TraceWriter::sceneName(running->reportedScene());
      const double now = trimmedMegabytes();
      if (firstSeen.emplace(name, session.frame()).second) {
        lastNewFrame = session.frame();
        rssAtLastNew = now;
        sinceLastNew.clear();
      }
      auto [visits, first] = sinceLastNew.try_emplace(name, Visits{now, now});
      if (!first) visits->second.highest = std::max(visits->second.highest, now);
    };
    std::printf("lumisoak: seed %u, start rss %.1f MB\n", options.seed, residentMegabytes());
    auto report = [&] {
      if (session.frame() % static_cast<unsigned long long>(options.every) != 0) return;
      const double before = residentMegabytes();
      // What the allocator keeps but no longer uses is not growth: trimmed, it shows apart.
      malloc_trim(0);
      size_t pictureBytes = 0;
      const auto held = engine::TextureCache::instance().heldPictures();
      for (const auto& picture : held) pictureBytes += picture.second;
      const auto* mixer = dynamic_cast<const engine::MixerSoundEngine*>(&engine::Services::sound());
      std::printf(
          "lumisoak: frame %llu rss %.1f MB (%.1f MB once free memory is handed back); %zu pictures "
          "held, %.1f MB; %zu sounds, %.1f MB\n",
          static_cast<unsigned long long>(session.frame()), before, residentMegabytes(), held.size(),
          pictureBytes / (1024.0 * 1024.0), mixer ? mixer->cachedSounds() : 0,
          mixer ? mixer->cachedBytes() / (1024.0 * 1024.0) : 0.0);
      for (size_t i = 0; i < held.size() && static_cast<long long>(i) < options.top; ++i)
        std::printf("lumisoak:   %6.2f MB %s\n", held[i].second / (1024.0 * 1024.0), held[i].first.c_str());
    };

    if (!options.route.empty()) {
      long long rounds = 0;
      const bool once = options.frames == 0;
      const auto within = [&] { return once || static_cast<long long>(session.frame()) < options.frames; };
      while (within() && !session.ended() && !(once && rounds == 1)) {
        driver::ScriptPlayer player(script.commands);
        bool advanced = false;
        while (within() && player.prepareFrame(session)) {
          session.runFrame();
          if (renderer) renderer->finish();  // as a window's present, which waits for the frame
          failure.frame = static_cast<sig_atomic_t>(session.frame());
          noteScene();
          advanced = true;
          report();
        }
        if (!advanced) {
          std::fprintf(stderr, "lumisoak: the route takes no frames\n");
          status = 2;
          break;
        }
        ++rounds;
      }
      std::printf("lumisoak: %lld rounds of the route\n", rounds);
    } else {
      RandomPlayer player(options.seed);
      if (scriptOut.is_open()) player.setScriptOut(&scriptOut);
      while (static_cast<long long>(session.frame()) < options.frames && !session.ended()) {
        player.playFrame(session);
        if (renderer) renderer->finish();
        failure.frame = static_cast<sig_atomic_t>(session.frame());
        noteScene();
        report();
      }
      std::printf(
          "lumisoak: %d ball matches played to the end, %d reached their result screen; %d frog games, %d "
          "reached their result board\n",
          player.matchesPlayed(), player.matchesFinished(), player.frogGamesPlayed(),
          player.frogGamesFinished());
    }
    if (session.ended()) {
      std::printf("lumisoak: the game ended itself at frame %llu\n",
                  static_cast<unsigned long long>(session.frame()));
      // No input closes the game by itself (the title's back key asks the host); a route may.
      if (options.route.empty()) {
        std::fprintf(stderr, "lumisoak: FAILED: the game ended itself at frame %llu with seed %u\n",
                     static_cast<unsigned long long>(session.frame()), options.seed);
        status = 3;
      }
    }
    if (quiet.faultCount > 0) {
      std::fprintf(stderr, "lumisoak: FAILED: %zu log lines of faults with seed %u, the first:\n",
                   quiet.faultCount, options.seed);
      for (const std::string& line : quiet.faults) std::fprintf(stderr, "  %s\n", line.c_str());
      status = 3;
    }
    std::printf("lumisoak: %llu frames (%.1f virtual minutes); %zu scenes reached:",
                static_cast<unsigned long long>(session.frame()), session.frame() / 3600.0, firstSeen.size());
    for (const auto& [name, frame] : firstSeen) std::printf(" %s@%llu", name.c_str(), frame);
    const double atEnd = residentMegabytes(), trimmedAtEnd = trimmedMegabytes(), peak = peakMegabytes();
    std::string risingScene = "none";
    double rise = 0;
    for (const auto& [name, visits] : sinceLastNew) {
      if (visits.highest - visits.first > rise) {
        rise = visits.highest - visits.first;
        risingScene = name;
      }
    }
    std::printf(
        "\nlumisoak: rss %.1f MB after the last first visit (frame %llu), %.1f MB at the end (%.1f MB once "
        "free memory is handed back), peak %.1f MB\n"
        "lumisoak: since then the largest rise between visits of one scene is %.1f MB (%s)\n",
        rssAtLastNew, lastNewFrame, atEnd, trimmedAtEnd, peak, rise, risingScene.c_str());
    if (options.maxPeak > 0 && peak > options.maxPeak) {
      std::printf("lumisoak: FAILED: the peak of %.1f MB is over the bound of %.1f MB\n", peak,
                  options.maxPeak);
      status = 3;
    }
    if (static_cast<long long>(firstSeen.size()) < options.expectScenes) {
      std::printf("lumisoak: FAILED: %zu scenes reached, %lld expected\n", firstSeen.size(),
                  options.expectScenes);
      status = 3;
    }
    if (options.maxGrowth > 0 && rise > options.maxGrowth) {
      std::printf(
          "lumisoak: FAILED: %s rose %.1f MB between its visits after the last first visit, over the "
          "bound of %.1f MB\n",
          risingScene.c_str(), rise, options.maxGrowth);
      status = 3;
    }
    std::fflush(stdout);
    session.setRenderer(nullptr);
  }
  engine::setLogSink(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return status;
}
