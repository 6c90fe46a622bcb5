#include "kaldore/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kaldore {
namespace {

TEST(CommandLine, HelpVersionAndWrongCommandLines) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* shown;  // on standard output for 0, on standard error otherwise
  };
  // The directory d stands in the assign cases with bad values so that a missing directory cannot
  // be the complaint.
  const std::vector<Case> cases = {
      {{"--help"}, 0, "Usage: kaldore COMMAND"},
      {{"--version"}, 0, "kaldore "},
      {{"assign", "--help"}, 0, "Usage: kaldore assign"},
      {{"report", "--help"}, 0, "Usage: kaldore report"},
      {{}, 2, "Usage: kaldore COMMAND"},
      {{"frob"}, 2, "no command frob"},
      {{"assign", "--seed", "x", "d"}, 2, "--seed wants a whole number"},
      {{"assign", "--per-group", "1,1", "d"}, 2, "--per-group wants three counts"},
      {{"assign", "--per-group=0,0,0", "d"}, 2, "--per-group wants three counts"},
      {{"assign", "--per-group", "1,-1,1", "d"}, 2, "--per-group wants three counts"},
      {{"assign", "--class"}, 2, "lacks its value"},
      {{"assign", "--bogus"}, 2, "unknown option --bogus"},
      {{"report", "--stuck-minutes=abc"}, 2, "--stuck-minutes wants a whole number"},
      {{"report", "-x"}, 2, "unknown option -x"},
  };
  const Environment env{"/nonexistent/", RunTime{}, {}};
  for (const Case& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunKaldore(c.args, env, out, err), c.status);
    const std::string shown = c.status == 0 ? out.str() : err.str();
    EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
  }
}

TEST(CommandLine, OptionsReachTheCommand) {
  // An assign whose options parse goes on to look for the program directory.
  const Environment env{"/nonexistent/", RunTime{}, {}};
  std::ostringstream out;
  std::ostringstream err;
  // Both ways of giving a value are mixed here, after an equals sign and as the next argument. A 0
  // is accepted as one of the three counts, though 0,0,0 is refused above.
  EXPECT_EQ(RunKaldore({"assign", "--seed=5", "--per-group", "2,1,0", "--force", "some/dir"}, env,
                       out, err),
            1);
  EXPECT_NE(err.str().find("vantolis.ini is not in /nonexistent/"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace kaldore
