#pragma once
// UserFileDir in the home form ("~/vantolis/"): each student's progress in
// their own home on a shared lab computer. A student who has never run the
// tutor there has no such directory yet; it is made, and the student starts
// as a new student from the program directory's user.txt. Drive forms and
// host paths are left alone: for them a missing user.txt keeps its message.

#include <string>
#include <string_view>

#include "common/path_mapping.h"
#include "tutor/records/file_problem.h"

namespace vantolis {

struct HomeStart {
  bool started = false;   // the directory's user.txt was made just now
  std::string directory;  // the host directory, to tell the student
  FileProblem problem;    // why it could not be made, to end the run with
};

// Makes the home-form UserFileDir (mode 0700) and its user.txt, a copy of
// ProgramDir's, when that user.txt is missing. Does nothing when it exists or
// when UserFileDir is not in the home form.
[[nodiscard]] HomeStart StartInHomeUserDir(std::string_view user_file_dir,
                                           std::string_view program_dir, const PathMapping& paths);

// What the student is told once, on the run that made the directory.
[[nodiscard]] std::string HomeStartNotice(const HomeStart& start);

}  // namespace vantolis
