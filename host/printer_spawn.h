#pragma once
// Runs a program without a shell (posix_spawnp: the program is looked up on
// the PATH unless it names a path), its arguments passed as they are, with a
// time limit: a child still running at the limit is ended (SIGTERM, then
// SIGKILL). Standard output and error go to /dev/null.

#include <optional>
#include <string>
#include <vector>

namespace vantolis {

// The child's exit code, or nothing when it could not be started, was ended
// by a signal or ran past the time limit. `stdin_fd` (-1: /dev/null) becomes
// the child's standard input.
std::optional<int> RunProgram(const std::vector<std::string>& argv, int stdin_fd,
                              int time_limit_ms);

// Whether `program` names an executable file, directly (with a "/") or on
// the PATH.
bool ProgramExists(const std::string& program);

}  // namespace vantolis
