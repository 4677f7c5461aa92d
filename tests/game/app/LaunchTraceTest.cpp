// The launch as QA sees it: the real executable, headless, with its trace on standard output.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

// The status is the raw wait status from pclose, not an exit code, so read it through WIFEXITED
// and WEXITSTATUS; it stays -1 when the command could not be started. The lines are standard
// output split at its newlines.
struct HeadlessRun {
  int status = -1;
  std::vector<std::string> lines;
};

// Runs lumisalon headless on `script` with device language `lang` and a fresh data folder.
HeadlessRun runHeadless(const std::string& script, const std::string& lang) {
  const testsupport::TempFolder scratch("lumi-launch-" + lang);
  const std::filesystem::path dir = scratch.path();
  std::filesystem::create_directories(dir / "data");
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // script before the program starts.
  std::ofstream(dir / "script.txt") << script;
  // The app-view hit goes to a closed loopback port: no traffic leaves the machine.
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + LUMI_BINARY +
                              "' --headless --seed 7 --lang " + lang + " --data-dir '" +
                              (dir / "data").string() +
                              "' --analytics-url http://127.0.0.1:9/collect --script '" +
                              (dir / "script.txt").string() + "' --trace - 2>/dev/null";
  HeadlessRun run;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return run;
  char buffer[8192];
  std::string pending;
  while (size_t n = std::fread(buffer, 1, sizeof buffer, out)) pending.append(buffer, n);
  // The output has been read to its end first, so the child cannot block on a full pipe while
  // pclose waits for it.
  run.status = pclose(out);
  size_t start = 0;
  // Keeps complete lines only: three pieces a, b and c with no newline after c give the lines a
  // and b.
  for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1)
    run.lines.push_back(pending.substr(start, end - start));
  return run;
}

// Index of the first line holding every one of `parts`, or -1.
long find(const HeadlessRun& run, const std::vector<std::string>& parts) {
  // Each part is searched for on its own, so the order of the fields within a line does not
  // matter.
  for (size_t i = 0; i < run.lines.size(); ++i) {
    bool all = true;
    for (const std::string& p : parts) all = all && run.lines[i].find(p) != std::string::npos;
    if (all) return static_cast<long>(i);
  }
  return -1;
}

TEST(LaunchTraceTest, ResolvesTheLanguageRunsTheTitleAndLoopsTheMusicAtHalfVolume) {
  const HeadlessRun run = runHeadless("frames 3\n", "fr");
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "status " << run.status;

  const long language = find(run, {"\"type\":\"log\"", "\"text\":\"value of var_get_key is=0\""});
  const long music =
      find(run, {"\"type\":\"sound\"", "\"op\":\"playMusic\"", "\"file\":\"mg_bg.ogg\"", "\"loop\":true"});
  const long volume = find(run, {"\"type\":\"sound\"", "\"op\":\"musicVolume\"", "\"volume\":0.5"});
  const long scene =
      find(run, {"\"type\":\"scene\"", "\"op\":\"run\"", "\"scene\":\"Start_Screen\"", "\"depth\":1"});
  const long multilang =
      find(run, {"\"type\":\"host\"", "\"method\":\"call_multilang\"", "\"args\":[\"1\"]"});
  // A missing line gives -1, which could pass the order checks below as the smaller index and is
  // no valid index into the lines, so these four stop the test. The host call is neither ordered
  // nor indexed, so a plain expectation is enough for it.
  ASSERT_GE(language, 0);
  ASSERT_GE(music, 0);
  ASSERT_GE(volume, 0);
  ASSERT_GE(scene, 0);
  EXPECT_GE(multilang, 0) << "the title screen tells the host the French language";
  EXPECT_LT(language, music);
  EXPECT_LT(music, volume);
  EXPECT_LT(volume, scene) << "the first scene change takes effect at the start of the next frame";
  EXPECT_NE(run.lines[scene].find("\"frame\":1"), std::string::npos) << run.lines[scene];
}

TEST(LaunchTraceTest, AnItalianDeviceIsSentToTheHostAsEnglish) {
  const HeadlessRun run = runHeadless("frames 1\n", "it");
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "status " << run.status;
  // The number sent to the host need not equal LanguageID: SalonAppTest expects 11 there for an
  // Italian device, while the host gets 10.
  EXPECT_GE(find(run, {"\"method\":\"call_multilang\"", "\"args\":[\"10\"]"}), 0);
}

}  // namespace
