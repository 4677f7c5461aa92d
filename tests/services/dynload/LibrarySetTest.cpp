/*
 * Checks run-time loading of shared libraries at two levels: opening one library by soname, and
 * binding typed function pointers from a named set of them. Opened libraries are shared by the
 * whole process, so the tests compare pointers to see that one soname gives one object, also
 * across threads. A set collects failures instead of throwing: bind calls come first, then
 * usable() is asked, and only then may a bound pointer be called.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/dynload/LibrarySet.h"

namespace {

using engine::LibrarySet;
using engine::SharedLibrary;

// What a slot holds before binding, so that a failed binding is seen to clear it.
void unbound() {}

TEST(SharedLibrary, EachSonameIsOpenedOnceAndAFailureIsToldAgainTheSameWay) {
  std::string error;
  const SharedLibrary* first = SharedLibrary::open("libz.so.1", error);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_EQ(SharedLibrary::open("libz.so.1", error), first);
  EXPECT_EQ(first->soname(), "libz.so.1");
  EXPECT_TRUE(error.empty());

  // Two separate strings, so the second failure has to fill in its own message and cannot pass on
  // text left by the first.
  std::string missing, again;
  EXPECT_EQ(SharedLibrary::open("libno-such-library.so.7", missing), nullptr);
  EXPECT_EQ(SharedLibrary::open("libno-such-library.so.7", again), nullptr);
  EXPECT_NE(missing.find("libno-such-library.so.7"), std::string::npos) << missing;
  EXPECT_EQ(again, missing);
}

// The child's half of the test below: an exit handler registered before the first open (so it
// runs after the loader's own) tries to open a library, and says what it got.
int g_probeFd = -1;
void probeAtExit() {
  std::string error;
  const char* said = SharedLibrary::open("libz.so.1", error) ? "opened" : "refused";
  (void)!write(g_probeFd, said, std::char_traits<char>::length(said));
}

// This test plays two roles. The parent starts the same binary again with a filter for this test
// alone, and the environment variable tells that child to take the first branch. The child's
// answer comes back through a pipe, since it is given only after the test body has returned.
TEST(SharedLibrary, NothingIsOpenedOnceTheProcessHasBegunToExit) {
  const char* test = "SharedLibrary.NothingIsOpenedOnceTheProcessHasBegunToExit";
  if (const char* fd = std::getenv("LUMI_EXIT_PROBE_FD")) {
    g_probeFd = std::atoi(fd);
    std::atexit(probeAtExit);
    std::string error;
    // The probe later asks for libz, a different library, so its answer cannot come from one this
    // child already holds open.
    ASSERT_NE(SharedLibrary::open("libm.so.6", error), nullptr) << error;
    return;  // the process exits now, and the probe runs
  }
  // A fresh process, so that no library was opened before the probe's handler.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    // A descriptor from pipe() stays open across exec, so its number is still valid in the new
    // program and can be handed over as text.
    setenv("LUMI_EXIT_PROBE_FD", std::to_string(fds[1]).c_str(), 1);
    const std::string filter = std::string("--gtest_filter=") + test;
    execl("/proc/self/exe", "LibrarySetTest", filter.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers copied from the parent, and 127
    // makes the status check below fail.
    _exit(127);
  }
  // The parent must drop its own write end, or read would never report the end of the pipe and the
  // loop below would hang.
  close(fds[1]);
  std::string said;
  char buffer[32];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(said, "refused");
}

TEST(SharedLibrary, ThreadsOpeningOneLibraryAtOnceAllGetTheSameOne) {
  // Sized before the threads start, so the vector never moves and each thread writes only its own
  // element without a lock.
  std::vector<const SharedLibrary*> got(8, nullptr);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < got.size(); ++i)
    threads.emplace_back([&got, i] {
      std::string error;
      got[i] = SharedLibrary::open("libm.so.6", error);
    });
  for (std::thread& t : threads) t.join();
  // Without this check, eight failed opens would all be null, compare equal and pass.
  ASSERT_NE(got[0], nullptr);
  for (const SharedLibrary* library : got) EXPECT_EQ(library, got[0]);
}

TEST(LibrarySet, BindsTypedFunctionsThatWork) {
  // The slot's type is taken from the zlib header, so the call below is checked against the real
  // signature.
  decltype(&::crc32) crc = nullptr;
  decltype(&::zlibVersion) version = nullptr;
  LibrarySet zlib("zlib", {"libz.so.1"});
  zlib.bind(0, "crc32", crc);
  zlib.bind(0, "zlibVersion", version);
  ASSERT_TRUE(zlib.usable()) << zlib.error();
  const unsigned char text[] = "123456789";
  // Starts from a CRC of 0 and covers the 9 digits, leaving out the terminating zero.
  EXPECT_EQ(crc(0, text, 9), 0xCBF43926u);  // the check value of CRC-32
  EXPECT_STREQ(version(), zlibVersion());
}

TEST(LibrarySet, SaysWhyItCannotBeUsed) {
  struct Case {
    const char* name;
    std::vector<std::string> sonames;
    size_t library;
    const char* function;
    std::string error;  // the start of the error
  };
  // In the first case crc32 is asked of library 0, which opens, yet the set fails because library
  // 1 does not: one bad soname spoils the whole set.
  const Case cases[] = {
      {"an unopenable second library",
       {"libz.so.1", "libno-such-library.so.7"},
       0,
       "crc32",
       "zlib cannot be loaded: "},
      {"a missing function", {"libz.so.1"}, 0, "no_such_function", "libz.so.1 has no no_such_function"},
      {"a library index past the list", {"libz.so.1"}, 1, "crc32", "zlib has no library 1 for crc32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LibrarySet set("zlib", c.sonames);
    void (*slot)() = &unbound;
    set.bind(c.library, c.function, slot);
    EXPECT_FALSE(set.usable());
    // rfind from position 0 can match only at the start, so this is a prefix test; the loader's
    // own wording may follow.
    EXPECT_EQ(set.error().rfind(c.error, 0), 0u) << set.error();
    EXPECT_EQ(slot, nullptr);
  }
}

TEST(LibrarySet, AFunctionMissingStopsLaterBindingsAndTheFirstReasonStays) {
  decltype(&::crc32) crc = nullptr;
  void (*missing)() = nullptr;
  LibrarySet zlib("zlib", {"libz.so.1"});
  zlib.bind(0, "no_such_function", missing);
  zlib.bind(0, "crc32", crc);
  zlib.fail("a set-up of the caller's failed");
  EXPECT_EQ(crc, nullptr);  // an unusable set hands out nothing
  EXPECT_EQ(zlib.error(), "libz.so.1 has no no_such_function");

  // A set with no failed binding shows that fail() alone records a reason, and that the first one
  // is kept here too.
  LibrarySet fine("zlib", {"libz.so.1"});
  fine.fail("a set-up of the caller's failed");
  fine.fail("a second reason");
  EXPECT_EQ(fine.error(), "a set-up of the caller's failed");
}

}  // namespace
