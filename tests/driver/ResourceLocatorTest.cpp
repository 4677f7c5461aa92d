#include "DriverTestSupport.h"
#include "ResourceLocator.h"

namespace drivertest {
namespace {

TEST(ResourceLocatorTest, FindsTheBuildTreeAndTheInstallLayoutsBesideTheExecutable) {
  TempFolder dir;
  const fs::path root(dir.path());
  fs::create_directories(root / "build" / "Resources");
  fs::create_directories(root / "prefix" / "bin");
  fs::create_directories(root / "prefix" / "share" / "lumisalon" / "Resources");
  fs::create_directories(root / "both" / "bin" / "Resources");
  fs::create_directories(root / "both" / "share" / "lumisalon" / "Resources");
  fs::create_directories(root / "bare" / "bin");

  using driver::ResourceLocator;
  EXPECT_EQ(ResourceLocator::builtInFolders((root / "build").string()),
            std::vector<std::string>{(root / "build" / "Resources").string()});
  EXPECT_EQ(ResourceLocator::builtInFolders((root / "prefix" / "bin").string()),
            std::vector<std::string>{(root / "prefix" / "share" / "lumisalon" / "Resources").string()});
  EXPECT_EQ(ResourceLocator::builtInFolders((root / "both" / "bin").string()),
            (std::vector<std::string>{(root / "both" / "bin" / "Resources").string(),
                                      (root / "both" / "share" / "lumisalon" / "Resources").string()}));
  EXPECT_TRUE(ResourceLocator::builtInFolders((root / "bare" / "bin").string()).empty());
  EXPECT_TRUE(ResourceLocator::builtInFolders("").empty());
}

TEST(ResourceLocatorTest, TheExecutableFolderIsWhereThisProgramLives) {
  // This ties the test to the build layout: it passes only while the test program is placed in a
  // folder called tests.
  EXPECT_EQ(fs::path(driver::ResourceLocator::executableFolder()).filename(), "tests");
}

}  // namespace
}  // namespace drivertest
