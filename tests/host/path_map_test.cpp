#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vantolis
