/*
 * Answers requests for tests, spectra, derivatives and help on results with a text to show, marks
 * to record, or both. The functions only read the work; progress changes when the caller applies
 * the marks. Later answers depend on those flags, so marks must be applied before the next request
 * is answered. Where several refusals would fit, the order of the checks decides which one the
 * student sees.
 */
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
void MarkPrecludes(const UnknownWork& work, int item, ProgressMarks& marks) {
  const BoundedText& precludes = work.unknown.Precludes[item];
  if (precludes == "#") return;
  // A list "0412" marks items 4 and 12.
  const int count = ItemListCount(precludes.view());
  for (int k = 1; k <= count; ++k)
    marks.push_back({ProgressFlag::kPrecluded, ItemListNumber(precludes.view(), k)});
}

// One obtained item of the list is enough; an empty list gives false.
bool APrerequisiteIsObtained(const UnknownWork& work, int item) {
  const std::string_view list = work.catalogue.Prerequisites[item].view();
  const int count = ItemListCount(list);
  for (int k = 1; k <= count; ++k) {
    if (work.progress.Obtained[ItemListNumber(list, k)]) return true;
  }
  return false;
}

// The last place of `item` in the unknown's list of derivatives, or 0.
int PlaceInDerivatives(const UnknownWork& work, int item) {
  const std::string_view derivatives = work.unknown.Derivatives.view();
  int found = 0;
  const int count = ItemListCount(derivatives);
  for (int k = 1; k <= count; ++k) {
    // The loop runs on after a match, so a repeated item takes its later place: in "656965", item
    // 65 gives 3.
    if (ItemListNumber(derivatives, k) == item) found = k;
  }
  return found;
}

}  // namespace

RuleOutcome AnswerTestRequest(const UnknownWork& work, int item) {
  RuleOutcome out;
  // Preclusion is checked first, so it also refuses a test whose result was obtained before it was
  // ruled out.
  if (work.progress.Precluded[item]) {
    out.marks.push_back({ProgressFlag::kPrecludedTried, item});
    out.text = kPrecludedText;
  } else if (work.catalogue.HasPrerequisites[item] && !APrerequisiteIsObtained(work, item)) {
    out.marks.push_back({ProgressFlag::kTooSpecificTried, item});
    out.text = kTooSpecificText;
  } else {
    out.text = work.unknown.ResultText[item].str();
    out.marks.push_back({ProgressFlag::kObtained, item});
    // The marks for excluded items travel with the result, so they take effect together with
    // kObtained.
    MarkPrecludes(work, item, out.marks);
  }
  return out;
}

std::string SpectrumHelpText(const UnknownWork& work, int item) {
  return ResultHelpAllowed(work) ? work.unknown.ResultHelp[item].str() : kHelpDisabledText;
}

ProgressMarks SpectrumSeenMarks(const UnknownWork& work, int item, bool help_shown) {
  ProgressMarks marks{{ProgressFlag::kObtained, item}};
  // When help is disabled, SpectrumHelpText gives only the refusal, so nothing is counted as help
  // used.
  if (help_shown && ResultHelpAllowed(work)) marks.push_back({ProgressFlag::kResultHelpUsed, item});
  MarkPrecludes(work, item, marks);
  return marks;
}

RuleOutcome AnswerDerivativeRequest(const UnknownWork& work, int item) {
  RuleOutcome out;
  if (!EssentialTestsDone(work)) {
    out.marks.push_back({ProgressFlag::kDerivativeTooEarly, DerivativeNumber(item)});
    out.text = kTooEarlyText;
  } else if (ItemListCount(work.unknown.Derivatives.view()) == 0) {
    // No mark is made: asking is not held against the student when the unknown lists no
    // derivatives.
    out.text = kNoDerivativesText;
  } else if (const int found = PlaceInDerivatives(work, item); found > 0) {
    // MarkPrecludes is not called, since the Precludes table covers items 1 to 60 and derivatives
    // start at 61.
    out.marks.push_back({ProgressFlag::kObtained, item});
    // Results are stored by place in the list, not by item number: with "6570", item 70 reads
    // DerivativeResult[2].
    out.text = work.unknown.DerivativeResult[found].str();
  } else {
    out.marks.push_back({ProgressFlag::kUnsuitableDerivative, DerivativeNumber(item)});
    out.text = kUnsuitableText;
  }
  return out;
}

// Explains a refusal first and the result itself last, so the first two branches can answer before
// any result exists.
RuleOutcome AnswerResultHelp(const UnknownWork& work, int item) {
  const UserProgress& progress = work.progress;
  const Catalogue& catalogue = work.catalogue;
  RuleOutcome out;
  // Precluded has no entries for derivatives, so they go on to the checks below.
  if (item < kFirstDerivativeItem && progress.Precluded[item]) {
    out.text = catalogue.PrecludedHelp[item].str();
  } else if (catalogue.HasPrerequisites[item] && !progress.Obtained[item]) {
    out.text = catalogue.GeneralFirstHelp[item].str();
  } else if (!progress.Obtained[item]) {
    out.text = kGetResultFirstText;
  } else if (!ResultHelpAllowed(work)) {
    out.text = kHelpDisabledText;
  } else if (item < kFirstDerivativeItem) {
    out.text = work.unknown.ResultHelp[item].str();
    out.marks.push_back({ProgressFlag::kResultHelpUsed, item});
  } else {
    // Nothing is marked here, because ResultHelpUsed is indexed by result items only.
    out.text =
        "This derivative is formed since the unknown is a " + work.unknown.ClassText.str() + ".";
  }
  return out;
}

}  // namespace vantolis
