#pragma once
// kaldore assign: writes each student's first user.txt (FirstTime TRUE, the
// name, the unknowns drawn for them) and adds the draw to the record of usage
// in the program directory. A progress file that records work is left alone
// unless forced, and then a copy of it (and of the log) is kept beside it.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "kaldore/dir_pattern.h"

namespace kaldore {

struct AssignOptions {
  std::string program_dir;
  std::optional<std::string> class_file;
  std::optional<std::string> pattern;
  std::vector<std::string> dirs;  // student directories given directly
  std::array<int, 3> per_group = {1, 1, 1};
  std::optional<std::uint64_t> seed;
  bool force = false;
  bool dry_run = false;
};

// The moment of the run, as the record and the kept copies name it.
struct RunTime {
  std::string when;              // "2026-12-25 09:30"
  std::string stamp;             // "20261225-093000"
  std::uint64_t fresh_seed = 0;  // used when no --seed is given
};

// Exit status: 0 every student has a file, 1 a student was left out or
// something could not be read or written, 2 the options do not fit together.
int RunAssign(const AssignOptions& options, const RunTime& time, const AccountLookup& lookup,
              std::ostream& out, std::ostream& err);

// Whether a user.txt (and the log beside it) records work: anything but a
// file for a new student with nothing obtained. A damaged file counts as work.
bool RecordsWork(const std::string& progress_bytes, const std::string& log_bytes);

}  // namespace kaldore
