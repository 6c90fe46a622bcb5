#pragma once
// A program directory as a student has it: a fresh copy of the build's stage
// (the programs, vantolis.ini, host.ini, the catalogue and the unknowns) with
// a user.txt of a returning student, removed again when it goes.

#include <string>

namespace vantolis::bench {

class StagedProgram {
 public:
  // `assigned`: the student's unknowns (two digits each, the first current).
  explicit StagedProgram(const std::string& assigned = "023060");
  ~StagedProgram();
  StagedProgram(const StagedProgram&) = delete;
  StagedProgram& operator=(const StagedProgram&) = delete;

  // The directory as a host path ending in "/" (short: user.txt's directory
  // must fit the progress file's 40 characters).
  [[nodiscard]] const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

}  // namespace vantolis::bench
