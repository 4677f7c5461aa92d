#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>

#include "engine/storage/FileKeyValueStore.h"
#include "services/LogCapture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::FileKeyValueStore;
using servicestest::LogCapture;
using testsupport::TempFolder;

namespace {

// Names in the folder that start with `prefix`.
std::vector<std::string> filesStartingWith(const TempFolder& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileKeyValueStore, EveryTypeSurvivesARestart) {
  TempFolder folder;
  const std::string dataDir = folder.file("data/lumisalon");  // created on the first flush
  {
    FileKeyValueStore store(dataDir);
    store.setBoolForKey("IsLocalAppLanguage", true);
    store.setIntegerForKey("MyLanguageCode", 7);
    store.setFloatForKey("volume", 0.1f);
    store.setDoubleForKey("ratio", 1.0 / 3.0);
    store.setStringForKey("name", "Lumi \"salon\" <&>");
    ASSERT_TRUE(store.flush());
  }
  FileKeyValueStore reopened(dataDir);
  EXPECT_TRUE(reopened.getBoolForKey("IsLocalAppLanguage"));
  EXPECT_EQ(reopened.getIntegerForKey("MyLanguageCode"), 7);
  EXPECT_EQ(reopened.getFloatForKey("volume"), 0.1f);
  EXPECT_EQ(reopened.getDoubleForKey("ratio"), 1.0 / 3.0);
  EXPECT_EQ(reopened.getStringForKey("name"), "Lumi \"salon\" <&>");
  EXPECT_EQ(reopened.getIntegerForKey("Best_Score", 0), 0);  // never written: the default
  EXPECT_TRUE(reopened.setAsidePath().empty());
}

TEST(FileKeyValueStore, ChangesNeverFlushedAreSavedWhenTheStoreCloses) {
  TempFolder folder;
  { FileKeyValueStore(folder.str()).setIntegerForKey("HighScore", 12); }
  EXPECT_EQ(FileKeyValueStore(folder.str()).getIntegerForKey("HighScore"), 12);
}

// A run that leaves without closing its store saves what was never flushed first, and that save
// is no flush of the game's: no observer hears it (the trace shows only the game's own flushes).
TEST(FileKeyValueStore, ChangesNeverFlushedAreSavedBeforeLeavingWithoutClosing) {
  TempFolder folder;
  auto store = std::make_unique<FileKeyValueStore>(folder.str());
  int heard = 0;
  store->setIntegerForKey("HighScore", 12);
  store->setObserver([&heard](const engine::StoreEvent&) { ++heard; });
  store->saveUnsaved();
  EXPECT_FALSE(store->hasUnsavedChanges());
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(FileKeyValueStore(folder.str()).getIntegerForKey("HighScore"), 12);
  // Nothing new: nothing written (the file a later run changed stays as it is).
  FileKeyValueStore(folder.str()).setIntegerForKey("HighScore", 30);
  store->saveUnsaved();
  store.reset();
  EXPECT_EQ(FileKeyValueStore(folder.str()).getIntegerForKey("HighScore"), 30);
}

TEST(FileKeyValueStore, AMissingFileStartsFromDefaultsQuietly) {
  TempFolder folder;
  LogCapture log;
  FileKeyValueStore store(folder.str());
  EXPECT_TRUE(store.values().empty());
  EXPECT_TRUE(store.canSave());
  EXPECT_TRUE(log.lines.empty());
}

class CorruptSettings : public ::testing::TestWithParam<std::string> {};

TEST_P(CorruptSettings, AreKeptAsideAndTheStoreStartsFromDefaults) {
  TempFolder folder;
  folder.write(FileKeyValueStore::kFileName, GetParam());
  LogCapture log;
  FileKeyValueStore store(folder.str());

  EXPECT_TRUE(store.values().empty());
  ASSERT_FALSE(store.setAsidePath().empty());
  EXPECT_EQ(folder.read(fs::path(store.setAsidePath()).filename().string()),
            GetParam());  // kept byte for byte
  EXPECT_FALSE(fs::exists(folder.file(FileKeyValueStore::kFileName)));
  EXPECT_EQ(log.countContaining("is corrupt"), 1u);
  EXPECT_TRUE(log.contains(store.setAsidePath()));

  // The next flush writes a fresh file and leaves the copy alone.
  store.setIntegerForKey("Best_Score", 3);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(FileKeyValueStore(folder.str()).getIntegerForKey("Best_Score"), 3);
  EXPECT_EQ(folder.read(fs::path(store.setAsidePath()).filename().string()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Contents, CorruptSettings,
    ::testing::Values(
        std::string(), std::string("\0\0\0\0", 4), "garbage that is not XML",
        "<?xml version=\"1.0\"?>\n<settings version=\"1\">\n  <int key=\"Best_Score\">4</int>\n  <in",
        "<settings version=\"1\"><int key=\"a\">12x</int></settings>",
        "<settings version=\"1\"><bool key=\"a\">maybe</bool></settings>",
        "<settings version=\"1\"><int>4</int></settings>",
        "<settings version=\"1\"><colour key=\"a\">red</colour></settings>",
        "<settings version=\"9\"></settings>", "<plist><dict/></plist>",
        // Well-formed, but larger than any file the game writes.
        "<settings version=\"1\"><int key=\"a\">1</int>" + std::string(1100000, ' ') + "</settings>"));

TEST(FileKeyValueStore, ASecondCorruptFileNeverOverwritesTheFirstCopy) {
  TempFolder folder;
  LogCapture log;
  folder.write(FileKeyValueStore::kFileName, "first broken file");
  std::string first;
  {
    FileKeyValueStore store(folder.str());
    first = store.setAsidePath();
  }
  folder.write(FileKeyValueStore::kFileName, "second broken file");
  FileKeyValueStore store(folder.str());  // within the same second: the same time stamp

  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(store.setAsidePath().empty());
  EXPECT_NE(store.setAsidePath(), first);
  EXPECT_EQ(folder.read(fs::path(first).filename().string()), "first broken file");
  EXPECT_EQ(folder.read(fs::path(store.setAsidePath()).filename().string()), "second broken file");
}

TEST(FileKeyValueStore, AFailedFlushKeepsThePreviousFileAndTheValuesInMemory) {
  TempFolder folder;
  {
    FileKeyValueStore store(folder.str());
    store.setIntegerForKey("Best_Score", 5);
    ASSERT_TRUE(store.flush());
  }
  LogCapture log;
  FileKeyValueStore store(folder.str());
  store.setIntegerForKey("Best_Score", 6);
  // A folder where the temporary file should go makes the write fail (root ignores permissions).
  const std::string temporary = store.filePath() + ".tmp-" + std::to_string(getpid());
  fs::create_directory(temporary);
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_EQ(store.getIntegerForKey("Best_Score"), 6);
  EXPECT_TRUE(log.contains("the previous settings are kept"));
  fs::remove(temporary);
  EXPECT_EQ(FileKeyValueStore(folder.str()).getIntegerForKey("Best_Score"), 5);
  EXPECT_TRUE(store.flush());  // the next flush tries again
  EXPECT_EQ(FileKeyValueStore(folder.str()).getIntegerForKey("Best_Score"), 6);
}

// What stands at the settings name but is no file of ours is never read in a way that can block,
// never replaced and never written through; the game starts from defaults and says so.
TEST(FileKeyValueStore, SomethingOtherThanAFileIsLeftAloneAndNeverReplaced) {
  struct Case {
    const char* kind;
    std::function<void(const std::string& path)> make;
    std::function<bool(const fs::path& path)> stillThere;
  };
  const Case cases[] = {
      {"a folder", [](const std::string& p) { fs::create_directory(p); },
       [](const fs::path& p) { return fs::is_directory(p); }},
      {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       [](const fs::path& p) { return fs::is_fifo(p); }},
      // Endless bytes: a device behind a link.
      {"a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       [](const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)) && fs::is_character_file(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TempFolder folder;
    const std::string path = folder.file(FileKeyValueStore::kFileName);
    c.make(path);
    LogCapture log;
    auto opening =
        std::async(std::launch::async, [&] { return std::make_unique<FileKeyValueStore>(folder.str()); });
    if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "opening the store blocks";
      // A writer lets a reader stuck on the pipe go, so the test ends.
      const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    std::unique_ptr<FileKeyValueStore> store = opening.get();
    EXPECT_TRUE(store->values().empty());
    EXPECT_FALSE(store->canSave());
    EXPECT_EQ(log.countContaining(std::string("is ") + c.kind + ", not a settings file"), 1u)
        << log.lines.size();
    store->setIntegerForKey("Best_Score", 1);
    EXPECT_FALSE(store->flush());
    store.reset();  // the closing save is refused too
    EXPECT_TRUE(c.stillThere(path));
    EXPECT_TRUE(filesStartingWith(folder, std::string(FileKeyValueStore::kFileName) + ".").empty());
  }
}

// One value that does not read costs that value only: the language choice and the scores stay.
TEST(FileKeyValueStore, AnUnreadableValueKeepsTheValuesThatRead) {
  TempFolder folder;
  const std::string damaged =
      "<?xml version=\"1.0\"?>\n<settings version=\"1\">\n"
      "  <int key=\"Best_Flappy_bird\">+5</int>\n  <bool key=\"IsLocalAppLanguage\">true</bool>\n"
      "  <int key=\"MyLanguageCode\">7</int>\n  <int key=\"HighScore\">2147483648</int>\n"
      "  <int key=\"Best_Score\">12</int>\n</settings>\n";
  folder.write(FileKeyValueStore::kFileName, damaged);
  LogCapture log;
  {
    FileKeyValueStore store(folder.str());
    EXPECT_EQ(store.values(), (engine::KeyValueStore::Values{
                                  {"IsLocalAppLanguage", true}, {"MyLanguageCode", 7}, {"Best_Score", 12}}));
    ASSERT_FALSE(store.setAsidePath().empty());
    EXPECT_EQ(folder.read(fs::path(store.setAsidePath()).filename().string()), damaged);
    EXPECT_EQ(log.countContaining("is corrupt"), 1u);
    EXPECT_EQ(log.countContaining("keeping the 3 values that read"), 1u);
    EXPECT_EQ(log.countContaining("left out: the value of \"Best_Flappy_bird\""), 1u);
    EXPECT_EQ(log.countContaining("left out: the value of \"HighScore\""), 1u);
  }
  // Kept for the next start too, though this run set nothing.
  FileKeyValueStore reopened(folder.str());
  EXPECT_EQ(reopened.values(), (engine::KeyValueStore::Values{
                                   {"IsLocalAppLanguage", true}, {"MyLanguageCode", 7}, {"Best_Score", 12}}));
  EXPECT_TRUE(reopened.setAsidePath().empty());
  reopened.setIntegerForKey("HighScore", 9);
  ASSERT_TRUE(reopened.flush());
  EXPECT_EQ(FileKeyValueStore(folder.str()).getIntegerForKey("HighScore"), 9);
}

// Whatever a dead writer left under this process's temporary name, a pipe included, is replaced by
// a fresh file: a write through it would block the game for ever.
TEST(FileKeyValueStore, APipeLeftAtTheTemporaryNameNeverBlocksAFlush) {
  TempFolder folder;
  FileKeyValueStore store(folder.str());
  const std::string temporary = store.filePath() + ".tmp-" + std::to_string(getpid());
  ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);
  store.setIntegerForKey("Best_Score", 2);
  auto flushing = std::async(std::launch::async, [&] { return store.flush(); });
  if (flushing.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "the flush blocks on the pipe";
    const int reader = ::open(temporary.c_str(), O_RDONLY | O_NONBLOCK);
    if (reader >= 0) ::close(reader);
  }
  EXPECT_TRUE(flushing.get());
  EXPECT_EQ(FileKeyValueStore(folder.str()).getIntegerForKey("Best_Score"), 2);
  EXPECT_FALSE(fs::exists(temporary));
}

TEST(FileKeyValueStore, TemporariesOfDeadWritersAreCleanedUpAndLiveOnesKept) {
  TempFolder folder;
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);  // now a pid that is not running
  const std::string dead = std::string(FileKeyValueStore::kFileName) + ".tmp-" + std::to_string(child);
  const std::string live = std::string(FileKeyValueStore::kFileName) + ".tmp-" + std::to_string(getppid());
  folder.write(dead, "half a file");
  folder.write(live, "being written");
  FileKeyValueStore store(folder.str());
  EXPECT_FALSE(fs::exists(folder.file(dead)));
  EXPECT_TRUE(fs::exists(folder.file(live)));
}

// How a save that was cut short by a kill ended.
enum class Cut { Killed, Finished, NoTracing };

// Forks a writer that opens the store in `folder`, sets both keys to `value` and saves once, and
// kills it with SIGKILL as it enters system call number `killAt` (from 0) of that save, as a crash
// or power loss at that point would. The writer is stepped one system call at a time by ptrace, so
// the same number cuts the save at the same point on any machine, however loaded.
Cut saveCutAtSystemCall(const TempFolder& folder, int value, int killAt) {
  const pid_t child = fork();
  if (child < 0) return Cut::NoTracing;
  if (child == 0) {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(3);
    FileKeyValueStore store(folder.str());
    store.setIntegerForKey("counter", value);
    store.setIntegerForKey("mirror", value);
    // Larger than one page, so the file is not written in one piece by luck.
    store.setStringForKey("padding", std::string(static_cast<size_t>(6000 + value), 'x'));
    raise(SIGSTOP);  // everything before the save is done: the tracer counts from here
    _exit(store.flush() ? 0 : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFSTOPPED(status)) return Cut::NoTracing;
  ptrace(PTRACE_SETOPTIONS, child, nullptr,
         reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  int entered = 0;
  bool entering = true;  // system-call stops alternate between entry and exit
  int signal = 0;        // the SIGSTOP that handed over is not delivered
  for (;;) {
    ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(signal)));
    signal = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? Cut::Finished : Cut::NoTracing;
    if (WIFSIGNALED(status)) return Cut::NoTracing;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);  // a signal of the writer's own: pass it on
      continue;
    }
    if (entering && entered++ == killAt) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return Cut::Killed;
    }
    entering = !entering;
  }
}

// A save killed as it enters each of its system calls in turn (every point at which the folder can
// differ) must leave a file that loads, untouched by corruption handling, with both keys agreeing:
// the old settings up to some call and the new ones from then on, never a mixture, never a torn
// file, and no temporary file left once the store opens again.
TEST(FileKeyValueStore, ASaveKilledAtAnyOfItsSystemCallsLeavesTheOldOrTheNewSettings) {
  TempFolder folder;
  {
    FileKeyValueStore first(folder.str());
    first.setIntegerForKey("counter", 1);
    first.setIntegerForKey("mirror", 1);
    ASSERT_TRUE(first.flush());
  }
  const std::string temporaries = std::string(FileKeyValueStore::kFileName) + ".tmp-";
  int before = 1;             // what the settings held before this round's save
  bool sawNew = false;        // a cut save already left the new settings
  int cutsInsideTheSave = 0;  // cuts that left the writer's temporary file behind
  for (int killAt = 0;; ++killAt) {
    ASSERT_LT(killAt, 5000) << "the save never finished";
    const int value = killAt + 2;
    const Cut cut = saveCutAtSystemCall(folder, value, killAt);
    ASSERT_NE(cut, Cut::NoTracing) << "the writer could not be stepped by ptrace or failed its save";
    if (!filesStartingWith(folder, temporaries).empty()) ++cutsInsideTheSave;

    LogCapture log;
    FileKeyValueStore store(folder.str());
    SCOPED_TRACE("killed entering system call " + std::to_string(killAt) + "\n" + log.all());
    ASSERT_TRUE(store.setAsidePath().empty());
    ASSERT_FALSE(log.contains("corrupt"));
    const int counter = store.getIntegerForKey("counter");
    ASSERT_EQ(store.getIntegerForKey("mirror"), counter);
    EXPECT_TRUE(filesStartingWith(folder, temporaries).empty()) << "the dead writer's temporary is kept";
    if (cut == Cut::Finished) {
      EXPECT_EQ(counter, value);
      break;
    }
    if (sawNew) {
      ASSERT_EQ(counter, value) << "the settings went back to the old ones after a later call";
    } else {
      ASSERT_TRUE(counter == before || counter == value) << counter;
    }
    sawNew = sawNew || counter == value;
    before = counter;
  }
  EXPECT_GT(cutsInsideTheSave, 0);  // some kills really landed between writing and renaming
  EXPECT_TRUE(filesStartingWith(folder, std::string(FileKeyValueStore::kFileName) + ".corrupt").empty());
}

}  // namespace
