// The rules read the progress and answer the flags to set; the session
// applies them. For a table of requests on records set in memory, the marks
// each rule answers, applied, give the progress the request leaves.
#include "tutor/rules/progress_marks.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <type_traits>

#include "common/item_numbers.h"
#include "tutor/rules/menu_help.h"
#include "tutor/rules/result_requests.h"
#include "tutor/rules/student_commands.h"
#include "tutor/rules/unknown_help.h"
#include "tutor/rules/unknown_work.h"

namespace vantolis {

// A mark as the failures show it: the table's number in ProgressFlag, then the index.
void PrintTo(const ProgressMark& mark, std::ostream* os) {
  *os << "{flag " << static_cast<int>(mark.flag) << ", " << mark.index << "}";
}

namespace {

// The rules cannot change the progress: they see it const.
static_assert(std::is_same_v<decltype(UnknownWork::progress), const UserProgress&>);

using F = ProgressFlag;

// Every flag set in the progress, table by table in ProgressFlag's order.
ProgressMarks SetFlags(const UserProgress& p) {
  // Pairs each flag with a pointer to its table, so no table is copied. The braces make an
  // initializer_list, whose elements must share one type, so only tables of the same array type
  // can stand together; the others get a list or loop of their own below.
  const auto tables = {
      std::pair{F::kObtained, &p.Obtained},
      std::pair{F::kItemHelpUsed, &p.ItemHelpUsed},
  };
  ProgressMarks set;
  for (const auto& [flag, table] : tables) {
    // The scan starts at 0 although items are numbered from 1, so a mark that landed in slot 0
    // shows up as well.
    for (int i = 0; i <= kLastItem; ++i) {
      if ((*table)[i]) set.push_back({flag, i});
    }
  }
  const auto small = {
      std::pair{F::kPrecluded, &p.Precluded},
      std::pair{F::kPrecludedTried, &p.PrecludedTried},
      std::pair{F::kTooSpecificTried, &p.TooSpecificTried},
      std::pair{F::kResultHelpUsed, &p.ResultHelpUsed},
  };
  for (const auto& [flag, table] : small) {
    for (int i = 0; i <= kLastResultItem; ++i) {
      if ((*table)[i]) set.push_back({flag, i});
    }
  }
  // Reads every slot from 0 to 6, including 5, which ApplyMarks refuses for this table.
  for (int i = 0; i <= 6; ++i) {
    if (p.UnknownHelpUsed[i]) set.push_back({F::kUnknownHelpUsed, i});
  }
  for (int i = 0; i <= 6; ++i) {
    if (p.MenuHelpUsed[i]) set.push_back({F::kMenuHelpUsed, i});
  }
  // The index in the two derivative tables is the derivative's number, not its item number.
  for (int i = 0; i <= kDerivativeCount; ++i) {
    if (p.DerivativeTooEarly[i]) set.push_back({F::kDerivativeTooEarly, i});
  }
  for (int i = 0; i <= kDerivativeCount; ++i) {
    if (p.UnsuitableDerivative[i]) set.push_back({F::kUnsuitableDerivative, i});
  }
  return set;
}

// One unknown and its rules, shared by every row of the table below. The progress is not kept here
// because each row builds its own.
class ProgressMarksTest : public ::testing::Test {
 protected:
  ProgressMarksTest() {
    settings.TestsBeforeDerivatives = true;
    settings.DerivativesBeforeName = true;
    settings.ResultHelpLevel = 4;
    settings.MenuHelpLevel = 4;
    unknown.Group = 1;
    // An entry of "#" precludes nothing: item 12, once obtained, leaves only its own kObtained
    // flag.
    for (int i = 1; i <= kLastResultItem; ++i) unknown.Precludes[i] = "#";
    // Item numbers are packed two digits each, so "2122" means items 21 and 22, the two flags the
    // row for item 20 expects.
    unknown.Precludes[20] = "2122";
    unknown.Precludes[2] = "30";
    // Items 9 and 10 must both be obtained before a derivative is judged. Without them item 61 is
    // answered as too early; with them item 80 is answered as unsuitable.
    unknown.EssentialAll = "0910";
    unknown.EssentialOneOf = "";
    // Items 61 and 75 are the suitable derivatives, so 75 is obtained and 80 is refused.
    unknown.Derivatives = "6175";
    catalogue.HasPrerequisites[12] = true;
    // One of the two is enough: with item 5 alone test 12 gives its result, with neither it is too
    // specific.
    catalogue.Prerequisites[12] = "0405";
  }

  Settings settings;
  Catalogue catalogue;
  UnknownData unknown;
};

TEST_F(ProgressMarksTest, AppliedMarksGiveTheProgressEachRequestLeaves) {
  struct Case {
    const char* name;
    ProgressMarks before;  // the progress the request meets
    std::function<ProgressMarks(const UnknownWork&)> request;
    // Holds the flags of `before` too, in the order SetFlags lists them, since the two lists are
    // compared element by element. A flag lost or added by the request fails the row.
    ProgressMarks after;  // every flag set once the marks are applied
  };
  // Captures the item by value because the inner function is called long after this one has
  // returned.
  const auto test = [](int item) {
    return [item](const UnknownWork& w) { return AnswerTestRequest(w, item).marks; };
  };
  const auto derivative = [](int item) {
    return [item](const UnknownWork& w) { return AnswerDerivativeRequest(w, item).marks; };
  };
  // The derivative tables are indexed by these numbers, while kObtained keeps the item number
  // itself, as with 75.
  const int d61 = DerivativeNumber(61);
  const int d80 = DerivativeNumber(80);
  // A refused request still leaves its trace, such as kPrecludedTried, but never kObtained. Help
  // on a result not obtained leaves none. The index of a mark may differ from the argument: help
  // request 1 marks slot 2.
  const Case cases[] = {
      {"a result and what it precludes",
       {},
       test(20),
       {{F::kObtained, 20}, {F::kPrecluded, 21}, {F::kPrecluded, 22}}},
      {"a precluded test",
       {{F::kPrecluded, 21}},
       test(21),
       {{F::kPrecluded, 21}, {F::kPrecludedTried, 21}}},
      {"a test too specific", {}, test(12), {{F::kTooSpecificTried, 12}}},
      {"a test after its prerequisite",
       {{F::kObtained, 5}},
       test(12),
       {{F::kObtained, 5}, {F::kObtained, 12}}},
      {"a derivative too early", {}, derivative(61), {{F::kDerivativeTooEarly, d61}}},
      {"an unsuitable derivative",
       {{F::kObtained, 9}, {F::kObtained, 10}},
       derivative(80),
       {{F::kObtained, 9}, {F::kObtained, 10}, {F::kUnsuitableDerivative, d80}}},
      {"a suitable derivative",
       {{F::kObtained, 9}, {F::kObtained, 10}},
       derivative(75),
       {{F::kObtained, 9}, {F::kObtained, 10}, {F::kObtained, 75}}},
      {"help about a result",
       {{F::kObtained, 9}},
       [](const UnknownWork& w) { return AnswerResultHelp(w, 9).marks; },
       {{F::kObtained, 9}, {F::kResultHelpUsed, 9}}},
      {"help about a result not obtained",
       {},
       [](const UnknownWork& w) { return AnswerResultHelp(w, 9).marks; },
       {}},
      {"a spectrum with its help",
       {},
       [](const UnknownWork& w) { return SpectrumSeenMarks(w, 2, true); },
       {{F::kObtained, 2}, {F::kPrecluded, 30}, {F::kResultHelpUsed, 2}}},
      {"a spectrum without its help",
       {},
       [](const UnknownWork& w) { return SpectrumSeenMarks(w, 2, false); },
       {{F::kObtained, 2}, {F::kPrecluded, 30}}},
      {"help about the unknown's essential tests",
       {{F::kObtained, 20}, {F::kObtained, 21}, {F::kObtained, 22}, {F::kObtained, 23}},
       [](const UnknownWork& w) { return AnswerUnknownHelp(w, 1).marks; },
       {{F::kObtained, 20},
        {F::kObtained, 21},
        {F::kObtained, 22},
        {F::kObtained, 23},
        {F::kUnknownHelpUsed, 2}}},
      {"F1 on main-menu item 5",
       {},
       [](const UnknownWork&) { return MainMenuHelpSeenMarks(5); },
       {{F::kMenuHelpUsed, 5}}},
      {"F1 on data item 12",
       {},
       [](const UnknownWork&) { return ItemHelpSeenMarks(12); },
       {{F::kItemHelpUsed, 12}}},
      {"an explained review line",
       {{F::kObtained, 9}},
       [](const UnknownWork& w) { return ReviewExplanation(w, 9).marks; },
       {{F::kObtained, 9}, {F::kResultHelpUsed, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserProgress progress;
    ApplyMarks(progress, c.before);
    const ProgressMarks marks = c.request({settings, catalogue, unknown, progress});
    // The const reference stops a rule from writing through it; this check confirms the record is
    // still as it was before the marks are applied. It also fails if ApplyMarks dropped a mark of
    // `before`.
    EXPECT_EQ(SetFlags(progress), c.before) << "the rule changed the progress";
    ApplyMarks(progress, marks);
    EXPECT_EQ(SetFlags(progress), c.after);
  }
}

// Tries one index past the end of two tables, and for two others a slot that exists but takes no
// mark: 0 for menu help, 5 for help about the unknown. SetFlags reads those two slots, so a mark
// accepted there would be seen.
TEST(ProgressMarks, AMarkOutsideItsTableChangesNothing) {
  UserProgress progress;
  ApplyMarks(progress, {{F::kPrecluded, kLastResultItem + 1},
                        {F::kMenuHelpUsed, 0},
                        {F::kUnknownHelpUsed, 5},
                        {F::kDerivativeTooEarly, kDerivativeCount + 1}});
  EXPECT_TRUE(SetFlags(progress).empty());
}

}  // namespace
}  // namespace vantolis
