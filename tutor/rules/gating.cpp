/*
 * Judges from the obtained items and the supervisor's settings whether the student has done enough
 * to go on, and whether help about results is allowed. DerivativeRequirementMet builds on
 * EssentialTestsDone, and both accept three spectra in place of their other conditions. The
 * predicates only read the work.
 */
#include "tutor/rules/gating.h"

namespace vantolis {
namespace {

// Whether any number of the list is an obtained item.
bool AnyObtained(const UnknownWork& work, std::string_view list) {
  const int count = ItemListCount(list);
  for (int k = 1; k <= count; ++k) {
    if (work.progress.Obtained[ItemListNumber(list, k)]) return true;
  }
  return false;
}

// An empty list gives true; a pair that is not a number gives item 0, which reads as clear, and so
// false.
bool AllObtained(const UnknownWork& work, std::string_view list) {
  const int count = ItemListCount(list);
  for (int k = 1; k <= count; ++k) {
    if (!work.progress.Obtained[ItemListNumber(list, k)]) return false;
  }
  return true;
}

}  // namespace

bool ThreeSpectraSeen(const UnknownWork& work) {
  const auto& obtained = work.progress.Obtained;
  const int seen = int{obtained[kProtonItem]} + int{obtained[kMassItem]} +
                   int{obtained[kInfraredItem]} + int{obtained[kCarbonItem]};
  return seen >= 3;
}

bool EssentialTestsDone(const UnknownWork& work) {
  if (!work.settings.TestsBeforeDerivatives) return true;
  if (ThreeSpectraSeen(work)) return true;
  const UnknownData& unknown = work.unknown;
  if (!AllObtained(work, unknown.EssentialAll.view())) return false;
  // AnyObtained is false for an empty list, so without this line an unknown with no EssentialOneOf
  // could not pass here.
  if (ItemListCount(unknown.EssentialOneOf.view()) == 0) return true;
  return AnyObtained(work, unknown.EssentialOneOf.view());
}

bool DerivativeRequirementMet(const UnknownWork& work) {
  if (!work.settings.DerivativesBeforeName) return true;
  if (ThreeSpectraSeen(work)) return true;
  const auto& obtained = work.progress.Obtained;
  if (EssentialTestsDone(work) && obtained[kProtonItem] && obtained[kInfraredItem]) return true;
  if (ItemListCount(work.unknown.Derivatives.view()) == 0) return true;
  return AnyObtained(work, work.unknown.Derivatives.view());
}

// With level 2, help is given for group 1 and refused for groups 2 and 3.
bool ResultHelpAllowed(const UnknownWork& work) {
  return int{work.settings.ResultHelpLevel} > int{work.unknown.Group};
}

}  // namespace vantolis
