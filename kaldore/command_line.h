#pragma once
// kaldore's command line: `kaldore assign ...` and `kaldore report ...`, each
// with --help; `kaldore --help` and `--version`. Exit status 0 done, 1 a
// failure or input left out, 2 a command line that does not fit.

#include <iosfwd>
#include <string>
#include <vector>

#include "kaldore/assign.h"
#include "kaldore/dir_pattern.h"

namespace kaldore {

struct Environment {
  std::string program_dir;  // where the tutor's files are: the executable's own directory
  RunTime time;
  AccountLookup lookup;
};

int RunKaldore(const std::vector<std::string>& args, const Environment& env, std::ostream& out,
               std::ostream& err);

}  // namespace kaldore
