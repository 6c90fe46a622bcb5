#include "tutor/rules/result_requests.h"

#include <string>

#include "tutor/rules/gating.h"
#include "tutor/rules/spectrum_view.h"
#include "tutor/screen/menu_line.h"
#include "tutor/screen/primitives.h"
#include "tutor/startup/student_flow.h"
#include "tutor/tutor.h"

namespace vantolis {
namespace {

constexpr int kFirstDerivativeItem = 61;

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
void ApplyPrecludes(Tutor& tutor, int item) {
  const BoundedText& precludes = tutor.unknown.Precludes[item];
  if (precludes == "#") return;
  const int count = ItemListCount(precludes.view());
  for (int k = 1; k <= count; ++k)
    tutor.progress.Precluded[ItemListNumber(precludes.view(), k)] = true;
}

bool APrerequisiteIsObtained(const Tutor& tutor, int item) {
  const std::string_view list = tutor.catalogue.Prerequisites[item].view();
  const int count = ItemListCount(list);
  for (int k = 1; k <= count; ++k) {
    if (tutor.progress.Obtained[ItemListNumber(list, k)]) return true;
  }
  return false;
}

}  // namespace

void RequestTest(Tutor& tutor, int item) {
  UserProgress& progress = tutor.progress;
  std::string text;
  if (progress.Precluded[item]) {
    progress.PrecludedTried[item] = true;
    text = kPrecludedText;
  } else if (tutor.catalogue.HasPrerequisites[item] && !APrerequisiteIsObtained(tutor, item)) {
    progress.TooSpecificTried[item] = true;
    text = kTooSpecificText;
  } else {
    text = tutor.unknown.ResultText[item].str();
    progress.Obtained[item] = true;
    ApplyPrecludes(tutor, item);
  }
  MessageBox(tutor, text);
}

void RequestSpectrum(Tutor& tutor, int item) {
  const std::string help =
      ResultHelpAllowed(tutor) ? tutor.unknown.ResultHelp[item].str() : kHelpDisabledText;
  bool help_shown = false;
  ShowSpectrum(tutor, item, help, help_shown);
  tutor.progress.Obtained[item] = true;
  if (help_shown && ResultHelpAllowed(tutor)) tutor.progress.ResultHelpUsed[item] = true;
  ApplyPrecludes(tutor, item);
  // The text screen was lost to the picture: build it again.
  ShowUnknownStatus(tutor);
  DrawMenuLine(tutor);
  HideCursor(tutor);
  if (tutor.run.MousePresent) tutor.mouse.ShowMousePointer();
}

void RequestDerivative(Tutor& tutor, int item) {
  std::string text;
  const std::string_view derivatives = tutor.unknown.Derivatives.view();
  if (!EssentialTestsDone(tutor)) {
    tutor.progress.DerivativeTooEarly[item - 60] = true;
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
      tutor.progress.Obtained[item] = true;
      text = tutor.unknown.DerivativeResult[found].str();
    } else {
      tutor.progress.UnsuitableDerivative[item - 60] = true;
      text = kUnsuitableText;
    }
  }
  MessageBox(tutor, text);
}

void HelpAboutResult(Tutor& tutor, int item) {
  const UserProgress& progress = tutor.progress;
  const Catalogue& catalogue = tutor.catalogue;
  std::string text;
  if (item < kFirstDerivativeItem && progress.Precluded[item]) {
    text = catalogue.PrecludedHelp[item].str();
  } else if (catalogue.HasPrerequisites[item] && !progress.Obtained[item]) {
    text = catalogue.GeneralFirstHelp[item].str();
  } else if (!progress.Obtained[item]) {
    text = kGetResultFirstText;
  } else if (!ResultHelpAllowed(tutor)) {
    text = kHelpDisabledText;
  } else if (item < kFirstDerivativeItem) {
    text = tutor.unknown.ResultHelp[item].str();
    tutor.progress.ResultHelpUsed[item] = true;
  } else {
    text =
        "This derivative is formed since the unknown is a " + tutor.unknown.ClassText.str() + ".";
  }
  MessageBox(tutor, text);
}

}  // namespace vantolis
