#pragma once
// The supervisor's configuration, read once from vantolis.ini at start-up.

#include <cstdint>
#include <string_view>

#include "common/bounded_text.h"
#include "common/path_mapping.h"
#include "tutor/records/file_problem.h"

namespace vantolis {

inline constexpr std::size_t kUserFileDirCapacity = 40;

// The printer port, parsed once from vantolis.ini ("LPT1", "LPT2"; anything
// else is none).
enum class Lpt : std::uint8_t { kNone = 0, kLpt1 = 1, kLpt2 = 2 };
[[nodiscard]] Lpt ParseLpt(std::string_view line);
// 0 none, 1 LPT1, 2 LPT2, as the printer ports are numbered.
[[nodiscard]] constexpr int PortNumber(Lpt port) {
  return static_cast<int>(port);
}
[[nodiscard]] constexpr Lpt LptNumbered(int number) {
  return number == 1 ? Lpt::kLpt1 : number == 2 ? Lpt::kLpt2 : Lpt::kNone;
}

// The language screen dumps are printed in, parsed once from vantolis.ini
// ("HP", "EP8", "EP24" exactly; anything else is none).
enum class GraphicsPrinter : std::uint8_t { kNone, kHp, kEpson8, kEpson24 };
[[nodiscard]] GraphicsPrinter ParseGraphicsPrinter(std::string_view line);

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
  Lpt PrinterPort = Lpt::kNone;
  vantolis::GraphicsPrinter GraphicsPrinter = vantolis::GraphicsPrinter::kNone;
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
