// A library opened at its first use: its functions are found and called; a
// missing library or function gives null functions and a reason, never a crash.
#include "host/loaded_library.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantolis {
namespace {

TEST(LoadedLibrary, BindsTheFunctionsItHas) {
  LoadedLibrary maths("libm.so.6");
  decltype(&::cbrt) cube_root = nullptr;
  maths.Bind(cube_root, "cbrt");
  ASSERT_NE(cube_root, nullptr) << maths.problem();
  EXPECT_DOUBLE_EQ(cube_root(27.0), 3.0);
  EXPECT_TRUE(maths.problem().empty());

  decltype(&::cbrt) missing = &::cbrt;
  maths.Bind(missing, "no_such_function_here");
  EXPECT_EQ(missing, nullptr);
  EXPECT_NE(maths.problem().find("no_such_function_here"), std::string::npos);
}

TEST(LoadedLibrary, AMissingLibraryIsNamedInItsProblem) {
  LoadedLibrary nowhere("libvantolis-nowhere.so.0");
  decltype(&::cbrt) cube_root = &::cbrt;
  nowhere.Bind(cube_root, "cbrt");
  EXPECT_EQ(cube_root, nullptr);
  EXPECT_NE(nowhere.problem().find("libvantolis-nowhere.so.0"), std::string::npos);
}

}  // namespace
}  // namespace vantolis
