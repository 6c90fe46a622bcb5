/*
 * Makes a throwaway program directory: the constructor copies the build's stage under /tmp and
 * writes user.txt into the copy, and the destructor deletes the whole tree.
 */
#include "staged_program.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tutor/records/progress_file.h"
#include "tutor/records/user_progress.h"

namespace vantolis::bench {

StagedProgram::StagedProgram(const std::string& assigned) {
  static int count = 0;
  // The process id and a running count keep directories apart: in process 4711 the first is
  // /tmp/vb4711-1, the second /tmp/vb4711-2.
  const std::filesystem::path dir =
      std::filesystem::path("/tmp") /
      ("vb" + std::to_string(::getpid()) + "-" + std::to_string(++count));
  std::filesystem::remove_all(dir);
  std::filesystem::copy(VANTOLIS_STAGE_DIR, dir, std::filesystem::copy_options::recursive);
  UserProgress progress;
  progress.StudentName = "Ann";
  progress.FirstTime = false;
  progress.AssignedUnknowns = assigned;
  progress.RunCount = 2;
  progress.MinutesUsed = 12;
  std::ofstream out(dir / "user.txt", std::ios::binary | std::ios::trunc);
  out << FormatProgress(progress);
  if (!out) throw std::runtime_error("cannot write " + (dir / "user.txt").string());
  dir_ = dir.string() + "/";
}

StagedProgram::~StagedProgram() {
  // With an error_code, a failed removal is not thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

}  // namespace vantolis::bench
