#pragma once
// host.ini: how this machine meets the programs. KEY=VALUE lines in the
// program directory; "#" starts a comment. Keys: A..Z (the directory each
// drive letter stands for), LPT1, LPT2 (printer targets), display and
// pictures (how a terminal shows a picture).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantolis {

enum class DisplayChoice { kAuto, kWindow, kTerminal };
// pictures=auto|sixel|kitty|braille|blocks.
enum class PictureChoice : std::uint8_t { kAuto, kSixel, kKitty, kBraille, kBlocks };

struct HostConfig {
  std::array<std::optional<std::string>, 26> drives{};  // host directory of drive A..Z
  std::string lpt1 = "/dev/lp0";
  std::string lpt2 = "/dev/lp1";
  DisplayChoice display = DisplayChoice::kAuto;
  PictureChoice pictures = PictureChoice::kAuto;
  // Lines that meant nothing, kept to be named on standard error at the end.
  std::vector<std::string> bad_lines;
};

// Parses the text of host.ini; bad lines are noted, never fatal.
HostConfig ParseHostConfig(std::string_view text);
// Reads host.ini from the program directory (a host path ending in "/");
// a missing file gives the defaults.
HostConfig LoadHostConfig(const std::string& program_dir_host);

}  // namespace vantolis
