/*
 * Turns the KEY=VALUE text of host.ini into a HostConfig, starting from the defaults and
 * overwriting one field per understood line, so the last of two lines for the same key wins.
 * Loading only fetches the bytes and hands them to the parser. A line that fits no key is copied
 * into bad_lines and parsing goes on.
 */
#include "host/host_config.h"

#include <optional>
#include <utility>

#include "common/line_reader.h"

namespace vantolis {
namespace {

std::optional<PictureChoice> PictureChoiceNamed(std::string_view value) {
  static constexpr std::pair<std::string_view, PictureChoice> kNames[] = {
      {"auto", PictureChoice::kAuto},
      {"sixel", PictureChoice::kSixel},
      {"kitty", PictureChoice::kKitty},
      {"braille", PictureChoice::kBraille},
      {"blocks", PictureChoice::kBlocks}};
  for (const auto& [name, choice] : kNames) {
    if (value == name) return choice;
  }
  return std::nullopt;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

HostConfig ParseHostConfig(std::string_view text) {
  HostConfig config;
  LineReader lines{std::string(text), 4096};
  int number = 0;
  while (!lines.AtEnd()) {
    const std::string raw = lines.ReadLine();
    ++number;
    std::string_view line = raw;
    // The cut comes first, so a "#" ends the line even inside a value: "A=/x#1" maps drive A to
    // "/x".
    if (const auto hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) {
      config.bad_lines.push_back("host.ini line " + std::to_string(number) + ": " + raw);
      continue;
    }
    const std::string_view key = Trim(line.substr(0, eq));
    // Only the first "=" splits the line, so a value may hold more of them.
    const std::string value(Trim(line.substr(eq + 1)));
    if (key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= 'a' && key[0] <= 'z')) &&
        !value.empty()) {
      // Clearing bit 0x20 folds lower case to upper: "c" (0x63) becomes "C" (0x43) and gives index
      // 2. The letter test above keeps the index within 0..25.
      const int letter = (key[0] & ~0x20) - 'A';
      config.drives[static_cast<std::size_t>(letter)] = value;
    } else if (key == "LPT1" && !value.empty()) {
      config.lpt1 = value;
    } else if (key == "LPT2" && !value.empty()) {
      config.lpt2 = value;
    } else if (key == "display" && value == "window") {
      config.display = DisplayChoice::kWindow;
    } else if (key == "display" && value == "terminal") {
      config.display = DisplayChoice::kTerminal;
    } else if (const auto pictures = PictureChoiceNamed(value); key == "pictures" && pictures) {
      config.pictures = *pictures;
    } else {
      config.bad_lines.push_back("host.ini line " + std::to_string(number) + ": " + raw);
    }
  }
  return config;
}

HostConfig LoadHostConfig(const std::string& program_dir_host) {
  const auto bytes = ReadFileBytes(program_dir_host + "host.ini", 256 * 1024);
  if (!bytes) return HostConfig{};
  return ParseHostConfig(*bytes);
}

}  // namespace vantolis
