// The real `lumisalon` binary, as QA runs it: same script and seed give the same trace byte for
// byte; a bad script runs nothing; a window session recorded with --record replays headless to the
// trace the window wrote; without a display the window says what to do instead.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "DriverTestSupport.h"

namespace drivertest {
namespace {

// Touches all over the title screen and whatever it leads to, the back key, the host message and a
// trip to the background, with dumps on the way.
const char* const kTour =
    "# a tour of the first screens\n"
    "wait 0.5\n"
    "dump\n"
    "tap 384 512\n"
    "wait 1\n"
    "tap 384 300\n"
    "wait 1\n"
    "dump\n"
    "down 200 200\n"
    "move 250 260\n"
    "move 300 320\n"
    "up 300 320\n"
    "wait 0.5\n"
    "tap 650 900\n"
    "wait 1\n"
    "back\n"
    "wait 1\n"
    "host ChangeLabelSelector\n"
    "wait 0.5\n"
    "background\n"
    "wait 0.5\n"
    "foreground\n"
    "tap 100 100\n"
    "wait 2\n"
    "dump\n";

class BinaryTest : public ::testing::Test {
 protected:
  std::vector<std::string> headless(const std::string& script, const std::string& trace,
                                    const std::string& data, const std::string& seed = "42") {
    return {LUMI_BINARY,       "--headless",
            "--seed",          seed,
            "--lang",          "en",
            "--script",        script,
            "--trace",         trace,
            "--data-dir",      data,
            "--analytics-url", server.url("/collect")};
  }

  TempFolder dir;
  LoopbackServer server;
};

// A loopback port that nothing listens on: connecting is refused at once.
int closedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

TEST_F(BinaryTest, TheSameScriptAndSeedGiveTheSameTraceByteForByte) {
  writeFile(dir.file("tour.txt"), kTour);
  // The app-view hit answered, and refused: both must read the same in every run.
  const std::string endpoints[] = {server.url("/collect"),
                                   "http://127.0.0.1:" + std::to_string(closedPort()) + "/collect"};
  for (const std::string& endpoint : endpoints) {
    SCOPED_TRACE(endpoint);
    std::vector<std::string> traces;
    for (const char* run : {"a", "b"}) {
      std::vector<std::string> args =
          headless(dir.file("tour.txt"), dir.file(std::string(run) + ".jsonl"),
                   dir.file(std::string("data-") + run + std::to_string(traces.size())));
      args.back() = endpoint;
      const ProcessResult result = runProcess(args);
      ASSERT_EQ(result.status, 0) << result.err;
      traces.push_back(readFile(dir.file(std::string(run) + ".jsonl")));
    }
    EXPECT_EQ(traces[0], traces[1]);

    const std::vector<nlohmann::json> events = readTrace(dir.file("a.jsonl"));
    ASSERT_FALSE(ofType(events, "scene").empty()) << "the game never showed a scene:\n" << traces[0];
    EXPECT_EQ(ofType(events, "scene").front()["op"], "run");
    EXPECT_EQ(ofType(events, "dump").size(), 3u);
    EXPECT_FALSE(ofType(events, "http").empty());
    // The run lasted exactly the script's frames: 8 seconds of waits and 4 taps of one frame each.
    EXPECT_EQ(events.back()["frame"], 8 * 60 + 4);
  }
}

TEST_F(BinaryTest, ABadScriptStopsBeforeAnythingRunsNamingTheLine) {
  writeFile(dir.file("bad.txt"), "wait 1\ntap 10 20\nswipe 1 2 3 4\nwait 1\n");
  const ProcessResult result =
      runProcess(headless(dir.file("bad.txt"), dir.file("t.jsonl"), dir.file("data")));
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find(dir.file("bad.txt") + ":3: unknown command 'swipe'"), std::string::npos)
      << result.err;
  EXPECT_FALSE(fs::exists(dir.file("t.jsonl"))) << "nothing is half-run, not even the trace opened";
  EXPECT_FALSE(fs::exists(dir.file("data"))) << "no stored settings were touched";

  const ProcessResult missing =
      runProcess(headless(dir.file("none.txt"), dir.file("t.jsonl"), dir.file("data")));
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot open the script"), std::string::npos) << missing.err;
}

TEST_F(BinaryTest, CommandLineMistakesAndHelp) {
  const ProcessResult unknown = runProcess({LUMI_BINARY, "--headles"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("unknown option --headles"), std::string::npos) << unknown.err;
  const ProcessResult url = runProcess({LUMI_BINARY, "--headless", "--analytics-url", "file:///etc/passwd"});
  EXPECT_EQ(url.status, 2);
  EXPECT_EQ(runProcess({LUMI_BINARY, "--help"}).status, 0);
  const ProcessResult trace = runProcess({LUMI_BINARY, "--headless", "--trace", "/nonexistent/dir/t.jsonl"});
  EXPECT_EQ(trace.status, 2);
  EXPECT_NE(trace.err.find("cannot write the trace"), std::string::npos) << trace.err;
}

TEST_F(BinaryTest, AScriptFromStandardInputAndTheTraceToStandardOutput) {
  const std::string command = "printf 'frames 2\\ndump\\n' | " + std::string(LUMI_BINARY) +
                              " --headless --seed 1 --script - --trace - --data-dir " + dir.file("data");
  const ProcessResult result = runProcess({"/bin/sh", "-c", command}, {}, {}, dir.file("out.jsonl"));
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<nlohmann::json> events = readTrace(dir.file("out.jsonl"));
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["type"], "dump");
  EXPECT_EQ(events.back()["frame"], 2);
}

// Width and height from a PNG's header, or 0 x 0 when it is not a PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  const auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

TEST_F(BinaryTest, ScreenshotsAreDesignSizedPicturesAndAFailedOneFailsTheRun) {
  writeFile(dir.file("shots.txt"), "frames 1\nscreenshot " + dir.file("during.png") + "\nframes 1\n");
  const ProcessResult ok =
      runProcess({LUMI_BINARY, "--headless", "--seed", "1", "--data-dir", dir.file("data"), "--script",
                  dir.file("shots.txt"), "--screenshot", dir.file("end.png")},
                 {"SDL_VIDEODRIVER=offscreen"});
  ASSERT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(pngSize(readFile(dir.file("during.png"))), std::make_pair(768u, 1024u));
  EXPECT_EQ(pngSize(readFile(dir.file("end.png"))), std::make_pair(768u, 1024u));

  const ProcessResult failed =
      runProcess({LUMI_BINARY, "--headless", "--seed", "1", "--data-dir", dir.file("data"), "--frames", "1",
                  "--screenshot", dir.file("no/such/folder/end.png")},
                 {"SDL_VIDEODRIVER=offscreen"});
  EXPECT_EQ(failed.status, 1) << "a screenshot that was not written is no success";
  EXPECT_NE(failed.err.find("screenshot"), std::string::npos) << failed.err;

  // No video driver at all: the launch, which waits for the renderer's GL driver, still goes ahead
  // (the renderer gave up: its title line shows with --verbose), the run plays its frames and
  // reports the missing picture.
  const ProcessResult noVideo =
      runProcess({LUMI_BINARY, "--headless", "--verbose", "--seed", "1", "--data-dir", dir.file("data"),
                  "--frames", "3", "--screenshot", dir.file("none.png")},
                 {"SDL_VIDEODRIVER=no-such-video-driver"});
  EXPECT_EQ(noVideo.status, 1);
  EXPECT_NE(noVideo.err.find("Lumi Salon....init"), std::string::npos) << noVideo.err;
  EXPECT_NE(noVideo.err.find("nothing can draw here"), std::string::npos) << noVideo.err;
}

// A run that takes screenshots makes its renderer while it launches and decodes its sounds after
// the first picture: none of that may show in the trace, with good sounds or bad ones (a text file
// FFmpeg refuses at once, a damaged file that starts like Ogg and fails on the worker).
TEST_F(BinaryTest, TakingScreenshotsChangesNothingInTheTrace) {
  writeFile(dir.file("tour.txt"), kTour);
  writeFile(dir.file("shots.txt"), std::string("screenshot ") + dir.file("start.png") + "\n" + kTour +
                                       "screenshot " + dir.file("mid.png") + "\n" + kTour);
  writeFile(dir.file("twice.txt"), std::string(kTour) + kTour);
  std::filesystem::create_directories(dir.file("bad"));
  writeFile(dir.file("bad/mg_bg.ogg"), "not a sound at all");
  writeFile(dir.file("bad/other button.ogg"), std::string("OggS\0\2", 6) + std::string(300, 'x'));
  for (const bool badSounds : {false, true}) {
    SCOPED_TRACE(badSounds ? "bad sounds" : "good sounds");
    std::vector<std::string> traces;
    for (const char* run : {"plain", "shots"}) {
      std::vector<std::string> args =
          headless(dir.file(std::string(run) == "plain" ? "twice.txt" : "shots.txt"),
                   dir.file(std::string(run) + ".jsonl"),
                   dir.file(std::string("data-") + run + (badSounds ? "b" : "g")));
      if (badSounds) args.insert(args.end(), {"--assets", dir.file("bad")});
      if (std::string(run) == "shots") args.insert(args.end(), {"--screenshot", dir.file("end.png")});
      const ProcessResult result = runProcess(args);
      ASSERT_EQ(result.status, 0) << result.err;
      traces.push_back(readFile(dir.file(std::string(run) + ".jsonl")));
    }
    EXPECT_EQ(traces[0], traces[1]);
    for (const char* shot : {"start.png", "mid.png", "end.png"})
      EXPECT_TRUE(std::filesystem::exists(dir.file(shot)));
    EXPECT_EQ(traces[0].find("not played: mg_bg.ogg") != std::string::npos, badSounds) << traces[0];
  }
}

// A headless run leaves as soon as its files are written, without tearing down what the process's
// end frees: the trace, the stored settings and the screenshots are exactly those of a run that
// tears everything down (LUMI_FULL_EXIT=1).
TEST_F(BinaryTest, LeavingWithoutTeardownLeavesTheSameTraceSettingsAndScreenshots) {
  // The sound switch stores its position; a screenshot during the run and one at its end.
  writeFile(dir.file("switch.txt"),
            "wait 1.5\ntap 544 284\nwait 0.5\nscreenshot " + dir.file("during-%s.png") + "\nframes 3\n");
  struct Run {
    std::string name;
    std::vector<std::string> env;
  };
  const Run runs[] = {{"full", {"LUMI_FULL_EXIT=1"}}, {"quick", {}}};
  std::vector<std::string> traces, settings, during, end;
  for (const Run& run : runs) {
    std::string script = readFile(dir.file("switch.txt"));
    script.replace(script.find("%s"), 2, run.name);
    writeFile(dir.file("script-" + run.name + ".txt"), script);
    std::vector<std::string> args = headless(dir.file("script-" + run.name + ".txt"),
                                             dir.file(run.name + ".jsonl"), dir.file("data-" + run.name));
    args.push_back("--screenshot");
    args.push_back(dir.file("end-" + run.name + ".png"));
    const ProcessResult result = runProcess(args, run.env, {"LUMI_FULL_EXIT"});
    ASSERT_EQ(result.status, 0) << run.name << ": " << result.err;
    traces.push_back(readFile(dir.file(run.name + ".jsonl")));
    settings.push_back(readFile(dir.file("data-" + run.name + "/settings.xml")));
    during.push_back(readFile(dir.file("during-" + run.name + ".png")));
    end.push_back(readFile(dir.file("end-" + run.name + ".png")));
  }
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_NE(settings[0].find("SoundOn"), std::string::npos) << settings[0];
  EXPECT_EQ(settings[0], settings[1]);
  EXPECT_FALSE(during[0].empty());
  EXPECT_EQ(during[0], during[1]);
  EXPECT_FALSE(end[0].empty());
  EXPECT_EQ(end[0], end[1]);
  const std::vector<nlohmann::json> events = readTrace(dir.file("quick.jsonl"));
  const std::vector<nlohmann::json> stored = ofType(events, "store");
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.front()["key"], "SoundOn");
}

TEST_F(BinaryTest, ATraceThatCannotBeWrittenFailsTheRun) {
  const ProcessResult full = runProcess({LUMI_BINARY, "--headless", "--seed", "1", "--frames", "30",
                                         "--trace", "/dev/full", "--data-dir", dir.file("data")});
  EXPECT_EQ(full.status, 1) << "a trace with lines missing must not read as a clean run";
  EXPECT_NE(full.err.find("could not be written completely"), std::string::npos) << full.err;
}

// Standard error is for what a player or QA should act on: a default run shows nothing there, a
// broken settings file shows its one warning, and the game's own commentary shows only when asked
// for. Text from outside (here an HTTP answer built to retitle and clear a terminal and to forge a
// line) is shown escaped, while the trace keeps it exactly.
TEST_F(BinaryTest, TheConsoleShowsWarningsAndOnlyEscapedTextFromOutside) {
  const std::string hostileBody = "\x1b]0;owned\x07\x1b[2J\r\nlumisalon: fake line\xc2\x9b";
  testsupport::LoopbackServer hostile;
  hostile.server().Get("/.*", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(hostileBody, "text/plain");
  });
  ASSERT_TRUE(hostile.start());
  const auto run = [&](const std::string& name, std::vector<std::string> extra,
                       const std::vector<std::string>& env = {}) {
    std::vector<std::string> args = {LUMI_BINARY, "--headless", "--seed",     "3",
                                     "--frames",  "5",          "--data-dir", dir.file("data-" + name)};
    args.insert(args.end(), extra.begin(), extra.end());
    const ProcessResult result = runProcess(args, env, {"LUMI_VERBOSE"});
    EXPECT_EQ(result.status, 0) << name << ": " << result.err;
    return result.err;
  };

  EXPECT_EQ(run("default", {}), "");
  EXPECT_EQ(run("with-endpoint", {"--analytics-url", server.url("/collect")}), "");

  std::filesystem::create_directories(dir.file("data-corrupt"));
  writeFile(dir.file("data-corrupt/settings.xml"), "<settings><broken");
  const std::string corrupt = run("corrupt", {});
  EXPECT_EQ(std::count(corrupt.begin(), corrupt.end(), '\n'), 1) << corrupt;
  EXPECT_NE(corrupt.find("settings: "), std::string::npos) << corrupt;
  EXPECT_NE(corrupt.find("is corrupt"), std::string::npos) << corrupt;

  for (const auto& [name, extra, env] :
       {std::tuple<std::string, std::vector<std::string>, std::vector<std::string>>{
            "flag", {"--verbose"}, {}},
        {"variable", {}, {"LUMI_VERBOSE=1"}}}) {
    SCOPED_TRACE(name);
    std::vector<std::string> args = extra;
    args.insert(args.end(),
                {"--analytics-url", hostile.url("/collect"), "--trace", dir.file(name + ".jsonl")});
    const std::string err = run(name, args, env);
    EXPECT_NE(err.find("Lumi Salon....init\n"), std::string::npos) << err;
    EXPECT_NE(err.find("Http Test, dump data: \\x1b]0;owned\\x07\\x1b[2J\\r\\nlumisalon: fake line\\u009b\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find_first_of("\x1b\x07\r"), std::string::npos)
        << "a raw control character reached the console";
    EXPECT_EQ(err.find("\nlumisalon: fake line"), std::string::npos) << err;
    bool bodyTraced = false;
    for (const nlohmann::json& line : ofType(readTrace(dir.file(name + ".jsonl")), "log")) {
      bodyTraced = bodyTraced || line["text"] == "Http Test, dump data: " + hostileBody;
    }
    EXPECT_TRUE(bodyTraced) << "the trace keeps the answer as it came";
  }
  EXPECT_EQ(run("variable-off", {}, {"LUMI_VERBOSE=0"}), "");
}

TEST_F(BinaryTest, WithoutADisplayTheWindowSaysSoInOneLineAndSuggestsHeadless) {
  const ProcessResult result =
      runProcess({LUMI_BINARY, "--data-dir", dir.file("data")}, {},
                 {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_NE(result.err.find("no display"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
}

// Frames of the recording's waits before its first `http` line and in all, and how many `http`
// lines it has.
struct RecordedFrames {
  int64_t beforeAnswer = -1;
  int64_t total = 0;
  int answers = 0;
};

RecordedFrames recordedFrames(const std::string& recording) {
  RecordedFrames found;
  for (const std::string& line : splitLines(recording)) {
    if (line.rfind("wait ", 0) == 0) found.total += std::llround(std::stod(line.substr(5)) * 60);
    if (line.rfind("http ", 0) == 0 && found.answers++ == 0) found.beforeAnswer = found.total;
  }
  return found;
}

TEST_F(BinaryTest, AWindowSessionRecordedReplaysHeadlessToTheWindowsTrace) {
  // The window does not wait for the network, so the frame an answer lands in is the machine's
  // business (a loaded machine can take more than one frame over it): the recording must keep it
  // at exactly the frame the window's trace shows, whichever that is. The slow page makes the
  // answer land some frames into the session every time, not only on a busy machine.
  for (const char* page : {"/collect", "/slow/collect"}) {
    SCOPED_TRACE(page);
    const std::string name = page[1] == 's' ? "slow" : "quick";
    const std::string recordingFile = dir.file(name + ".txt");
    const std::string windowTrace = dir.file(name + "-window.jsonl");
    const ProcessResult window = runProcess(
        {LUMI_BINARY, "--seed", "5", "--lang", "en", "--frames", "45", "--record", recordingFile, "--trace",
         windowTrace, "--data-dir", dir.file(name + "-data-w"), "--analytics-url", server.url(page)},
        {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    ASSERT_EQ(window.status, 0) << window.err;
    const std::string recording = readFile(recordingFile);
    EXPECT_NE(recording.find("--seed 5 --lang en"), std::string::npos) << recording;

    const std::vector<nlohmann::json> responses = ofType(readTrace(windowTrace), "http");
    const auto answered = std::find_if(responses.begin(), responses.end(),
                                       [](const nlohmann::json& e) { return e["op"] == "response"; });
    ASSERT_NE(answered, responses.end()) << "the app-view hit was never answered in the window";
    EXPECT_EQ((*answered)["status"], 200);
    const RecordedFrames frames = recordedFrames(recording);
    EXPECT_EQ(frames.answers, 1) << recording;
    // An answer that arrived at the start of frame N is given before frame N in the replay.
    EXPECT_EQ(frames.beforeAnswer, (*answered)["frame"].get<int64_t>() - 1) << recording;
    EXPECT_EQ(frames.total, 45) << recording;
    if (name == "slow") {
      EXPECT_GT(frames.beforeAnswer, 0) << recording;
    }

    const std::string replayTrace = dir.file(name + "-replay.jsonl");
    std::vector<std::string> replayArgs =
        headless(recordingFile, replayTrace, dir.file(name + "-data-r"), "5");
    replayArgs.back() = server.url(page);
    const ProcessResult replay = runProcess(replayArgs);
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(readFile(windowTrace), readFile(replayTrace));
  }
}

}  // namespace
}  // namespace drivertest
