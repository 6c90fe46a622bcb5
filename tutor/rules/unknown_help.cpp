#include "tutor/rules/unknown_help.h"

#include "common/bounded_text.h"
#include "tutor/rules/gating.h"
#include "tutor/screen/primitives.h"
#include "tutor/tutor.h"

namespace vantolis {
namespace {

constexpr std::size_t kListTextCapacity = 255;
constexpr std::size_t kShowPartAfter = 200;

std::vector<std::string> TitlesOf(const Tutor& tutor, std::string_view list) {
  std::vector<std::string> titles;
  const int count = ItemListCount(list);
  for (int k = 1; k <= count; ++k) {
    titles.push_back(tutor.catalogue.ItemTitle[ItemListNumber(list, k)].str());
  }
  return titles;
}

std::string ClassSentence(const Tutor& tutor, std::string_view opening) {
  return std::string(opening) + tutor.unknown.ClassText.str() + ".";
}

void HelpWithEssentialTests(Tutor& tutor) {
  const UnknownData& unknown = tutor.unknown;
  tutor.progress.UnknownHelpUsed[2] = true;
  ShowList(tutor, "Considered essential for this unknown are results for all of the following:- ",
           TitlesOf(tutor, unknown.EssentialAll.view()), ListDisplay::kOnePiece);
  if (ItemListCount(unknown.EssentialOneOf.view()) > 0) {
    ShowList(tutor, "Also to be done for this compound is one of the following:-              ",
             TitlesOf(tutor, unknown.EssentialOneOf.view()), ListDisplay::kInParts);
  }
  if (unknown.Group == 3)
    MessageBox(tutor, "Three of the main types of spectra may replace this requirement.");
}

void HelpWithDerivatives(Tutor& tutor) {
  const UnknownData& unknown = tutor.unknown;
  if (!EssentialTestsDone(tutor)) {
    std::string text = "Essential tests ";
    if (unknown.Group == 3) text += "or several spectra ";
    text += "have to be completed before help with derivatives is given.";
    MessageBox(tutor, text);
    return;
  }
  if (ItemListCount(unknown.Derivatives.view()) == 0) {
    MessageBox(tutor, "There are no derivatives considered essential for this unknown.");
    return;
  }
  tutor.progress.UnknownHelpUsed[3] = true;
  MessageBox(
      tutor,
      ClassSentence(tutor, "Details that have been obtained so far show that the unknown is a "));
  ShowList(tutor, "At least one of these has to be completed to identity the unknown properly:-  ",
           TitlesOf(tutor, unknown.Derivatives.view()), ListDisplay::kInParts);
  MessageBox(tutor, "Looking at several spectra may be used to replace this requirement.");
}

void HelpWithTheName(Tutor& tutor) {
  const UnknownData& unknown = tutor.unknown;
  if (!EssentialTestsDone(tutor)) {
    MessageBox(tutor,
               "You must really want to guess. Sufficient facts have not yet been obtained.");
    return;
  }
  tutor.progress.UnknownHelpUsed[4] = true;
  if (!DerivativeRequirementMet(tutor)) {
    MessageBox(
        tutor,
        ClassSentence(tutor, "Results that have been obtained so far show that the unknown is a "));
    MessageBox(tutor, "At least one derivative or several spectra are still needed.");
    return;
  }
  MessageBox(tutor, ClassSentence(tutor, "Results have shown that the unknown is a "));
  std::vector<std::string> possible;
  for (int k = 1; k <= unknown.PossibleCount; ++k) possible.push_back(unknown.Possible[k].str());
  ShowList(tutor, "The following compounds are possibilities:-                                   ",
           possible, ListDisplay::kInParts);
}

}  // namespace

std::string ListCell(std::string_view entry) {
  std::string cell(entry.substr(0, kListCellWidth - 1));
  cell.resize(kListCellWidth, ' ');
  return cell;
}

void ShowList(Tutor& tutor, std::string_view heading, const std::vector<std::string>& entries,
              ListDisplay display) {
  BoundedText text(kListTextCapacity, heading);
  for (const std::string& entry : entries) {
    text.Append(ListCell(entry));
    if (display == ListDisplay::kInParts && text.size() > kShowPartAfter) {
      MessageBox(tutor, text.view());
      text = "";
    }
  }
  if (display == ListDisplay::kOnePiece || !text.empty()) MessageBox(tutor, text.view());
}

bool TriedEnough(const Tutor& tutor, int kind) {
  int count = 0;
  for (const bool obtained : tutor.progress.Obtained) count += obtained ? 1 : 0;
  const int weight = kind == 3 ? 2 : kind == 4 ? 3 : 1;
  return count >= 2 * (int{tutor.unknown.Group} + weight);
}

void HelpAboutUnknown(Tutor& tutor, int kind) {
  if (kind == 5 || kind == 6) {
    MessageBox(tutor, "No help is available.");
    return;
  }
  if (int{tutor.settings.MenuHelpLevel} <= int{tutor.unknown.Group}) {
    MessageBox(tutor, kHelpDisabledText);
    return;
  }
  if (!TriedEnough(tutor, kind)) {
    MessageBox(tutor, "Try a bit more yourself before seeking help.");
    return;
  }
  switch (kind) {
    case 1:
    case 2:
      HelpWithEssentialTests(tutor);
      break;
    case 3:
      HelpWithDerivatives(tutor);
      break;
    case 4:
      HelpWithTheName(tutor);
      break;
    default:
      MessageBox(tutor, "No help is available.");
      break;
  }
}

}  // namespace vantolis
