// The spa played through the real game, headless, from scripts, the way QA drives it, and judged on
// the trace: sounds, host calls, scene changes, log lines and dumps at chosen frames. The two
// play-through scripts in scripts/ are kept as examples of driving the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "salon/SpaLayout.h"
#include "support/GameRun.h"
#include "support/SkipUnless.h"

namespace {

using gamerun::FoundNode;
using gamerun::Json;
using gamerun::nodesOfClass;
using gamerun::nodesShowing;
using gamerun::runGame;
using gamerun::RunOptions;
using gamerun::Trace;
using testsupport::TempFolder;
using Strings = std::vector<std::string>;

// From the title: play, then the spa choice of the salon chooser, then the icons grown in.
const std::string kToTheSpa = "wait 0.5\ntap 389 405\nwait 1\ntap 240 750\nwait 0.5\n";
const std::string kIconsGrown = "wait 2\n";

const char* const kVoices[8] = {"1hair colour.ogg",
                                "1gently it hurts.ogg",
                                "1remove all the dirt plz.ogg",
                                "1i hate the mask.ogg",
                                "1remove all the blackheads.ogg",
                                "1laser treatment.ogg",
                                "1injection for the wrinkles.ogg",
                                "1i hate the mask.ogg"};

std::string scriptFile(const std::string& name) {
  return gamerun::readScript(std::filesystem::path(LUMI_TEST_FIXTURES) / ".." / "salon" / "scripts" / name);
}

// `moves` moves of the finger around (x, y), one a frame.
std::string strokes(float x, float y, int moves) {
  std::string out;
  for (int i = 0; i < moves; ++i)
    out += "move " + std::to_string(x + static_cast<float>(i % 2)) + " " + std::to_string(y) + "\nframes 1\n";
  return out;
}
std::string down(float x, float y) {
  return "down " + std::to_string(x) + " " + std::to_string(y) + "\nframes 1\n";
}
std::string up(float x, float y) {
  return "up " + std::to_string(x) + " " + std::to_string(y) + "\nframes 1\n";
}
std::string pick(int tool) {
  return down(spa::kTools[tool].iconPosition.x, spa::kTools[tool].iconPosition.y);
}

class Phase1TraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "needs the generated assets (-DLUMI_ASSETS=ON)");
  }
  static Trace run(const std::string& script, RunOptions options = RunOptions()) {
    Trace trace = runGame(script, std::move(options));
    EXPECT_EQ(trace.exitStatus, 0) << trace.errors;
    return trace;
  }
  // The effects played, in order.
  static Strings effects(const Trace& trace) {
    Strings out;
    for (const Json& line : trace.ofType("sound"))
      if (line.value("op", "") == "playEffect") out.push_back(line.value("file", ""));
    return out;
  }
  static size_t count(const Strings& all, const std::string& file) {
    size_t n = 0;
    for (const std::string& f : all) n += f == file;
    return n;
  }
  static size_t rewards(const Trace& trace) {
    const Strings all = effects(trace);
    return count(all, "1good job.ogg") + count(all, "1you did a great job.ogg");
  }
  // When the spa scene began.
  static double spaStart(const Trace& trace) {
    for (const Json& line : trace.ofType("scene"))
      if (line.value("scene", "") == "Phase1") return line.value("t", 0.0);
    return -1;
  }
  static double firstTime(const Trace& trace, const std::string& file) {
    for (const Json& line : trace.ofType("sound"))
      if (line.value("op", "") == "playEffect" && line.value("file", "") == file) return line.value("t", 0.0);
    return -1;
  }
  // The one node of the spa showing `file` (the n-th of them).
  static Json node(const Json& dump, const std::string& file, size_t nth = 0) {
    const std::vector<FoundNode> found = nodesShowing(dump, file);
    return nth < found.size() ? found[nth].node : Json();
  }
  static std::vector<Json> particlesAt(const Json& dump, double x, double y) {
    std::vector<Json> out;
    for (const FoundNode& found : nodesOfClass(dump, "ParticleSystem"))
      if (found.node.value("x", 0.0) == x && found.node.value("y", 0.0) == y) out.push_back(found.node);
    return out;
  }
  static double lastVolume(const Trace& trace, const std::string& op) {
    double volume = -1;
    for (const Json& line : trace.ofType("sound"))
      if (line.value("op", "") == op) volume = line.value("volume", -1.0);
    return volume;
  }
};

// --- the panel --------------------------------------------------------------------------------

class Phase1PopInTraceTest : public Phase1TraceTest, public ::testing::WithParamInterface<int> {};

// A finger tries the icon every other frame from the start: the first pick comes only once the icon
// has grown in, at 1.0 s for the first and 1.7 s for the last.
TEST_P(Phase1PopInTraceTest, AToolCannotBePickedBeforeItsIconHasGrown) {
  const int k = GetParam();
  std::string script = kToTheSpa;
  for (int i = 0; i < 60; ++i)
    script += pick(k) + up(spa::kTools[k].iconPosition.x, spa::kTools[k].iconPosition.y);
  const Trace trace = run(script);
  const double since = firstTime(trace, kVoices[k]) - spaStart(trace);
  const double due = 1.0 + 0.1 * k;
  EXPECT_GE(since, due - 0.001);
  EXPECT_LE(since, due + 0.07);
}

INSTANTIATE_TEST_SUITE_P(FirstAndLast, Phase1PopInTraceTest, ::testing::Values(0, 7));

TEST_F(Phase1TraceTest, AToolPickedAndPutBackWithNothingDone) {
  const Trace trace = run(kToTheSpa + kIconsGrown + pick(2) + strokes(700, 40, 3) + "dump\n" + up(700, 40) +
                          "wait 0.6\ndump\n");
  const Strings all = effects(trace);
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(Strings(all.end() - 2, all.end()), (Strings{"1remove all the dirt plz.ogg", "other button.ogg"}));
  const Json held = node(trace.dump(0), "ela_phase1_face-acorn.png");
  EXPECT_EQ(held.value("x", 0.0), 700);
  EXPECT_EQ(held.value("y", 0.0), 40);
  EXPECT_FALSE(node(trace.dump(0), "ela_phase1_panel-acorn.png").value("visible", true));
  EXPECT_FALSE(node(trace.dump(0), "setting-button.png").value("visible", true));
  const Json back = node(trace.dump(1), "ela_phase1_face-acorn.png");
  EXPECT_FALSE(back.value("visible", true));
  EXPECT_EQ(back.value("x", 0.0), -300);
  EXPECT_EQ(back.value("y", 0.0), 512);
  EXPECT_TRUE(node(trace.dump(1), "ela_phase1_panel-acorn.png").value("visible", false));
  EXPECT_TRUE(node(trace.dump(1), "setting-button.png").value("visible", false));
  EXPECT_EQ(rewards(trace), 0u);
}

// --- the play-throughs ------------------------------------------------------------------------

TEST_F(Phase1TraceTest, ThePlayThroughDoesAllEightJobsEachCelebratedOnceAndOneFinalBurst) {
  const Trace trace = run(scriptFile("spa_all_jobs.txt"));
  EXPECT_EQ(trace.sceneChanges(),
            (Strings{"run Start_Screen 1", "replace Level_Screen 1", "replace Phase1 1"}));
  // each tool's voice when it is taken with its job open, in the order the script takes them (the
  // syringe once per area)
  Strings voices;
  for (const std::string& file : effects(trace))
    if (std::find(std::begin(kVoices), std::end(kVoices), file) != std::end(kVoices)) voices.push_back(file);
  EXPECT_EQ(voices, (Strings{kVoices[0], kVoices[1], kVoices[2], kVoices[3], kVoices[4], kVoices[5],
                             kVoices[6], kVoices[6], kVoices[6], kVoices[7]}));
  // the working sounds of the jobs
  const Strings all = effects(trace);
  EXPECT_GE(count(all, "Single Spray.ogg"), 2u);
  EXPECT_GE(count(all, "mask.ogg"), 2u);
  EXPECT_EQ(count(all, "pimple remover.ogg"), 3u);
  EXPECT_EQ(count(all, "laser.ogg"), 1u);
  EXPECT_EQ(count(all, "injection(1).ogg"), 3u);
  EXPECT_EQ(rewards(trace), 8u);
  EXPECT_EQ(count(all, "blush.ogg"), 8u);

  const Json dump = trace.dump(0);
  EXPECT_EQ(dump.value("scene", ""), "Phase1");
  // Each job's star burst on its icon has played out and gone (Phase1ToolsTest sees each one
  // there); what stays is what still shows: the one final burst in the middle, and the spray and
  // cream effects the scene keeps for its tools.
  for (const spa::Tool& tool : spa::kTools)
    EXPECT_EQ(particlesAt(dump, tool.iconPosition.x, tool.iconPosition.y).size(), 0u) << tool.icon;
  for (const FoundNode& found : nodesOfClass(dump, "ParticleSystem"))
    EXPECT_TRUE(found.node.value("active", false) || found.node.value("particles", 0) > 0)
        << "a spent burst still held: " << found.node.dump();
  const std::vector<Json> finals = particlesAt(dump, 384, 512);
  ASSERT_EQ(finals.size(), 1u);
  EXPECT_EQ(finals[0].value("z", 0), 10);
  // every tool home in its panel, every blemish gone
  for (const spa::Tool& tool : spa::kTools) {
    SCOPED_TRACE(tool.held);
    const Json icon = node(dump, tool.icon);
    EXPECT_TRUE(icon.value("visible", false));
    EXPECT_EQ(icon.value("sx", 0.0), 1);
  }
  for (const char* file : {"ela_phase1_hair-cream-brush.png", "ela_phase1_wax-tool.png",
                           "ela_phase1_brush.png", "ela_phase1_face-perfume.png"})
    EXPECT_FALSE(node(dump, file).value("visible", true)) << file;
  EXPECT_FALSE(node(dump, "ela_phase1_face-dot.png").value("visible", true));
  EXPECT_FALSE(node(dump, "ela_phase1_face-cream.png").value("visible", true));
  EXPECT_FALSE(node(dump, "ela_phase1_perfume-mask.png").value("visible", true));
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(node(dump, "ela_phase1_mole.png", i).value("opacity", -1), 0);
    EXPECT_FALSE(node(dump, "ela_phase1_wax-hair-" + std::to_string(i + 1) + ".png").value("visible", true));
  }
  EXPECT_EQ(node(dump, "vd_phase1_char_on_head.png").value("opacity", -1), 255);
  // the top buttons back, the scene stores nothing
  EXPECT_TRUE(node(dump, "setting-button.png").value("visible", false));
  EXPECT_TRUE(node(dump, "MiniGame_Button.png").value("visible", false));
  EXPECT_TRUE(trace.ofType("store").empty());
}

TEST_F(Phase1TraceTest, LeavingEarlyWithTheBrushOnTheFaceAndComingBackFindsTheUntreatedGirl) {
  const Trace trace = run(scriptFile("spa_leave_early.txt"));
  EXPECT_EQ(trace.sceneChanges(), (Strings{"run Start_Screen 1", "replace Level_Screen 1", "replace Phase1 1",
                                           "replace Level_Screen 1", "replace Phase1 1"}));
  const Json lying = trace.dump(0);
  const Json brush = node(lying, "ela_phase1_brush.png");
  EXPECT_TRUE(brush.value("visible", false));
  EXPECT_EQ(brush.value("x", 0.0), 300);
  EXPECT_EQ(brush.value("y", 0.0), 560);
  EXPECT_GT(node(lying, "ela_phase1_face-cream.png").value("opacity", 0), 0);
  EXPECT_FALSE(node(lying, "setting-button.png").value("visible", true));
  // the back key: logged, every effect stopped, straight to the salon chooser
  EXPECT_EQ(trace.logCount("in keybackclicked"), 1u);
  EXPECT_EQ(rewards(trace), 0u);
  // the second visit starts from nothing
  const Json fresh = trace.dump(1);
  EXPECT_EQ(fresh.value("scene", ""), "Phase1");
  EXPECT_EQ(node(fresh, "ela_phase1_face-cream.png").value("opacity", -1), 0);
  const Json home = node(fresh, "ela_phase1_brush.png");
  EXPECT_EQ(home.value("x", 0.0), -500);
  EXPECT_EQ(home.value("y", 0.0), 730);
  EXPECT_TRUE(node(fresh, "setting-button.png").value("visible", false));
  EXPECT_TRUE(trace.ofType("store").empty());
}

// Once the mask brush has touched the face it lies where it is let go: the top buttons stay hidden
// and no other tool can be taken until the mask is done; then it goes home and is celebrated.
TEST_F(Phase1TraceTest, TheMaskBrushLiesWhereLetGoUntilItsJobIsDone) {
  std::string script = kToTheSpa + kIconsGrown + pick(3) + strokes(300, 560, 5) + up(300, 560) + "wait 0.5\n";
  for (int k : {0, 1, 2, 4, 5, 6, 7})
    script += pick(k) + up(spa::kTools[k].iconPosition.x, spa::kTools[k].iconPosition.y);
  script += "tap 150 920\nwait 0.7\ndump\n" + down(300, 560) + strokes(291, 563, 90) + up(700, 40) +
            "wait 0.6\ndump\n";
  const Trace trace = run(script);
  const Strings all = effects(trace);
  for (int k : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(count(all, kVoices[k]), 0u) << kVoices[k];
  EXPECT_EQ(count(all, "1i hate the mask.ogg"), 1u);  // the mask's own, when it was taken
  const Json lying = trace.dump(0);
  EXPECT_TRUE(node(lying, "ela_phase1_brush.png").value("visible", false));
  EXPECT_EQ(node(lying, "ela_phase1_brush.png").value("x", 0.0), 300);
  EXPECT_FALSE(node(lying, "setting-button.png").value("visible", true));
  EXPECT_EQ(node(lying, "menu-button.png").value("sx", -1.0), 0);  // the hidden gear did nothing
  const Json done = trace.dump(1);
  EXPECT_FALSE(node(done, "ela_phase1_brush.png").value("visible", true));
  EXPECT_FALSE(node(done, "ela_phase1_face-cream.png").value("visible", true));
  EXPECT_TRUE(node(done, "setting-button.png").value("visible", false));
  EXPECT_EQ(rewards(trace), 1u);
}

// --- the top bar ------------------------------------------------------------------------------

TEST_F(Phase1TraceTest, TheGearIgnoresPressesInATransitionTheSoundButtonSetsTheVolumesAndAToolHidesTheBar) {
  const std::string script = kToTheSpa + kIconsGrown +
                             "tap 150 920\nwait 0.2\ntap 150 920\nwait 0.6\ndump\n"  // opened, once
                             "tap 360 920\nwait 0.5\n"                               // sound off
                             "tap 360 920\nwait 0.5\n"                               // sound on
                             "tap 360 920\nwait 0.5\n" +                             // off again
                             pick(2) +
                             "dump\n" + up(700, 40) + "wait 0.6\ndump\n";
  const Trace trace = run(script);
  const Json open = node(trace.dump(0), "menu-button.png");
  EXPECT_EQ(open.value("x", 0.0), 260);
  EXPECT_EQ(open.value("sx", 0.0), 1);
  EXPECT_EQ(node(trace.dump(0), "sound-on-button.png").value("x", 0.0), 360);
  // volumes in order: off, on, off
  std::vector<double> effectsVolumes, musicVolumes;
  for (const Json& line : trace.ofType("sound")) {
    if (line.value("t", 0.0) < spaStart(trace)) continue;
    if (line.value("op", "") == "effectsVolume") effectsVolumes.push_back(line.value("volume", -1.0));
    if (line.value("op", "") == "musicVolume") musicVolumes.push_back(line.value("volume", -1.0));
  }
  EXPECT_EQ(effectsVolumes, (std::vector<double>{0, 1, 0}));
  EXPECT_EQ(musicVolumes, (std::vector<double>{0, 0.5, 0}));
  // the acorn taken with sound off still plays (silently, through the volumes)
  EXPECT_EQ(count(effects(trace), "1remove all the dirt plz.ogg"), 1u);
  for (const char* file :
       {"setting-button.png", "menu-button.png", "sound-off-button.png", "MiniGame_Button.png"}) {
    EXPECT_FALSE(node(trace.dump(1), file).value("visible", true)) << file;
    EXPECT_TRUE(node(trace.dump(2), file).value("visible", false)) << file;
  }
  // the panel shows open again
  EXPECT_EQ(node(trace.dump(2), "menu-button.png").value("x", 0.0), 260);
  EXPECT_EQ(node(trace.dump(2), "menu-button.png").value("sx", 0.0), 1);
}

TEST_F(Phase1TraceTest, TheMenuButtonLeavesForTheSalonChooser) {
  const Trace trace =
      run(kToTheSpa + kIconsGrown + "tap 150 920\nwait 0.7\ntap 260 920\nwait 0.3\ndump\nwait 0.3\n");
  EXPECT_EQ(trace.dump(0).value("scene", ""), "Phase1");  // 0.4 s later
  EXPECT_EQ(trace.sceneChanges().back(), "replace Level_Screen 1");
}

class Phase1BackTraceTest : public Phase1TraceTest, public ::testing::WithParamInterface<const char*> {};

// The chooser over the spa: one of it however often it is opened, the back key (or the host's
// message) closes only it, a second leaves for the salon chooser.
TEST_P(Phase1BackTraceTest, TheChooserIsOneAndBackClosesItBeforeLeaving) {
  const std::string back = GetParam();
  const std::string script = kToTheSpa + kIconsGrown +
                             "tap 600 935\nwait 1.5\n"  // open
                             "tap 630 920\nwait 0.3\n"  // closed by its own button (parked)
                             "tap 600 935\nwait 1.5\n"  // open again
                             "dump\n" +
                             back + "\nwait 0.2\ndump\n" + back + "\nwait 0.2\n";
  const Trace trace = run(script);
  EXPECT_EQ(nodesOfClass(trace.dump(0), "MiniGame_LavelScreen").size(), 1u);
  EXPECT_EQ(trace.dump(1).value("scene", ""), "Phase1");
  EXPECT_TRUE(nodesOfClass(trace.dump(1), "MiniGame_LavelScreen").empty());
  EXPECT_EQ(trace.logCount("in keybackclicked"), 2u);
  EXPECT_EQ(trace.sceneChanges().back(), "replace Level_Screen 1");
}

INSTANTIATE_TEST_SUITE_P(Ways, Phase1BackTraceTest, ::testing::Values("back", "host ChangeLabelSelector"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "back" ? "BackKey" : "HostMessage";
                         });

// A game opened from the chooser over the spa is pushed above it; when the game is left, the spa
// comes back with the chooser still open, so the first back key closes the chooser and the next
// leaves for the salon chooser.
TEST_F(Phase1TraceTest, AGamePushedFromTheChooserPopsBackToTheSpaWithTheChooserOpen) {
  const Trace trace = run(kToTheSpa + kIconsGrown +
                          "tap 600 935\nwait 1.5\n"  // the chooser
                          "tap 255 780\nwait 2\n"    // find the jelly
                          "back\nwait 1\ndump\n"     // out of the game
                          "back\nwait 0.2\ndump\nback\nwait 0.2\n");
  EXPECT_EQ(trace.sceneChanges(), (Strings{"run Start_Screen 1", "replace Level_Screen 1", "replace Phase1 1",
                                           "push Boo_Mini 2", "pop Phase1 1", "replace Level_Screen 1"}));
  const std::vector<FoundNode> open = nodesOfClass(trace.dump(0), "MiniGame_LavelScreen");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].node.value("x", -1.0), 0);
  EXPECT_EQ(open[0].parent.value("class", ""), "Phase1");
  EXPECT_TRUE(nodesOfClass(trace.dump(1), "MiniGame_LavelScreen").empty());
  EXPECT_EQ(trace.logCount("in keybackclicked"), 2u);
}

// --- safe -------------------------------------------------------------------------------------

// The laser is held when the game goes to the background: the finger's touch ends there, so the
// laser goes home and its hum stops; the sounds pause and resume, and the job goes on from where it
// stopped when the laser is taken again.
TEST_F(Phase1TraceTest, BackgroundAndForegroundInTheMiddleOfAJob) {
  const spa::Picture& first = spa::kInjuries[0];
  std::string script = kToTheSpa + kIconsGrown + pick(5) +
                       strokes(first.position.x + 155, first.position.y - 40, 20) +
                       "background\nwait 1\nforeground\nwait 0.6\ndump\n" + pick(5);
  for (const spa::Picture& injury : spa::kInjuries)
    script += strokes(injury.position.x + 155, injury.position.y - 40, 50);
  script += up(700, 40) + "wait 1\ndump\n";
  const Trace trace = run(script);
  Strings ops;
  for (const Json& line : trace.ofType("sound")) {
    const std::string op = line.value("op", "");
    if (op == "pauseAllEffects" || op == "resumeAllEffects" || op == "stopEffect") ops.push_back(op);
  }
  EXPECT_EQ(ops, (Strings{"stopEffect", "pauseAllEffects", "resumeAllEffects", "stopEffect"}));
  const Json home = trace.dump(0);
  EXPECT_FALSE(node(home, "ela_phase1_machine on panel.png", 1).value("visible", true));
  EXPECT_TRUE(node(home, "setting-button.png").value("visible", false));
  EXPECT_EQ(node(home, first.file).value("opacity", -1), 255 - 20 * 4);
  EXPECT_EQ(rewards(trace), 1u);
  for (const spa::Picture& injury : spa::kInjuries)
    EXPECT_FALSE(node(trace.dump(1), injury.file).value("visible", true)) << injury.file;
}

// Two fingers: one takes the wax and lays the strips, a second pulls them off while the first still
// holds the tool; a third tries another icon and gets nothing.
TEST_F(Phase1TraceTest, SeveralFingersAtOnce) {
  std::string script = kToTheSpa + kIconsGrown + pick(1);
  for (const spa::Picture& patch : spa::kWaxHairs)
    script += strokes(patch.position.x + 60, patch.position.y - 120, 52);
  script += "down 100 300 2\nframes 1\nup 100 300 2\nframes 1\n";  // the acorn: nothing, a tool is held
  script += "wait 0.2\n";
  for (const spa::Picture& patch : spa::kWaxHairs)
    script += "down " + std::to_string(patch.position.x) + " " + std::to_string(patch.position.y) +
              " 1\nframes 1\nup " + std::to_string(patch.position.x) + " " +
              std::to_string(patch.position.y) + " 1\nframes 1\n";
  script += "wait 2\ndump\n";
  const Trace trace = run(script);
  const Strings all = effects(trace);
  EXPECT_EQ(count(all, "1remove all the dirt plz.ogg"), 0u);
  EXPECT_EQ(rewards(trace), 1u);  // the wax, its tool sent home by the last pull
  const Json dump = trace.dump(0);
  EXPECT_FALSE(node(dump, "ela_phase1_wax-tool.png").value("visible", true));
  EXPECT_TRUE(node(dump, "ela_phase1_wax-cream-bottle.png").value("visible", false));
  EXPECT_TRUE(node(dump, "setting-button.png").value("visible", false));
}

// A broken picture shows the placeholder and a broken sound stays silent with one log line; the
// scene still plays its jobs.
TEST_F(Phase1TraceTest, BrokenPicturesAndSoundsDoNotStopTheScene) {
  TempFolder assets;
  for (const char* file :
       {"ela_phase1_wax-tool.png", "vd_phase1_char_face.png", "1hair colour.ogg", "laser.ogg"})
    std::ofstream(assets.file(file)) << "not what its name says";
  RunOptions options;
  options.assetsDir = assets.str();
  std::string script = kToTheSpa + kIconsGrown + pick(0) + strokes(460, 710, 70) + strokes(654, 685, 70) +
                       up(700, 40) + "wait 1\n" + pick(5) + strokes(600, 300, 3) + up(700, 40) + "wait 1\n" +
                       pick(5) + strokes(600, 300, 3) + up(700, 40) + "wait 1\n" + pick(1) +
                       strokes(600, 300, 3) + "dump\n" + up(700, 40) + "wait 1\n";
  const Trace trace = run(script, options);
  EXPECT_EQ(trace.sceneChanges().back(), "replace Phase1 1");
  EXPECT_EQ(rewards(trace), 1u);  // the hair job, its voice unreadable
  size_t unreadable = 0;
  for (const std::string& text : trace.logTexts())
    unreadable += text.find("sound unreadable") != std::string::npos;
  EXPECT_EQ(unreadable, 2u);  // once each, however often they play
  EXPECT_TRUE(trace.logContains("ela_phase1_wax-tool.png"));
  const Json held = node(trace.dump(0), "ela_phase1_wax-tool.png");
  EXPECT_TRUE(held.value("visible", false));
  EXPECT_EQ(held.value("x", 0.0), 600);
}

}  // namespace
