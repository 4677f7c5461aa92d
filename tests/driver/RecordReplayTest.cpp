// A session played through the window's input path, recorded, then replayed headless from the
// recording: the two traces must be the same, line for line.
#include <SDL_image.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "DriverTestSupport.h"
#include "HeadlessRunner.h"
#include "InputRecorder.h"
#include "ScriptParser.h"
#include "Session.h"
#include "TraceWriter.h"
#include "WindowFrontEnd.h"
#include "WindowInput.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/services/Services.h"

namespace drivertest {
namespace {

using driver::ScriptCommand;

SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event keyDown(SDL_Keycode sym) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

driver::SessionSetup setupFor(driver::TraceWriter& trace, const TempFolder& dir,
                              const std::string& dataName) {
  driver::SessionSetup setup;
  setup.services.headless = true;
  setup.services.hostActivityClass = probe::kHostClass;
  setup.services.dataDir = dir.file(dataName);
  setup.builtInAssetFolders = {LUMI_TEST_FIXTURES};
  setup.seed = 11;
  setup.trace = &trace;
  return setup;
}

TEST(RecordReplayTest, ARecordedWindowSessionReplaysHeadlessToTheSameTrace) {
  TempFolder dir;
  // What the player does, by the frame before which SDL delivered it, in a 1000 x 1000 window
  // (so the no-border mapping scales and crops).
  const std::map<uint64_t, std::vector<SDL_Event>> played = {
      {3, {mouse(SDL_MOUSEBUTTONDOWN, 500, 500)}},
      {5, {mouse(SDL_MOUSEMOTION, 510, 505), mouse(SDL_MOUSEMOTION, 520, 515)}},
      {6, {mouse(SDL_MOUSEBUTTONUP, 523, 517)}},
      {9, {fingerEvent(SDL_FINGERDOWN, 42, 0.1f, 0.2f), fingerEvent(SDL_FINGERDOWN, 43, 0.9f, 0.8f)}},
      {10, {fingerEvent(SDL_FINGERMOTION, 43, 0.85f, 0.75f), fingerEvent(SDL_FINGERUP, 42, 0.1f, 0.2f)}},
      {12, {keyDown(SDLK_ESCAPE)}},
      {15, {keyDown(SDLK_BACKSPACE)}},
      {18, {keyDown(SDLK_F2)}},
      {20, {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED)}},
      {31, {windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}},
      {33, {mouse(SDL_MOUSEBUTTONDOWN, 100, 900), mouse(SDL_MOUSEBUTTONUP, 100, 900)}},
  };
  const uint64_t sessionFrames = 40;

  std::vector<std::string> liveTrace;
  std::vector<std::string> recording;
  {
    driver::TraceWriter trace([&](const std::string& line) {
      liveTrace.push_back(line);
      return true;
    });
    driver::InputRecorder recorder([&](const std::string& line) {
      recording.push_back(line);
      return true;
    });
    probe::ProbeApp app;
    driver::Session session(app, setupFor(trace, dir, "live"));
    session.setCommandObserver([&](uint64_t frame, const ScriptCommand& c) { recorder.record(frame, c); });
    ASSERT_TRUE(session.launch());
    session.director().setFrameSize({1000, 1000});
    driver::WindowInput input;
    while (session.frame() < sessionFrames) {
      std::vector<ScriptCommand> commands;
      const auto due = played.find(session.frame());
      if (due != played.end()) {
        for (const SDL_Event& e : due->second) input.translate(e, session.director(), commands);
      }
      for (const ScriptCommand& c : commands) session.apply(c);
      session.runFrame();
    }
    recorder.finish(session.frame());
  }

  std::string script;
  for (const std::string& line : recording) script += line + "\n";
  const driver::ParsedScript parsed = driver::ScriptParser::parse(script);
  ASSERT_TRUE(parsed.ok()) << parsed.error->message << "\n" << script;

  std::vector<std::string> replayTrace;
  {
    driver::TraceWriter trace([&](const std::string& line) {
      replayTrace.push_back(line);
      return true;
    });
    probe::ProbeApp app;
    driver::Session session(app, setupFor(trace, dir, "replay"));
    driver::HeadlessRun run;
    run.script = &parsed.commands;
    ASSERT_EQ(driver::HeadlessRunner::run(session, run), 0);
    EXPECT_EQ(session.frame(), sessionFrames);
  }

  EXPECT_EQ(liveTrace, replayTrace) << "recording:\n" << script;
  // The play really reached the scene: a touch at the window's centre is the design centre, the
  // two back keys pushed and popped, the host key replaced, the trip away paused the music.
  const auto has = [&](const std::string& part) {
    for (const std::string& line : liveTrace) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("\"text\":\"probe: began 384.00 512.00 0\""));
  EXPECT_TRUE(has("\"text\":\"probe: cancelled"));
  EXPECT_TRUE(has("\"op\":\"push\""));
  EXPECT_TRUE(has("\"op\":\"pop\""));
  EXPECT_TRUE(has("\"op\":\"replace\""));
  EXPECT_TRUE(has("\"op\":\"pauseMusic\""));
  EXPECT_TRUE(has("\"op\":\"resumeMusic\""));
}

TEST(RecordReplayTest, TheRecordingHoldsOnlyInputWithWaitsBetween) {
  std::vector<std::string> lines;
  driver::InputRecorder recorder([&](const std::string& line) {
    lines.push_back(line);
    return true;
  });
  recorder.writeComments({"recorded by a test"});
  recorder.record(0, ScriptCommand::touch(driver::CommandKind::Down, 1.5f, 2, 0));
  recorder.record(30, ScriptCommand::touch(driver::CommandKind::Up, 1.5f, 2, 0));
  recorder.record(30, ScriptCommand::withText(driver::CommandKind::Screenshot, "x.png"));
  recorder.record(30, ScriptCommand::plain(driver::CommandKind::Dump));
  recorder.record(31, ScriptCommand::plain(driver::CommandKind::Back));
  recorder.finish(31 + driver::ScriptParser::kMaxFrames + 60);
  EXPECT_EQ(lines, (std::vector<std::string>{"# recorded by a test", "down 1.5 2", "wait 0.5", "up 1.5 2",
                                             "wait 0.017", "back", "wait 86400", "wait 1"}));
}

}  // namespace
}  // namespace drivertest

namespace drivertest {
namespace {

// A window run of the probe in SDL's offscreen video driver, its settings and assets in `dir`.
driver::WindowRun probeWindowRun(TempFolder& dir) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  driver::WindowRun run;
  run.session.services.hostActivityClass = probe::kHostClass;
  run.session.services.dataDir = dir.file("window-data");
  run.session.builtInAssetFolders = {LUMI_TEST_FIXTURES};
  return run;
}

// The real window loop (in SDL's offscreen video driver), fed synthetic SDL events: what it
// records replays headless into the trace the window wrote.
TEST(WindowRecordReplayTest, TheWindowLoopRecordsWhatItWasGiven) {
  TempFolder dir;
  driver::WindowRun run = probeWindowRun(dir);
  run.session.seed = 21;
  run.frameLimit = 24;
  run.recordPath = dir.file("recorded.txt");
  run.version = "test";
  std::unique_ptr<driver::TraceWriter> trace;
  {
    std::string error;
    trace = driver::TraceWriter::openFile(dir.file("window.jsonl"), error);
    ASSERT_TRUE(trace) << error;
  }
  run.session.trace = trace.get();
  run.beforeEvents = [](uint64_t frame) {
    SDL_Event e{};
    if (frame == 3) {
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = 40;
      e.button.y = 60;
    } else if (frame == 6) {
      e.type = SDL_MOUSEBUTTONUP;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = 44;
      e.button.y = 66;
    } else if (frame == 9) {
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = SDLK_ESCAPE;
    } else {
      return;
    }
    SDL_PushEvent(&e);
  };
  probe::ProbeApp windowApp;
  ASSERT_EQ(driver::WindowFrontEnd::run(windowApp, run), 0);
  trace.reset();

  const std::string recording = readFile(dir.file("recorded.txt"));
  EXPECT_NE(recording.find("\ndown "), std::string::npos) << recording;
  EXPECT_NE(recording.find("\nup "), std::string::npos) << recording;
  EXPECT_NE(recording.find("\nback\n"), std::string::npos) << recording;

  ASSERT_EQ(runProbe({"--headless", "--seed", "21", "--script", dir.file("recorded.txt"), "--trace",
                      dir.file("replay.jsonl"), "--data-dir", dir.file("replay-data")}),
            0);
  const std::string window = readFile(dir.file("window.jsonl"));
  EXPECT_EQ(window, readFile(dir.file("replay.jsonl")));
  EXPECT_NE(window.find("probe: began"), std::string::npos) << window;
  EXPECT_NE(window.find("\"op\":\"push\""), std::string::npos) << window;
}

// The window, its drawing target and so its screenshots take the design area the application gives,
// whatever its shape; the front end names the product in the recording's header.
TEST(WindowRecordReplayTest, TheWindowShowsTheDesignAreaTheApplicationGives) {
  TempFolder dir;
  driver::WindowRun run = probeWindowRun(dir);
  run.frameLimit = 3;
  run.screenshotPath = dir.file("end.png");
  run.recordPath = dir.file("recorded.txt");
  run.productName = "Probe Toy";
  run.version = "9.9";
  probe::ProbeApp landscape("", {1000, 600});
  ASSERT_EQ(driver::WindowFrontEnd::run(landscape, run), 0);
  SDL_Surface* shot = IMG_Load(dir.file("end.png").c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 1000);
  EXPECT_EQ(shot->h, 600);
  SDL_FreeSurface(shot);
  EXPECT_NE(readFile(dir.file("recorded.txt")).find("# Probe Toy 9.9, recorded in the window."),
            std::string::npos)
      << readFile(dir.file("recorded.txt"));
}

// The window never waits for the network, even while recording: a slow answer arrives some frames
// later, the recording keeps it at that frame, and the replay gets it there with no server at all.
// The server holds its answer until the window has run kReleaseFrame frames, and the window closes
// a few frames after the answer is in, so the run takes the same course however slow the machine.
TEST(WindowRecordReplayTest, ASlowHttpAnswerIsRecordedAtItsFrameAndReplayedWithoutTheNetwork) {
  constexpr uint64_t kReleaseFrame = 10;
  TempFolder dir;
  std::string url;
  std::string window;
  {
    std::mutex gate;
    std::condition_variable opened;
    bool answerMayGo = false;
    const auto release = [&] {
      {
        std::lock_guard<std::mutex> lock(gate);
        answerMayGo = true;
      }
      opened.notify_all();
    };
    testsupport::LoopbackServer server;
    server.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
      std::unique_lock<std::mutex> lock(gate);
      // Bounded only so that a run that failed before letting it go cannot hold the server.
      opened.wait_for(lock, std::chrono::seconds(60), [&] { return answerMayGo; });
      res.set_content("late but fine", "text/plain");
    });
    ASSERT_TRUE(server.start());
    // Lets a held answer go however the test leaves this block, before the server stops.
    struct ReleaseOnExit {
      std::function<void()> release;
      ~ReleaseOnExit() { release(); }
    } const releaseOnExit{release};
    url = server.url("/slow");

    driver::WindowRun run = probeWindowRun(dir);
    run.session.seed = 5;
    run.frameLimit = 3600;  // only a guard: the run closes itself once the answer is in
    run.recordPath = dir.file("recorded.txt");
    run.version = "test";
    run.analyticsUrl = "http://127.0.0.1:9/collect";
    std::mutex traceLock;
    std::string traced;
    std::atomic<bool> answered{false};
    driver::TraceWriter trace([&](const std::string& line) {
      std::lock_guard<std::mutex> lock(traceLock);
      traced += line + "\n";
      if (line.find("\"op\":\"response\"") != std::string::npos) answered = true;
      return true;
    });
    run.session.trace = &trace;
    std::optional<uint64_t> closeAt;
    run.beforeEvents = [&](uint64_t frame) {
      if (frame == kReleaseFrame) release();
      if (answered && !closeAt) closeAt = frame + 5;
      if (closeAt && frame == *closeAt) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
    };
    probe::ProbeApp windowApp(url);
    ASSERT_EQ(driver::WindowFrontEnd::run(windowApp, run), 0);
    ASSERT_TRUE(closeAt) << "no answer in " << *run.frameLimit << " frames";
    std::lock_guard<std::mutex> lock(traceLock);
    window = traced;
  }
  const std::string recording = readFile(dir.file("recorded.txt"));
  EXPECT_NE(recording.find("--analytics-url http://127.0.0.1:9/collect --data-dir \"$(mktemp -d)\" --script"),
            std::string::npos)
      << recording;
  const size_t answer = recording.find("\nhttp 200 ");
  ASSERT_NE(answer, std::string::npos) << recording;
  EXPECT_NE(recording.substr(0, answer).find("\nwait "), std::string::npos)
      << "the window did not wait for it";

  // The response line of the window's trace is some frames after its request.
  const size_t response = window.find("\"op\":\"response\"");
  ASSERT_NE(response, std::string::npos) << window;
  const size_t frameAt = window.rfind("\"frame\":", response);
  EXPECT_GT(std::stoi(window.substr(frameAt + 8)), static_cast<int>(kReleaseFrame)) << window;

  // The server is gone: the replay gets the recorded answer at the same frame.
  ASSERT_EQ(runProbe({"--headless", "--seed", "5", "--script", dir.file("recorded.txt"), "--trace",
                      dir.file("replay.jsonl"), "--data-dir", dir.file("replay-data")},
                     url),
            0);
  EXPECT_EQ(window, readFile(dir.file("replay.jsonl")));
  EXPECT_NE(window.find("probe: answered 200"), std::string::npos) << window;
}

// The HTTP library opens on its worker with the first request, behind whatever the loader is busy
// with as the game starts, and the first frame's drawing waits for the loader too: a recorded
// launch lasts until its requests have gone out, so a quick answer is recorded before frame 1
// however long the library took to open (this one takes a third of a second), and the replay of
// the recording reads as the window did.
//
// Whether the request went out during the launch is asked of the server, not of the clock: before
// frame 1 the window is held until the server has been reached. Only the launch can have sent it,
// since the worker sends nothing until the engine thread has finished starting the library, which
// it does only in the launch's wait or in a frame. The answer's trip back over the loopback is then
// taken out of the race with frame 1 as a headless run takes it out: that one frame waits for it.
TEST(WindowRecordReplayTest, ARecordedLaunchWaitsForItsRequestsToGoOutButNotForTheirAnswers) {
  TempFolder dir;
  testsupport::LoopbackServer server;
  std::mutex reachedLock;
  std::condition_variable reachedChanged;
  bool reached = false;
  server.server().Get("/quick", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content("quick", "text/plain");
    {
      std::lock_guard<std::mutex> lock(reachedLock);
      reached = true;
    }
    reachedChanged.notify_all();
  });
  ASSERT_TRUE(server.start());
  driver::WindowRun run = probeWindowRun(dir);
  run.session.seed = 5;
  run.session.services.httpLibrary = LUMI_GATED_CURL;
  run.frameLimit = 40;
  run.recordPath = dir.file("recorded.txt");
  run.version = "test";
  std::string error;
  std::unique_ptr<driver::TraceWriter> trace = driver::TraceWriter::openFile(dir.file("window.jsonl"), error);
  ASSERT_TRUE(trace) << error;
  run.session.trace = trace.get();
  bool sentAtLaunch = false;
  run.beforeEvents = [&](uint64_t frame) {
    if (frame == 0) {
      std::unique_lock<std::mutex> lock(reachedLock);
      // Bounded only so that a launch that did not send it fails rather than hangs.
      sentAtLaunch = reachedChanged.wait_for(lock, std::chrono::seconds(30), [&] { return reached; });
      engine::Services::http().setDeterministic(true);
    } else if (frame == 1) {
      engine::Services::http().setDeterministic(false);
    }
  };
  probe::ProbeApp windowApp(server.url("/quick"));

  const std::string gate = dir.file("gate");
  setenv("LUMI_CURL_GATE", gate.c_str(), 1);
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(330));
    writeFile(gate, "");
  });
  const int status = driver::WindowFrontEnd::run(windowApp, run);
  opener.join();
  unsetenv("LUMI_CURL_GATE");
  ASSERT_EQ(status, 0);
  trace.reset();
  EXPECT_TRUE(sentAtLaunch) << "the request had not gone out when the launch was over";

  const std::string recording = readFile(dir.file("recorded.txt"));
  const size_t answer = recording.find("\nhttp 200 ");
  ASSERT_NE(answer, std::string::npos) << recording;
  EXPECT_EQ(recording.substr(0, answer).find("\nwait "), std::string::npos)
      << "the answer was recorded after frame 1:\n"
      << recording;
  EXPECT_NE(recording.find("\nwait 0.667\n", answer), std::string::npos) << recording;

  ASSERT_EQ(runProbe({"--headless", "--seed", "5", "--script", dir.file("recorded.txt"), "--trace",
                      dir.file("replay.jsonl"), "--data-dir", dir.file("replay-data")},
                     server.url("/quick")),
            0);
  const std::string window = readFile(dir.file("window.jsonl"));
  EXPECT_EQ(window, readFile(dir.file("replay.jsonl")));
  EXPECT_NE(window.find("probe: answered 200"), std::string::npos) << window;
}

}  // namespace
}  // namespace drivertest
