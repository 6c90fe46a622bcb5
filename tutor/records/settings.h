#pragma once
// The supervisor's configuration, read once from vantolis.ini at start-up.

#include <cstdint>

#include "common/bounded_text.h"
#include "common/path_mapping.h"
#include "tutor/records/file_problem.h"

namespace vantolis {

inline constexpr std::size_t kUserFileDirCapacity = 40;

struct Settings {
  BoundedText ProgramDir{255};  // the tutor's own directory, ending with a separator
  // Where user.txt and unksdone.txt lie. A drive form ("A:", "C:\STUDENTS")
  // keeps at most kUserFileDirCapacity characters; a host path ("/...",
  // "~/...", or the program directory itself) is kept whole, since cutting it
  // would name another directory.
  BoundedText UserFileDir{255};
  std::int16_t Group1LastUnknown = 0;
  std::int8_t Group2LastUnknown = 0;
  std::int8_t Group3LastUnknown = 0;
  bool ShowUnknownIds = false;
  std::int8_t ResultHelpLevel = 0;
  std::int8_t MenuHelpLevel = 0;
  bool TestsBeforeDerivatives = false;
  bool DerivativesBeforeName = false;
  std::int8_t PrinterPort = 0;     // 0 none, 1 LPT1, 2 LPT2
  BoundedText GraphicsPrinter{4};  // "", "HP", "EP8" or "EP24"
  bool AllowUserRestart = false;
};

// Fills every field but ProgramDir from ProgramDir + "vantolis.ini"; a file
// that cannot be opened is the problem answered (the fields stay as they were).
[[nodiscard]] FileProblem ReadSettings(Settings& settings, const PathMapping& paths);

// The lines of vantolis.ini (as read) into a Settings whose ProgramDir is set.
// Separated from the file so the rules can be tested on their own.
void ParseSettingsLines(Settings& settings, const std::string& file_bytes);

// Normalises line 4 into UserFileDir: trailing blanks go, empty means
// ProgramDir, a bare drive letter gains ":", and a final separator is added
// ("\" for drive forms, within their capacity of 40; "/" for host paths).
void NormaliseUserFileDir(Settings& settings);

}  // namespace vantolis
