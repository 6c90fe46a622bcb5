#include "tutor/rules/gating.h"

#include "tutor/tutor.h"

namespace vantolis {
namespace {

// Whether any number of the list is an obtained item.
bool AnyObtained(const Tutor& tutor, std::string_view list) {
  const int count = ItemListCount(list);
  for (int k = 1; k <= count; ++k) {
    if (tutor.progress.Obtained[ItemListNumber(list, k)]) return true;
  }
  return false;
}

bool AllObtained(const Tutor& tutor, std::string_view list) {
  const int count = ItemListCount(list);
  for (int k = 1; k <= count; ++k) {
    if (!tutor.progress.Obtained[ItemListNumber(list, k)]) return false;
  }
  return true;
}

}  // namespace

bool ThreeSpectraSeen(const Tutor& tutor) {
  const auto& obtained = tutor.progress.Obtained;
  const int seen = int{obtained[kProtonItem]} + int{obtained[kMassItem]} +
                   int{obtained[kInfraredItem]} + int{obtained[kCarbonItem]};
  return seen >= 3;
}

bool EssentialTestsDone(const Tutor& tutor) {
  if (!tutor.settings.TestsBeforeDerivatives) return true;
  if (ThreeSpectraSeen(tutor)) return true;
  const UnknownData& unknown = tutor.unknown;
  if (!AllObtained(tutor, unknown.EssentialAll.view())) return false;
  if (ItemListCount(unknown.EssentialOneOf.view()) == 0) return true;
  return AnyObtained(tutor, unknown.EssentialOneOf.view());
}

bool DerivativeRequirementMet(const Tutor& tutor) {
  if (!tutor.settings.DerivativesBeforeName) return true;
  if (ThreeSpectraSeen(tutor)) return true;
  const auto& obtained = tutor.progress.Obtained;
  if (EssentialTestsDone(tutor) && obtained[kProtonItem] && obtained[kInfraredItem]) return true;
  if (ItemListCount(tutor.unknown.Derivatives.view()) == 0) return true;
  return AnyObtained(tutor, tutor.unknown.Derivatives.view());
}

bool ResultHelpAllowed(const Tutor& tutor) {
  return int{tutor.settings.ResultHelpLevel} > int{tutor.unknown.Group};
}

}  // namespace vantolis
