#include "tutor/rules/unknown_flow.h"

#include <algorithm>
#include <vector>

#include "common/bounded_text.h"
#include "common/unknown_numbers.h"

namespace vantolis {
namespace {

constexpr int kUnknownsOffered = 3;

// The unknown numbers from `first` to `last` (at most 99) that `avoid` does
// not hold as a pair; every number when `avoid` is empty.
std::vector<int> Candidates(int first, int last, std::string_view avoid) {
  std::vector<int> numbers;
  for (int u = first; u <= std::min(last, kLastUnknown); ++u) {
    if (!ListHoldsUnknown(avoid, u)) numbers.push_back(u);
  }
  return numbers;
}

// One of the candidates, uniformly: a draw below their number, kept in range
// whatever the source answers.
std::size_t DrawPosition(RandomSource& random, std::size_t count) {
  const int n = static_cast<int>(count);
  return static_cast<std::size_t>(std::clamp(random.Below(n), 0, n - 1));
}

}  // namespace

std::string TwoDigitUnknown(int number) {
  // Built whole rather than by inserting the leading zero: GCC 12 at -O3 takes
  // the insert for an overlapping copy (a -Wrestrict false positive).
  const std::string digits = std::to_string(number);
  return digits.size() < 2 ? std::string(1, '0').append(digits) : digits;
}

bool ListHoldsUnknown(std::string_view list, int number) {
  const std::string pair = TwoDigitUnknown(number);
  for (std::size_t k = 0; k + 1 < list.size(); k += 2) {
    if (list.substr(k, 2) == pair) return true;
  }
  return false;
}

FinishedUnknown FinishCurrentUnknown(const UserProgress& progress) {
  const std::string assigned = progress.AssignedUnknowns.str();
  BoundedText completed = progress.CompletedUnknowns;
  completed.Append(assigned.substr(0, 2));
  FinishedUnknown finished{.assigned = assigned.size() > 2 ? assigned.substr(2) : std::string(),
                           .completed = completed.str()};
  finished.next = finished.assigned.empty() ? NextStep::kOfferMore : NextStep::kAnnounceNext;
  return finished;
}

void ApplyFinishedUnknown(UserProgress& progress, const FinishedUnknown& finished) {
  progress.CompletedUnknowns = finished.completed;
  progress.AssignedUnknowns = finished.assigned;
}

MoreUnknowns ChooseMoreUnknowns(const Settings& settings, const UserProgress& progress,
                                RandomSource& random) {
  std::vector<int> candidates = Candidates(kFirstUnknownOfGroup3, settings.Group3LastUnknown,
                                           progress.CompletedUnknowns.view());
  MoreUnknowns more;
  if (static_cast<int>(candidates.size()) <= kUnknownsOffered) {
    for (const int u : candidates) more.assigned += TwoDigitUnknown(u);
    return more;
  }
  for (int draw = 0; draw < kUnknownsOffered; ++draw) {
    const std::size_t i = DrawPosition(random, candidates.size());
    more.assigned += TwoDigitUnknown(candidates[i]);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return more;
}

FreshUnknowns ChooseFreshUnknowns(const Settings& settings, const UserProgress& progress,
                                  RandomSource& random) {
  // The draws pick uniformly among the numbers that qualify, so they always
  // end; every group is looked at before anything is drawn.
  const std::string_view completed = progress.CompletedUnknowns.view();
  const std::vector<int> groups[kUnknownGroups] = {
      Candidates(kFirstUnknown, settings.Group1LastUnknown, completed),
      Candidates(kFirstUnknownOfGroup2, settings.Group2LastUnknown, completed),
      Candidates(kFirstUnknownOfGroup3, settings.Group3LastUnknown, {}),
  };
  FreshUnknowns fresh;
  for (int g = 0; g < kUnknownGroups; ++g) {
    if (groups[g].empty()) {
      fresh.empty_group = g + 1;
      return fresh;
    }
  }
  for (const std::vector<int>& group : groups) {
    fresh.assigned += TwoDigitUnknown(group[DrawPosition(random, group.size())]);
  }
  return fresh;
}

}  // namespace vantolis
