// Runs the probe application through the whole program, headless, and reads the trace back: every
// line type appears with exactly its fields, at the frame the engine's frame order says.
#include <cmath>
#include <set>

#include "DriverTestSupport.h"

namespace drivertest {
namespace {

using nlohmann::json;

// Collects top-level names only, so a nested object such as a dump's nodes counts as one key.
// Being a set, the result compares equal whatever order the keys came in.
std::set<std::string> keysOf(const json& event) {
  std::set<std::string> keys;
  for (const auto& item : event.items()) keys.insert(item.key());
  return keys;
}

// The answer points into the vector passed in, so it must not be a temporary and must stay
// unchanged while the pointer is in use. No match gives null, which callers have to handle before
// dereferencing.
const json* findFirst(const std::vector<json>& events, const std::function<bool(const json&)>& match) {
  for (const auto& e : events) {
    if (match(e)) return &e;
  }
  return nullptr;
}

// GoogleTest builds a new fixture for each test, so every test has its own folder, server and data
// directory, and a tap count stored by one test is not seen by the next.
class TraceLinesTest : public ::testing::Test {
 protected:
  // Keeps the exit status instead of asserting it, because an ASSERT in here would only leave this
  // helper; each test asserts on it straight after the call.
  void run(const std::string& script) {
    writeFile(dir.file("script.txt"), script);
    const std::string trace = dir.file("trace.jsonl");
    status = runProbe({"--headless", "--seed", "7", "--script", dir.file("script.txt"), "--trace", trace,
                       "--data-dir", dir.file("data")},
                      server.url("/hit"));
    // The raw text is kept beside the parsed events because nlohmann::json sorts an object's keys
    // by name, so the order they were written in can only be checked on the text.
    raw = readFile(trace);
    events = readTrace(trace);
  }

  TempFolder dir;
  LoopbackServer server;
  int status = -1;
  std::string raw;
  std::vector<json> events;
};

TEST_F(TraceLinesTest, EveryTypeHasExactlyItsFields) {
  run("frames 2\n"
      "tap 100 200\n"
      "frames 1\n"
      "back\n"
      "frames 1\n"
      "back\n"
      "frames 1\n"
      "host ChangeLabelSelector\n"
      "frames 2\n"
      "background\n"
      "foreground\n"
      "dump\n");
  ASSERT_EQ(status, 0);
  ASSERT_FALSE(events.empty());

  const std::set<std::string> base = {"t", "frame", "type"};
  // Each call starts from a fresh copy of the shared keys, so the lists below name only what a
  // type adds to them.
  const auto with = [&](std::initializer_list<const char*> fields) {
    std::set<std::string> keys = base;
    keys.insert(fields.begin(), fields.end());
    return keys;
  };
  // Types whose fields are the same on each line. Sound, store and HTTP responses vary with their
  // op and are caught by the branches before this table is consulted, so the http entry here
  // describes a request.
  const std::map<std::string, std::set<std::string>> fieldsOfOp = {
      {"host", with({"method", "args", "instance"})},
      {"openurl", with({"url"})},
      {"scene", with({"op", "scene", "depth"})},
      {"log", with({"text"})},
      {"http", with({"op", "url", "tag"})},
      {"message", with({"name", "delivered"})},
      {"dump", with({"scene", "nodes"})},
  };
  std::set<std::string> seen;
  // The time check rounds to whole milliseconds: frame 1 is 16.67 ms, so its t is 0.017, and frame
  // 2 is 33.33 ms, so 0.033.
  for (const json& e : events) {
    const std::string type = e.at("type");
    seen.insert(type);
    // t is the frame's virtual time, in milliseconds.
    EXPECT_DOUBLE_EQ(e.at("t").get<double>(),
                     std::round(e.at("frame").get<double>() * 1000.0 / 60.0) / 1000.0);
    if (type == "sound") {
      const std::string op = e.at("op");
      // The default is for ops that take no argument, such as pauseMusic; the lines below replace
      // it for those that carry more.
      std::set<std::string> expected = with({"op"});
      if (op == "playEffect") expected = with({"op", "file", "loop", "id"});
      if (op == "playMusic") expected = with({"op", "file", "loop"});
      if (op == "musicVolume" || op == "effectsVolume") expected = with({"op", "volume"});
      if (op == "stopEffect") expected = with({"op", "id"});
      EXPECT_EQ(keysOf(e), expected) << e.dump();
    } else if (type == "store") {
      // Only a set names a key and value; other store ops, such as flush, stand alone.
      EXPECT_EQ(keysOf(e), e.at("op") == "set" ? with({"op", "key", "value"}) : with({"op"})) << e.dump();
    } else if (type == "http" && e.at("op") == "response") {
      EXPECT_EQ(keysOf(e), with({"op", "url", "tag", "status"})) << e.dump();
    } else {
      // Has to be an ASSERT: at() on the next line would throw for a type that is not in the
      // table.
      ASSERT_TRUE(fieldsOfOp.count(type)) << "unknown type: " << e.dump();
      EXPECT_EQ(keysOf(e), fieldsOfOp.at(type)) << e.dump();
    }
  }
  // Comparing whole sets fails both for a type the script did not produce and for one not listed
  // here.
  EXPECT_EQ(seen, (std::set<std::string>{"host", "openurl", "sound", "scene", "log", "store", "http",
                                         "message", "dump"}));
  // Keys in one fixed order: t, frame, type first.
  for (const std::string& line : splitLines(raw)) EXPECT_EQ(line.rfind("{\"t\":", 0), 0u) << line;
}

TEST_F(TraceLinesTest, EventsComeAtTheFramesTheFrameOrderGives) {
  // The frames add up as 2, then 1 that the tap itself takes between down and up, then 1, 1, 1 and
  // 2, which makes 8. So the tap goes down at frame 3, the back keys are dispatched at 5 and 6,
  // the host message at 7, and the last three commands run after frame 8.
  run("frames 2\n"
      "tap 100 200\n"
      "frames 1\n"
      "back\n"
      "frames 1\n"
      "back\n"
      "frames 1\n"
      "host ChangeLabelSelector\n"
      "frames 2\n"
      "background\n"
      "foreground\n"
      "dump\n");
  ASSERT_EQ(status, 0);
  // A missing event gives -1, which matches no expected frame, so the comparison fails cleanly
  // instead of dereferencing null.
  const auto at = [&](const json* e) { return e ? e->at("frame").get<int>() : -1; };

  // Launch happens before the first frame: its calls are frame 0, its scene takes effect at frame 1.
  const json* showMore =
      findFirst(events, [](const json& e) { return e["type"] == "host" && e["method"] == "showMore"; });
  ASSERT_TRUE(showMore);
  EXPECT_EQ(at(showMore), 0);
  // A call without arguments still writes args, as an empty array and not as null.
  EXPECT_EQ((*showMore)["args"], json::array());
  EXPECT_EQ((*showMore)["instance"], false);
  const json* adshow =
      findFirst(events, [](const json& e) { return e["type"] == "host" && e["method"] == "adshow"; });
  ASSERT_TRUE(adshow);
  EXPECT_EQ((*adshow)["instance"], true);
  const json* openurl = findFirst(events, [](const json& e) { return e["type"] == "openurl"; });
  ASSERT_TRUE(openurl);
  EXPECT_EQ((*openurl)["url"], "admobprobe-unit");
  const json* music =
      findFirst(events, [](const json& e) { return e["type"] == "sound" && e["op"] == "playMusic"; });
  ASSERT_TRUE(music);
  EXPECT_EQ((*music)["file"], "probe music.ogg");
  EXPECT_EQ((*music)["loop"], true);
  const json* volume =
      findFirst(events, [](const json& e) { return e["type"] == "sound" && e["op"] == "musicVolume"; });
  ASSERT_TRUE(volume);
  // 0.5 has an exact binary form, so it survives the trip through text and can be compared without
  // a tolerance.
  EXPECT_EQ((*volume)["volume"], 0.5);

  // The HTTP answer arrives at the start of the frame after the request, whatever the server does.
  const json* request =
      findFirst(events, [](const json& e) { return e["type"] == "http" && e["op"] == "request"; });
  const json* response =
      findFirst(events, [](const json& e) { return e["type"] == "http" && e["op"] == "response"; });
  ASSERT_TRUE(request && response);
  EXPECT_EQ(at(request), 0);
  EXPECT_EQ(at(response), 1);
  EXPECT_EQ((*response)["status"], 200);
  EXPECT_EQ((*response)["tag"], "probe hit");

  // Scene changes take effect at the start of the frame after the one that asked: the back key
  // dispatched at frame 5 pushes at 6; the second, dispatched at 6, pops at 7; the host message,
  // delivered at 7 after the pop, replaces at 8.
  std::vector<std::tuple<std::string, std::string, int, int>> scenes;
  for (const json& e : ofType(events, "scene"))
    scenes.emplace_back(e["op"], e["scene"], e["depth"], e["frame"]);
  // The whole list is compared, so an additional or reordered change fails too. Depth is the
  // stack's after the change, and a pop names the scene it uncovers, not the one that left.
  EXPECT_EQ(scenes,
            (std::vector<std::tuple<std::string, std::string, int, int>>{{"run", "ProbeLayer", 1, 1},
                                                                         {"push", "SecondProbeLayer", 2, 6},
                                                                         {"pop", "ProbeLayer", 1, 7},
                                                                         {"replace", "ProbeLayer", 1, 8}}));

  // The tap: down dispatched at frame 3, up at frame 4, then the stored count and its flush.
  const json* began = findFirst(events, [](const json& e) {
    return e["type"] == "log" && e["text"] == "probe: began 100.00 200.00 0";
  });
  const json* ended = findFirst(events, [](const json& e) {
    return e["type"] == "log" && e["text"] == "probe: ended 100.00 200.00 0";
  });
  EXPECT_EQ(at(began), 3);
  EXPECT_EQ(at(ended), 4);
  const std::vector<json> store = ofType(events, "store");
  // Exactly two lines: the single tap writes once, and the flush must follow the set. The value is
  // 1 because the data directory started out empty.
  ASSERT_EQ(store.size(), 2u);
  EXPECT_EQ(store[0]["op"], "set");
  EXPECT_EQ(store[0]["key"], "taps");
  EXPECT_EQ(store[0]["value"], 1);
  EXPECT_EQ(store[1]["op"], "flush");
  const json* effect =
      findFirst(events, [](const json& e) { return e["type"] == "sound" && e["op"] == "playEffect"; });
  ASSERT_TRUE(effect);
  EXPECT_EQ((*effect)["file"], "tap.ogg");
  EXPECT_EQ((*effect)["id"], 1);
  EXPECT_EQ((*effect)["loop"], false);

  const std::vector<json> messages = ofType(events, "message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["name"], "ChangeLabelSelector");
  EXPECT_EQ(messages[0]["delivered"], true);
  EXPECT_EQ(messages[0]["frame"], 7);

  // Background and foreground run between frames 8 and 9, and the app's handlers answer at once.
  const json* pause =
      findFirst(events, [](const json& e) { return e["type"] == "sound" && e["op"] == "pauseMusic"; });
  const json* resume =
      findFirst(events, [](const json& e) { return e["type"] == "sound" && e["op"] == "resumeMusic"; });
  // Work done between frames carries the number of the last frame that ran, hence 8 for both.
  EXPECT_EQ(at(pause), 8);
  EXPECT_EQ(at(resume), 8);

  const std::vector<json> dumps = ofType(events, "dump");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["scene"], "ProbeLayer");
  const json& nodes = dumps[0]["nodes"];
  // The replace took effect at frame 8, so the dump shows the new ProbeLayer as the only root,
  // with its picture as the only child.
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0]["class"], "ProbeLayer");
  ASSERT_EQ(nodes[0]["children"].size(), 1u);
  const json& picture = nodes[0]["children"][0];
  EXPECT_EQ(picture["class"], "Sprite");
  EXPECT_EQ(picture["name"], "picture");
  EXPECT_EQ(picture["file"], "probe.png");
  // JSON numbers compare by value, so these integers also match coordinates written as floating
  // point.
  EXPECT_EQ(picture["x"], 384);
  EXPECT_EQ(picture["y"], 512);
  EXPECT_EQ(picture["tag"], 7);
  EXPECT_EQ(picture["z"], 1);
  EXPECT_EQ(events.back()["type"], "dump") << "the run ends after the last command";
}

TEST_F(TraceLinesTest, TextsThatJsonCannotHoldRawAreEscaped) {
  // After C++ unescaping the name holds a backslash, a quote, a two-byte é and the byte FF, which
  // cannot occur in valid UTF-8.
  run("host Tab\\\"quote\xC3\xA9\xFF\nframes 1\n");
  ASSERT_EQ(status, 0);
  const std::vector<json> messages = ofType(events, "message");
  ASSERT_EQ(messages.size(), 1u);
  // UTF-8 kept, the broken byte replaced, quotes and backslashes escaped.
  EXPECT_EQ(messages[0]["name"], "Tab\\\"quote\xC3\xA9\xEF\xBF\xBD");
  // A message nobody takes is still traced, marked as undelivered.
  EXPECT_EQ(messages[0]["delivered"], false);
}

TEST_F(TraceLinesTest, FramesStopsTheRunButCommandsDueBeforeTheNextFrameStillRun) {
  // One second of waiting is 60 frames, so the dumps fall due after frames 60 and 120. Without a
  // limit both run.
  run("wait 1\ndump\nwait 1\ndump\n");
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ofType(events, "dump").size(), 2u);

  const std::string trace = dir.file("limited.jsonl");
  // The same script is run again, stopped at 60 frames: the first dump is due at just that point
  // and still runs, while the second would need frame 120.
  ASSERT_EQ(runProbe({"--headless", "--seed", "7", "--script", dir.file("script.txt"), "--trace", trace,
                      "--frames", "60", "--data-dir", dir.file("data")}),
            0);
  const std::vector<json> limited = readTrace(trace);
  const std::vector<json> dumps = ofType(limited, "dump");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["frame"], 60);
  EXPECT_EQ(limited.back()["frame"], 60);
}

}  // namespace
}  // namespace drivertest
