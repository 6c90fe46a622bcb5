/*
 * Matches file names against the pattern for unknown data files.
 */
#include "setup/copy_list.h"

#include "common/ascii_case.h"

namespace vantolis {

bool IsUnknownDataFileName(std::string_view name) {
  constexpr std::string_view kStem = "unk";
  constexpr std::string_view kExtension = ".txt";
  // Keeps the subtraction for `wild` from wrapping below zero.
  if (name.size() < kStem.size() + kExtension.size()) return false;
  if (!EqualsIgnoringAsciiCase(name.substr(0, kStem.size()), kStem)) return false;
  if (!EqualsIgnoringAsciiCase(name.substr(name.size() - kExtension.size()), kExtension))
    return false;
  const std::string_view wild =
      name.substr(kStem.size(), name.size() - kStem.size() - kExtension.size());
  // unk.txt leaves nothing and unk07.txt leaves 07, both accepted; unk123.txt leaves three
  // characters and is refused.
  return wild.size() <= 2 && wild.find('.') == std::string_view::npos;
}

}  // namespace vantolis
