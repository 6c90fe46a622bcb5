/*
 * Composes the answer to a request for help about the unknown: the messages in the order they are
 * shown, and the marks the request earns. AnswerUnknownHelp puts a request through its gates first
 * (kinds without help, the supervisor's level, the number of results obtained) and then lets one
 * helper fill the answer. The helpers for derivatives and the name can still refuse while
 * essential tests are missing, and such a refusal adds no mark. Lists of items become titles and
 * are laid out in cells by AppendList.
 */
#include "tutor/rules/unknown_help.h"

#include "common/bounded_text.h"
#include "tutor/rules/gating.h"

namespace vantolis {
namespace {

constexpr std::size_t kListTextCapacity = 255;
// A part goes out as soon as it passes 200 characters, so adding one cell of 39 reaches 239 at
// most and no cell is cut at the capacity of 255, as long as the heading itself is no longer than
// 200.
constexpr std::size_t kShowPartAfter = 200;

std::vector<std::string> TitlesOf(const UnknownWork& work, std::string_view list) {
  std::vector<std::string> titles;
  const int count = ItemListCount(list);
  for (int k = 1; k <= count; ++k) {
    titles.push_back(work.catalogue.ItemTitle[ItemListNumber(list, k)].str());
  }
  return titles;
}

std::string ClassSentence(const UnknownWork& work, std::string_view opening) {
  return std::string(opening) + work.unknown.ClassText.str() + ".";
}

void HelpWithEssentialTests(const UnknownWork& work, HelpAnswer& answer) {
  Messages& out = answer.messages;
  const UnknownData& unknown = work.unknown;
  // Kinds 1 and 2 share this help, and both leave the mark for 2.
  answer.marks.push_back({ProgressFlag::kUnknownHelpUsed, 2});
  AppendList(out, "Considered essential for this unknown are results for all of the following:- ",
             TitlesOf(work, unknown.EssentialAll.view()), ListDisplay::kOnePiece);
  // Without this check an empty list would still show its heading, since AppendList sends any text
  // that is left over.
  if (ItemListCount(unknown.EssentialOneOf.view()) > 0) {
    AppendList(out, "Also to be done for this compound is one of the following:-              ",
               TitlesOf(work, unknown.EssentialOneOf.view()), ListDisplay::kInParts);
  }
  if (unknown.Group == 3)
    out.emplace_back("Three of the main types of spectra may replace this requirement.");
}

// Both early answers return before the mark is added, so neither counts as help used. The
// unknown's class is revealed only after the essential tests are done and the unknown is known to
// have derivatives listed.
void HelpWithDerivatives(const UnknownWork& work, HelpAnswer& answer) {
  Messages& out = answer.messages;
  const UnknownData& unknown = work.unknown;
  if (!EssentialTestsDone(work)) {
    std::string text = "Essential tests ";
    if (unknown.Group == 3) text += "or several spectra ";
    text += "have to be completed before help with derivatives is given.";
    out.emplace_back(text);
    return;
  }
  if (ItemListCount(unknown.Derivatives.view()) == 0) {
    out.emplace_back("There are no derivatives considered essential for this unknown.");
    return;
  }
  answer.marks.push_back({ProgressFlag::kUnknownHelpUsed, 3});
  out.emplace_back(
      ClassSentence(work, "Details that have been obtained so far show that the unknown is a "));
  AppendList(out, "At least one of these has to be completed to identity the unknown properly:-  ",
             TitlesOf(work, unknown.Derivatives.view()), ListDisplay::kInParts);
  out.emplace_back("Looking at several spectra may be used to replace this requirement.");
}

// Answers in three stages: a refusal while essential tests are missing, the class alone while the
// derivative requirement is open, and the class with the possible compounds once it is met.
void HelpWithTheName(const UnknownWork& work, HelpAnswer& answer) {
  Messages& out = answer.messages;
  const UnknownData& unknown = work.unknown;
  if (!EssentialTestsDone(work)) {
    out.emplace_back("You must really want to guess. Sufficient facts have not yet been obtained.");
    return;
  }
  // Added before the derivative check, so being told only the class already counts as help with
  // the name.
  answer.marks.push_back({ProgressFlag::kUnknownHelpUsed, 4});
  if (!DerivativeRequirementMet(work)) {
    out.emplace_back(
        ClassSentence(work, "Results that have been obtained so far show that the unknown is a "));
    out.emplace_back("At least one derivative or several spectra are still needed.");
    return;
  }
  out.emplace_back(ClassSentence(work, "Results have shown that the unknown is a "));
  std::vector<std::string> possible;
  for (int k = 1; k <= unknown.PossibleCount; ++k) possible.push_back(unknown.Possible[k].str());
  AppendList(out, "The following compounds are possibilities:-                                   ",
             possible, ListDisplay::kInParts);
}

}  // namespace

std::string ListCell(std::string_view entry) {
  // Cutting to 38 first leaves the resize at least one blank to add, so neighbouring entries never
  // run together; an entry of 10 characters gets 29 blanks.
  std::string cell(entry.substr(0, kListCellWidth - 1));
  cell.resize(kListCellWidth, ' ');
  return cell;
}

void AppendList(Messages& out, std::string_view heading, const std::vector<std::string>& entries,
                ListDisplay display) {
  BoundedText text(kListTextCapacity, heading);
  for (const std::string& entry : entries) {
    text.Append(ListCell(entry));
    // After a heading of 78 characters three cells make 195, so the fourth, at 234, sends the
    // first message. Later parts carry no heading and go out at six cells, again 234.
    if (display == ListDisplay::kInParts && text.size() > kShowPartAfter) {
      out.emplace_back(text.view());
      text = "";
    }
  }
  // In parts, the last cell may just have sent everything, and the test for leftover text then
  // prevents an empty message box.
  if (display == ListDisplay::kOnePiece || !text.empty()) out.emplace_back(text.view());
}

bool TriedEnough(const UnknownWork& work, int kind) {
  int count = 0;
  for (const bool obtained : work.progress.Obtained) count += obtained ? 1 : 0;
  // Results needed grow with the kind: for group 2 they are 6 for kinds 1 and 2, 8 for kind 3 and
  // 10 for kind 4.
  const int weight = kind == 3 ? 2 : kind == 4 ? 3 : 1;
  return count >= 2 * (int{work.unknown.Group} + weight);
}

HelpAnswer AnswerUnknownHelp(const UnknownWork& work, int kind) {
  HelpAnswer answer;
  Messages& out = answer.messages;
  if (kind == 5 || kind == 6) {
    out.emplace_back("No help is available.");
    return answer;
  }
  // The level must be above the group, so level 3 allows help for groups 1 and 2 but refuses it
  // for group 3.
  if (int{work.settings.MenuHelpLevel} <= int{work.unknown.Group}) {
    out.emplace_back(kHelpDisabledText);
    return answer;
  }
  if (!TriedEnough(work, kind)) {
    out.emplace_back("Try a bit more yourself before seeking help.");
    return answer;
  }
  switch (kind) {
    case 1:
    case 2:
      HelpWithEssentialTests(work, answer);
      break;
    case 3:
      HelpWithDerivatives(work, answer);
      break;
    case 4:
      HelpWithTheName(work, answer);
      break;
    default:
      out.emplace_back("No help is available.");
      break;
  }
  return answer;
}

}  // namespace vantolis
