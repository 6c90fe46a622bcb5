// The choices of the flow between unknowns, taken on records set in memory:
// what follows a correct name, the advanced unknowns given to a student who
// asks for more, and a fresh record's three unknowns, with the random
// numbers each asks for and the order in which it uses them.
#include "tutor/rules/unknown_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session_fixture.h"

namespace vantolis::session_test {
namespace {

// A student's record that has completed these unknowns.
UserProgress HavingCompleted(const char* completed) {
  // Unknown lists are two-digit pairs run together, so "01026030" stands for unknowns 1, 2, 60 and
  // 30.
  UserProgress progress;
  progress.CompletedUnknowns = completed;
  return progress;
}

// A random source that answers these draws in turn.
QueuedRandom Drawing(const std::vector<int>& draws) {
  // When more numbers are asked for than were queued, the source answers 0, so a surplus draw does
  // not fail by itself; the recorded ranges show it.
  QueuedRandom random;
  random.draws = draws;
  return random;
}

// The first pair of the assigned list goes to the end of the completed list. The next step depends
// on what is left: with "3061" still assigned the next unknown is announced, with nothing left
// more are offered.
TEST(UnknownFlow, FinishingAnUnknownMovesItsPairAndSaysWhatFollows) {
  struct Case {
    const char* assigned;
    const char* completed;
    const char* assigned_after;
    const char* completed_after;
    NextStep next;
  };
  // The rows form one student's run through three unknowns: the lists after each row are the lists
  // before the next one.
  const Case cases[] = {
      {"053061", "", "3061", "05", NextStep::kAnnounceNext},
      {"3061", "05", "61", "0530", NextStep::kAnnounceNext},
      {"61", "0530", "", "053061", NextStep::kOfferMore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assigned);
    UserProgress progress = HavingCompleted(c.completed);
    progress.AssignedUnknowns = c.assigned;
    // The step is decided here, but the lists are compared only after ApplyFinishedUnknown has
    // written the move into the record.
    const FinishedUnknown finished = FinishCurrentUnknown(progress);
    EXPECT_EQ(finished.next, c.next);
    ApplyFinishedUnknown(progress, finished);
    EXPECT_EQ(progress.AssignedUnknowns.str(), c.assigned_after);
    EXPECT_EQ(progress.CompletedUnknowns.str(), c.completed_after);
  }
}

// The candidates run from 60 to Group3LastUnknown, at most 99, less the completed ones. Up to
// three are taken as they stand; from more, three are drawn as indexes into a shrinking list. With
// last 70 there are eleven: index 0 takes 60, index 5 of the remaining ten takes 66, index 2 of
// the remaining nine takes 63, giving "606663".
TEST(UnknownFlow, MoreUnknownsAreTheAdvancedOnesNotCompletedDrawnWhenMoreThanThree) {
  struct Case {
    const char* name;
    int group3_last;
    const char* completed;
    std::vector<int> draws;
    const char* assigned;
    std::vector<int> ranges;  // the n of each draw asked for
  };
  const Case cases[] = {
      {"no advanced unknowns at all", 59, "", {}, "", {}},
      {"every advanced unknown completed", 62, "0560616230", {}, "", {}},
      {"three left: all, in order, no draw", 63, "61", {}, "606263", {}},
      {"two left", 62, "6205", {}, "6061", {}},
      {"eleven: three drawn, each removed", 70, "", {0, 5, 2}, "606663", {11, 10, 9}},
      {"a completed one is never drawn", 64, "62", {1, 1, 0}, "616360", {4, 3, 2}},
      {"draws out of range are kept in it", 63, "", {99, -3, 0}, "636061", {4, 3, 2}},
      {"the list ends at 99", 120, "", {0, 0, 0}, "606162", {40, 39, 38}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    // The setting is an eight-bit field, so a row's last unknown may not exceed 127; 120 still
    // fits.
    settings.Group3LastUnknown = static_cast<std::int8_t>(c.group3_last);
    QueuedRandom random = Drawing(c.draws);
    const MoreUnknowns more = ChooseMoreUnknowns(settings, HavingCompleted(c.completed), random);
    EXPECT_EQ(more.assigned, c.assigned);
    // Having no advanced unknowns at all also reads as all finished.
    EXPECT_EQ(more.AllAdvancedFinished(), std::string(c.assigned).empty());
    EXPECT_EQ(random.ranges, c.ranges);
  }
}

// Group 1 starts at 1, group 2 at 30 and group 3 at 60, each ending at its setting. With 10, 40
// and 65 the ranges are 10, 11 and 6, and the draws 1, 10 and 1 give 02, 40 and 61. An empty group
// is found before the first draw, so no number is asked for even when group 1 still has unknowns
// to give.
TEST(UnknownFlow, AFreshRecordDrawsOneOfEachGroupOrNamesAGroupWithNoneLeft) {
  struct Case {
    const char* name;
    int last[3];  // Group1LastUnknown, Group2LastUnknown, Group3LastUnknown
    const char* completed;
    std::vector<int> draws;
    const char* assigned;
    // 0 when every group gave an unknown.
    int empty_group;
    std::vector<int> ranges;
  };
  const Case cases[] = {
      {"one of each group, in group order", {10, 40, 65}, "", {1, 10, 1}, "024061", 0, {10, 11, 6}},
      {"groups 1 and 2 avoid the completed, 3 does not",
       {3, 31, 60},
       "01026030",
       {0, 0, 0},
       "033160",
       0,
       {1, 1, 1}},
      {"draws out of range are kept in it", {5, 33, 62}, "", {7, -1, 3}, "053062", 0, {5, 4, 3}},
      {"group 2 has none left: nothing is drawn", {9, 31, 70}, "3031", {}, "", 2, {}},
      {"group 3 has none at all", {9, 40, 59}, "", {}, "", 3, {}},
      {"the first empty group is named", {2, 31, 59}, "01023031", {}, "", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    settings.Group1LastUnknown = static_cast<std::int16_t>(c.last[0]);
    settings.Group2LastUnknown = static_cast<std::int8_t>(c.last[1]);
    settings.Group3LastUnknown = static_cast<std::int8_t>(c.last[2]);
    QueuedRandom random = Drawing(c.draws);
    const FreshUnknowns fresh = ChooseFreshUnknowns(settings, HavingCompleted(c.completed), random);
    EXPECT_EQ(fresh.assigned, c.assigned);
    EXPECT_EQ(fresh.empty_group, c.empty_group);
    EXPECT_EQ(random.ranges, c.ranges);
  }
}

TEST(UnknownFlow, UnknownListsHoldTwoDigitPairs) {
  EXPECT_EQ(TwoDigitUnknown(5), "05");
  EXPECT_EQ(TwoDigitUnknown(61), "61");
  EXPECT_TRUE(ListHoldsUnknown("0561", 61));
  EXPECT_TRUE(ListHoldsUnknown("0561", 5));
  EXPECT_FALSE(ListHoldsUnknown("0561", 56));  // across two pairs
  EXPECT_FALSE(ListHoldsUnknown("056", 6));    // a last half pair
  EXPECT_FALSE(ListHoldsUnknown("", 0));
}

}  // namespace
}  // namespace vantolis::session_test
