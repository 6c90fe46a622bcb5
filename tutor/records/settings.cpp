#include "tutor/records/settings.h"

#include "common/line_reader.h"
#include "common/number_rule.h"

namespace vantolis {

namespace {

bool IsHostPath(std::string_view dir) {
  return dir.starts_with('/') || dir.starts_with("~/");
}

}  // namespace

Lpt ParseLpt(std::string_view line) {
  return line == "LPT1" ? Lpt::kLpt1 : line == "LPT2" ? Lpt::kLpt2 : Lpt::kNone;
}

// The match is exact, so "hp" or "HP" followed by a blank gives kNone.
GraphicsPrinter ParseGraphicsPrinter(std::string_view line) {
  if (line == "HP") return GraphicsPrinter::kHp;
  if (line == "EP8") return GraphicsPrinter::kEpson8;
  if (line == "EP24") return GraphicsPrinter::kEpson24;
  return GraphicsPrinter::kNone;
}

void NormaliseUserFileDir(Settings& s) {
  std::string dir = s.UserFileDir.str();
  const bool host_path = IsHostPath(dir);
  // Cutting comes before the blanks are stripped, so a blank that the cut leaves at the end goes
  // too.
  if (!host_path && dir.size() > kUserFileDirCapacity) dir.resize(kUserFileDirCapacity);
  while (!dir.empty() && dir.back() == ' ') dir.pop_back();
  if (dir.empty()) {
    s.UserFileDir = s.ProgramDir.view();
    return;
  }
  // A drive letter "A" becomes "A:" here and "A:\" below.
  if (dir.size() == 1) dir.push_back(':');
  // A drive form of 39 characters still gains its separator and reaches 40; one of 40 has no room
  // left.
  const bool room = host_path || dir.size() < kUserFileDirCapacity;
  if (dir.size() >= 2 && dir.back() != '\\' && dir.back() != '/' && room) {
    dir.push_back(host_path ? '/' : '\\');
  }
  s.UserFileDir = dir;
}

void ParseSettingsLines(Settings& s, const std::string& file_bytes) {
  LineReader lines(file_bytes);
  // Lines without a case are still read, which keeps the count in step with the file.
  for (int number = 1; number <= 31; ++number) {
    const std::string line = lines.ReadLine();
    switch (number) {
      case 4:
        s.UserFileDir = line;
        break;
      case 6:
        s.Group1LastUnknown = Low16(ParseNumber(line));
        break;
      case 8:
        s.Group2LastUnknown = Low8(ParseNumber(line));
        break;
      case 10:
        s.Group3LastUnknown = Low8(ParseNumber(line));
        break;
      case 12:
        s.ShowUnknownIds = line == "TRUE";
        break;
      case 16:
        s.ResultHelpLevel = Low8(ParseNumber(line));
        break;
      case 18:
        s.MenuHelpLevel = Low8(ParseNumber(line));
        break;
      case 22:
        s.TestsBeforeDerivatives = line == "TRUE";
        break;
      case 24:
        s.DerivativesBeforeName = line == "TRUE";
        break;
      case 26:
        s.PrinterPort = ParseLpt(line);
        break;
      case 29:
        s.GraphicsPrinter = ParseGraphicsPrinter(line);
        break;
      case 31:
        s.AllowUserRestart = line == "TRUE";
        break;
      default:
        break;
    }
  }
  NormaliseUserFileDir(s);
}

// Without the file it returns before any parsing, so the settings keep their earlier values.
FileProblem ReadSettings(Settings& settings, const PathMapping& paths) {
  const std::string dos_path = settings.ProgramDir.str() + "vantolis.ini";
  const auto host_path = paths.ToHost(dos_path);
  const auto bytes = host_path ? ReadFileBytes(*host_path) : std::nullopt;
  if (!bytes) return "File vantolis.ini is not in the Vantolis directory";
  ParseSettingsLines(settings, *bytes);
  return std::nullopt;
}

}  // namespace vantolis
