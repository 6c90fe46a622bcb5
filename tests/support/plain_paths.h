#pragma once
// The path mapping of a host.ini without drives: DOS forms of host paths
// stay host paths. One for the whole test program, so a TutorHost may keep
// a reference to it.

#include "host/host_paths.h"

namespace vantolis::testing_support {

[[nodiscard]] inline const PathMap& PlainPaths() {
  static const PathMap paths;
  return paths;
}

}  // namespace vantolis::testing_support
