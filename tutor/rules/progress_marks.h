#pragma once
// What a rule's answer records in the student's progress: the flags to set,
// each a table of UserProgress and an index in it. The rules read the
// progress and answer marks; the session applies them to the run's progress.

#include <cstdint>
#include <string>
#include <vector>

#include "tutor/records/user_progress.h"

namespace vantolis {

// The flag tables of UserProgress a rule may set.
enum class ProgressFlag : std::uint8_t {
  kObtained,
  kItemHelpUsed,
  kPrecluded,
  kPrecludedTried,
  kTooSpecificTried,
  kResultHelpUsed,
  kUnknownHelpUsed,
  kMenuHelpUsed,
  kDerivativeTooEarly,    // by DerivativeNumber
  kUnsuitableDerivative,  // by DerivativeNumber
};

struct ProgressMark {
  ProgressFlag flag;
  int index;
  friend bool operator==(const ProgressMark&, const ProgressMark&) = default;
};

// In the order the rule decided them.
using ProgressMarks = std::vector<ProgressMark>;

// A rule's answer: the text to show and what it records.
struct RuleOutcome {
  std::string text;
  ProgressMarks marks;
};

// Sets every marked flag, in order; a mark outside its table changes nothing.
void ApplyMarks(UserProgress& progress, const ProgressMarks& marks);

}  // namespace vantolis
