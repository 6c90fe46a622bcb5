#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "host/host_config.h"
#include "host/host_paths.h"

namespace vantolis {
namespace {

TEST(PathMap, ARelativeDriveLiesBesideTheHostIniThatMapsIt) {
  const HostConfig config = ParseHostConfig("A=students\nB=/media/floppy\nC=../lab\n");
  const PathMap map(config, "/home/ann", "/opt/vantolis/");
  const struct {
    const char* dos;
    const char* host;
  } cases[] = {
      {"A:\\USER.TXT", "/opt/vantolis/students/USER.TXT"},
      {"A:", "/opt/vantolis/students/"},
      {"B:\\", "/media/floppy/"},
      {"C:\\X", "/opt/vantolis/../lab/X"},
      {"~/vantolis/user.txt", "/home/ann/vantolis/user.txt"},
      {"/srv/lab/user.txt", "/srv/lab/user.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dos);
    EXPECT_EQ(map.ToHost(c.dos), c.host);
  }
  EXPECT_EQ(map.ToHost("D:\\X"), std::nullopt);  // unmapped
  // The same directory whichever program asks and from wherever it was started:
  // the directory of host.ini given without its final slash gives the same.
  EXPECT_EQ(PathMap(config, "", "/opt/vantolis").ToHost("A:\\U"), "/opt/vantolis/students/U");
}

// A lab drive as a supervisor leaves it: names in lower case, one in mixed
// case, and two pairs that differ only by case (one pair with an exact match).
class CaseBlindDrive : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vantolis-case-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    for (const char* dir : {"vantolis", "Students", "both", "BOTH", "exact", "EXACT"}) {
      std::filesystem::create_directories(root_ / dir);
    }
    std::ofstream(root_ / "vantolis" / "user.txt") << "x";
    std::ofstream(root_ / "Students" / "UnksDone.txt") << "x";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  [[nodiscard]] PathMap Map() const {
    return PathMap(ParseHostConfig("C=" + root_.string() + "\n"), root_.string() + "/home");
  }
  [[nodiscard]] std::string Root() const { return root_.string() + "/"; }

  std::filesystem::path root_;
};

TEST_F(CaseBlindDrive, DriveFormsFindNamesWhateverTheirCase) {
  const PathMap map = Map();
  const struct {
    std::string dos;
    std::string host;
  } cases[] = {
      {"C:\\VANTOLIS\\", Root() + "vantolis/"},                  // setup's own example
      {"C:\\VANTOLIS\\USER.TXT", Root() + "vantolis/user.txt"},  // each component
      {"C:\\vantolis\\user.txt", Root() + "vantolis/user.txt"},  // exact
      {"C:\\STUDENTS\\", Root() + "Students/"},
      {"C:\\students\\unksdone.txt", Root() + "Students/UnksDone.txt"},
      {"C:\\EXACT", Root() + "EXACT"},  // an exact match wins over its case twin
      {"C:\\exact\\", Root() + "exact/"},
      {"C:\\VANTOLIS\\UNKSDONE.TXT", Root() + "vantolis/UNKSDONE.TXT"},  // to be made: as typed
      {"C:\\NEW\\USER.TXT", Root() + "NEW/USER.TXT"},  // nothing below a missing name
      {"C:\\VANTOLIS\\..\\STUDENTS", Root() + "vantolis/../Students"},
      {"C:", Root()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dos);
    EXPECT_EQ(map.ToHost(c.dos), c.host);
  }
  EXPECT_TRUE(map.problems().empty());
}

TEST_F(CaseBlindDrive, HostPathsStayExact) {
  const PathMap map = Map();
  EXPECT_EQ(map.ToHost(Root() + "VANTOLIS/user.txt"), Root() + "VANTOLIS/user.txt");
  EXPECT_EQ(map.ToHost("~/VANTOLIS/"), Root() + "home/VANTOLIS/");
  EXPECT_EQ(map.ToHost("VANTOLIS/user.txt"), "VANTOLIS/user.txt");
}

TEST_F(CaseBlindDrive, NamesThatDifferOnlyByCaseAreRefusedWithAReason) {
  const PathMap map = Map();
  for (const char* dos : {"C:\\Both\\user.txt", "C:\\bOTH"}) {
    SCOPED_TRACE(dos);
    EXPECT_EQ(map.ToHost(dos), std::nullopt);
  }
  EXPECT_EQ(map.ToHost("C:\\Both\\user.txt"), std::nullopt);  // said once
  ASSERT_EQ(map.problems().size(), 2u);
  const std::string& problem = map.problems().front();
  EXPECT_EQ(problem.rfind("C:\\Both\\user.txt: " + Root() + " holds both ", 0), 0u) << problem;
  EXPECT_NE(problem.find("both"), std::string::npos);
  EXPECT_NE(problem.find("BOTH"), std::string::npos);
  EXPECT_NE(problem.find("differ only by case"), std::string::npos);
}

}  // namespace
}  // namespace vantolis
