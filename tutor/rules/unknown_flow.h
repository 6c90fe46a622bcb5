#pragma once
// The choices of the student's way through the assigned unknowns: what
// follows a correct name, which advanced unknowns a student who asks for
// more is given, and the three unknowns of a fresh record. They take their
// random numbers from the RandomSource they are given and never draw on
// the screen; the session shows the dialogues and applies the choice.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/clock.h"
#include "tutor/records/settings.h"
#include "tutor/records/user_progress.h"

namespace vantolis {

// What follows a correct name.
enum class NextStep : std::uint8_t {
  kAnnounceNext,  // a further unknown was already assigned: it is announced and begins
  kOfferMore,     // none is left: more are offered
};

// The lists once the finished unknown (the first pair of AssignedUnknowns)
// has moved to the end of CompletedUnknowns, and what follows.
struct FinishedUnknown {
  std::string assigned;   // AssignedUnknowns without its first pair
  std::string completed;  // CompletedUnknowns with it appended (within 255)
  NextStep next = NextStep::kOfferMore;
};
[[nodiscard]] FinishedUnknown FinishCurrentUnknown(const UserProgress& progress);

// Sets the progress's two lists to the finished answer's.
void ApplyFinishedUnknown(UserProgress& progress, const FinishedUnknown& finished);

// The unknowns assigned to a student who asks for more: every advanced
// unknown (60 to Group3LastUnknown) not yet completed when there are at most
// three, in ascending order; else three of them drawn one after another
// among those left, in the order drawn.
struct MoreUnknowns {
  std::string assigned;  // an UnknownList; empty when every advanced unknown is finished
  [[nodiscard]] bool AllAdvancedFinished() const { return assigned.empty(); }
};
[[nodiscard]] MoreUnknowns ChooseMoreUnknowns(const Settings& settings,
                                              const UserProgress& progress, RandomSource& random);

// The assigned unknowns of a fresh record: one drawn from each group, in
// group order; the first two avoid the unknowns already completed, the
// advanced one does not. When some group has none to draw, nothing is drawn
// and the answer names the group (1 to 3).
struct FreshUnknowns {
  std::string assigned;  // an UnknownList of three, when no group is empty
  int empty_group = 0;   // the first group with no unknown left to draw, or 0
};
[[nodiscard]] FreshUnknowns ChooseFreshUnknowns(const Settings& settings,
                                                const UserProgress& progress, RandomSource& random);

// UnknownList helpers: a number as two digits (leading zero below 10), and
// whether a list holds a number as one of its pairs.
[[nodiscard]] std::string TwoDigitUnknown(int number);
[[nodiscard]] bool ListHoldsUnknown(std::string_view list, int number);

}  // namespace vantolis
