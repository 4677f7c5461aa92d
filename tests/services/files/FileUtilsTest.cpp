/*
 * Checks how asset names are turned into files: search folders are tried in order, and names that
 * could lead out of them are refused with a log line. The fixture points the shared FileUtils
 * instance at two temporary folders and keeps a third outside the search paths as a target that
 * must stay out of reach.
 */
#include <gtest/gtest.h>

#include "engine/files/FileUtils.h"
#include "services/LogCapture.h"
#include "support/TempFolder.h"

using engine::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
 protected:
  // The instance outlives each test, so its search paths are saved here and put back in the
  // destructor, whose body runs before the temporary folders are destroyed. Both folders hold
  // button.png with different contents, which shows which one answered.
  FileUtilsTest() : previous_(files.searchPaths()) {
    user.write("button.png", "user's");
    builtIn.write("button.png", "built-in");
    builtIn.write("menus/title.png", "title");
    outside.write("secret.txt", "secret");
    files.setSearchPaths({user.str(), builtIn.str()});
  }
  ~FileUtilsTest() override { files.setSearchPaths(previous_); }

  // Must stay declared before previous_: members are initialised in declaration order, and
  // previous_ reads its value through this reference.
  FileUtils& files = FileUtils::instance();
  testsupport::TempFolder user, builtIn, outside;
  servicestest::LogCapture log;

 private:
  std::vector<std::string> previous_;
};

TEST_F(FileUtilsTest, TheUserFolderIsSearchedBeforeTheBuiltInOne) {
  EXPECT_EQ(files.readFile("button.png"), "user's");
  EXPECT_EQ(files.readFile("menus/title.png"), "title");
  EXPECT_EQ(files.fullPathFor("menus/title.png"), builtIn.file("menus/title.png"));
  EXPECT_FALSE(files.fullPathFor("menus").has_value());  // a folder is not an asset
  EXPECT_FALSE(files.readFile("absent.png").has_value());
}

class RefusedNames : public FileUtilsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RefusedNames, NeverResolveAndSaySo) {
  EXPECT_FALSE(files.fullPathFor(GetParam()).has_value());
  EXPECT_FALSE(files.readFile(GetParam()).has_value());
  EXPECT_TRUE(log.contains("refused")) << GetParam();
}

// The explicit length carries the zero byte into the last name; without it the string would end at
// title.png.
INSTANTIATE_TEST_SUITE_P(Names, RefusedNames,
                         ::testing::Values("../secret.txt", "menus/../../secret.txt", "..", "a/..",
                                           "/etc/passwd", "//etc/passwd", "\\secret.txt", "",
                                           std::string("title.png\0.txt", 13)));

// The file really exists, so the refusal comes from the form of the path and not from a missing
// file.
TEST_F(FileUtilsTest, AnAbsolutePathToAnExistingFileIsRefusedToo) {
  EXPECT_FALSE(files.fullPathFor(outside.file("secret.txt")).has_value());
  EXPECT_TRUE(log.contains("refused"));
}

TEST_F(FileUtilsTest, NamesThatOnlyLookOddStillResolve) {
  // Two leading dots are harmless when they are part of a longer name; only a whole ".." component
  // climbs a folder.
  builtIn.write("..hidden.png", "dots");
  builtIn.write("other button.ogg", "space");
  EXPECT_EQ(files.readFile("..hidden.png"), "dots");
  EXPECT_EQ(files.readFile("./other button.ogg"), "space");
}

TEST_F(FileUtilsTest, AnEmptySearchFolderNeverMeansTheCurrentDirectory) {
  testsupport::TempFolder cwd;
  cwd.write("stray.png", "stray");
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(cwd.str().c_str()), 0);
  files.setSearchPaths({"", builtIn.str()});
  // The result is kept and checked later, so the working directory is restored before cwd, the
  // folder it points at, is destroyed.
  const bool found = files.fullPathFor("stray.png").has_value();
  ASSERT_EQ(chdir(previous), 0);
  EXPECT_FALSE(found);
}

}  // namespace
