#include "tutor/rules/result_requests.h"

#include <string>

#include "tutor/rules/gating.h"

namespace vantolis {
namespace {

constexpr char kPrecludedText[] =
    "This test is precluded by data that you already have. Use the help option for more detail.";
constexpr char kTooSpecificText[] =
    "A more general test should be done first. Use the help option for more detail.";
constexpr char kTooEarlyText[] =
    "Mandatory tests have not been completed. Use the help option at the main menu line for more "
    "detail.";
constexpr char kNoDerivativesText[] = "No derivatives are available for this compound.";
constexpr char kUnsuitableText[] = "This is an unsuitable derivative.";
constexpr char kGetResultFirstText[] = "Get the result before seeking help.";

// Marks every item that the result of `item` rules out; "#" rules out none.
void ApplyPrecludes(const UnknownWork& work, int item) {
  const BoundedText& precludes = work.unknown.Precludes[item];
  if (precludes == "#") return;
  const int count = ItemListCount(precludes.view());
  for (int k = 1; k <= count; ++k)
    work.progress.Precluded[ItemListNumber(precludes.view(), k)] = true;
}

bool APrerequisiteIsObtained(const UnknownWork& work, int item) {
  const std::string_view list = work.catalogue.Prerequisites[item].view();
  const int count = ItemListCount(list);
  for (int k = 1; k <= count; ++k) {
    if (work.progress.Obtained[ItemListNumber(list, k)]) return true;
  }
  return false;
}

}  // namespace

std::string AnswerTestRequest(const UnknownWork& work, int item) {
  UserProgress& progress = work.progress;
  std::string text;
  if (progress.Precluded[item]) {
    progress.PrecludedTried[item] = true;
    text = kPrecludedText;
  } else if (work.catalogue.HasPrerequisites[item] && !APrerequisiteIsObtained(work, item)) {
    progress.TooSpecificTried[item] = true;
    text = kTooSpecificText;
  } else {
    text = work.unknown.ResultText[item].str();
    progress.Obtained[item] = true;
    ApplyPrecludes(work, item);
  }
  return text;
}

std::string SpectrumHelpText(const UnknownWork& work, int item) {
  return ResultHelpAllowed(work) ? work.unknown.ResultHelp[item].str() : kHelpDisabledText;
}

void RecordSpectrumSeen(const UnknownWork& work, int item, bool help_shown) {
  work.progress.Obtained[item] = true;
  if (help_shown && ResultHelpAllowed(work)) work.progress.ResultHelpUsed[item] = true;
  ApplyPrecludes(work, item);
}

std::string AnswerDerivativeRequest(const UnknownWork& work, int item) {
  std::string text;
  const std::string_view derivatives = work.unknown.Derivatives.view();
  if (!EssentialTestsDone(work)) {
    work.progress.DerivativeTooEarly[DerivativeNumber(item)] = true;
    text = kTooEarlyText;
  } else if (ItemListCount(derivatives) == 0) {
    text = kNoDerivativesText;
  } else {
    int found = 0;  // the last place of the item in the list
    const int count = ItemListCount(derivatives);
    for (int k = 1; k <= count; ++k) {
      if (ItemListNumber(derivatives, k) == item) found = k;
    }
    if (found > 0) {
      work.progress.Obtained[item] = true;
      text = work.unknown.DerivativeResult[found].str();
    } else {
      work.progress.UnsuitableDerivative[DerivativeNumber(item)] = true;
      text = kUnsuitableText;
    }
  }
  return text;
}

std::string AnswerResultHelp(const UnknownWork& work, int item) {
  const UserProgress& progress = work.progress;
  const Catalogue& catalogue = work.catalogue;
  std::string text;
  if (item < kFirstDerivativeItem && progress.Precluded[item]) {
    text = catalogue.PrecludedHelp[item].str();
  } else if (catalogue.HasPrerequisites[item] && !progress.Obtained[item]) {
    text = catalogue.GeneralFirstHelp[item].str();
  } else if (!progress.Obtained[item]) {
    text = kGetResultFirstText;
  } else if (!ResultHelpAllowed(work)) {
    text = kHelpDisabledText;
  } else if (item < kFirstDerivativeItem) {
    text = work.unknown.ResultHelp[item].str();
    work.progress.ResultHelpUsed[item] = true;
  } else {
    text = "This derivative is formed since the unknown is a " + work.unknown.ClassText.str() + ".";
  }
  return text;
}

}  // namespace vantolis
