/*
 * Decides whether naming may be tried and whether an entry is right, leaving counting and display
 * to the caller. The entry must go through FoldToCapitals before IsAcceptedName, which compares it
 * as given.
 */
#include "tutor/rules/naming.h"

#include "tutor/rules/gating.h"

namespace vantolis {

std::optional<std::string> NamingRefusal(const UnknownWork& work) {
  if (!EssentialTestsDone(work))
    return "You must really want to try to guess. Get more data instead.";
  if (!DerivativeRequirementMet(work)) {
    return "More details are still needed for a logical identification.";
  }
  return std::nullopt;
}

std::string FoldToCapitals(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return folded;
}

// A count of 0 or less skips the loop and gives false.
bool IsAcceptedName(const UnknownData& unknown, std::string_view folded_name) {
  for (int k = 1; k <= unknown.AcceptedNameCount; ++k) {
    if (unknown.AcceptedName[k] == folded_name) return true;
  }
  return false;
}

}  // namespace vantolis
