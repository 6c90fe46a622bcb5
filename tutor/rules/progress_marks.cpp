/*
 * Carries the marks of a rule's answer into the student's progress: ApplyMarks hands them one by
 * one to Set, which picks the table by flag. Flags are set and not cleared here, so applying a
 * mark twice changes nothing more.
 */
#include "tutor/rules/progress_marks.h"

namespace vantolis {
namespace {

void Set(UserProgress& p, const ProgressMark& mark) {
  const int i = mark.index;
  // There is no default case: a new ProgressFlag needs its own case, or its marks are dropped
  // without notice.
  switch (mark.flag) {
    case ProgressFlag::kObtained:
      p.Obtained[i] = true;
      break;
    case ProgressFlag::kItemHelpUsed:
      p.ItemHelpUsed[i] = true;
      break;
    case ProgressFlag::kPrecluded:
      p.Precluded[i] = true;
      break;
    case ProgressFlag::kPrecludedTried:
      p.PrecludedTried[i] = true;
      break;
    case ProgressFlag::kTooSpecificTried:
      p.TooSpecificTried[i] = true;
      break;
    case ProgressFlag::kResultHelpUsed:
      p.ResultHelpUsed[i] = true;
      break;
    case ProgressFlag::kUnknownHelpUsed:
      p.UnknownHelpUsed[i] = true;
      break;
    case ProgressFlag::kMenuHelpUsed:
      p.MenuHelpUsed[i] = true;
      break;
    case ProgressFlag::kDerivativeTooEarly:
      p.DerivativeTooEarly[i] = true;
      break;
    case ProgressFlag::kUnsuitableDerivative:
      p.UnsuitableDerivative[i] = true;
      break;
  }
}

}  // namespace

void ApplyMarks(UserProgress& progress, const ProgressMarks& marks) {
  for (const ProgressMark& mark : marks) Set(progress, mark);
}

}  // namespace vantolis
