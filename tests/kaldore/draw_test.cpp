/*
 * Tests the drawing of unknowns for a class by its properties rather than by fixed results. Class
 * builds an input, DrawUnknowns turns it into one list per seat, and ExpectFairDraw checks those
 * lists for size, repeats, shared neighbours and balance. Small inputs made by hand then pin cases
 * whose outcome is forced, such as earlier uses, settled seats and a group too small for its
 * class. The random source has a test of its own at the end.
 */
#include "kaldore/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace kaldore {
namespace {

// Both ends are included: Range(1, 4) gives 1, 2, 3, 4.
std::vector<int> Range(int from, int to) {
  std::vector<int> v(static_cast<std::size_t>(to - from + 1));
  std::iota(v.begin(), v.end(), from);
  return v;
}

DrawInput Class(int students, std::uint64_t seed, std::vector<GroupPool> groups) {
  DrawInput input;
  input.groups = std::move(groups);
  input.seats.assign(static_cast<std::size_t>(students), Seat{});
  input.seed = seed;
  return input;
}

// Checks the two promises of a draw: neighbours share nothing, and within
// each group the uses differ by at most one.
void ExpectFairDraw(const DrawInput& input, const std::vector<std::vector<int>>& drawn) {
  // Counting starts from the earlier uses, so the balance checked at the end covers old and new
  // uses together.
  std::map<int, int> uses = input.uses;
  for (std::size_t s = 0; s < drawn.size(); ++s) {
    SCOPED_TRACE("seat " + std::to_string(s));
    std::size_t expected = 0;
    for (const GroupPool& g : input.groups) expected += static_cast<std::size_t>(g.per_student);
    // A settled seat may hold any number of unknowns; the full count is required only where the
    // draw filled the seat.
    if (input.seats[s].draw) {
      EXPECT_EQ(drawn[s].size(), expected);
    }
    // The set drops repeats, so equal sizes mean that no unknown was given twice to one student.
    EXPECT_EQ(std::set<int>(drawn[s].begin(), drawn[s].end()).size(), drawn[s].size());
    if (s > 0) {
      for (const int u : drawn[s]) {
        EXPECT_EQ(std::count(drawn[s - 1].begin(), drawn[s - 1].end(), u), 0) << "unknown " << u;
      }
    }
    // Settled seats add nothing here. Their unknowns count only as far as input.uses already holds
    // them.
    if (input.seats[s].draw) {
      for (const int u : drawn[s]) ++uses[u];
    }
  }
  for (const GroupPool& g : input.groups) {
    int low = INT32_MAX;
    int high = 0;
    for (const int u : g.unknowns) {
      // uses[u] is 0 for an unknown never drawn, so one left out while another of its group went
      // out twice gives 2 - 0 and fails.
      low = std::min(low, uses[u]);
      high = std::max(high, uses[u]);
    }
    EXPECT_LE(high - low, 1) << "group of " << g.unknowns.front() << "..";
  }
}

TEST(Draw, AClassOfThirtyIsFairAndRepeatable) {
  struct Case {
    std::vector<GroupPool> groups;
    std::uint64_t seed;
  };
  const std::vector<Case> cases = {
      {{{Range(1, 29), 1}, {Range(30, 59), 1}, {Range(60, 99), 1}}, 1},
      {{{Range(1, 4), 1}, {Range(30, 33), 1}, {Range(60, 63), 1}}, 2},  // the shipped course
      {{{Range(1, 7), 2}, {Range(30, 35), 3}, {Range(60, 61), 1}}, 3},  // groups just large enough
      {{{Range(1, 29), 0}, {Range(30, 59), 2}, {Range(60, 99), 0}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    const DrawInput input = Class(30, c.seed, c.groups);
    const auto drawn = DrawUnknowns(input);
    ASSERT_EQ(drawn.size(), 30U);
    ExpectFairDraw(input, drawn);
    EXPECT_EQ(DrawUnknowns(input), drawn);  // the seed repeats the draw
  }
}

TEST(Draw, AnotherSeedDrawsOtherwise) {
  const std::vector<GroupPool> groups = {{Range(1, 29), 1}, {Range(30, 59), 1}};
  EXPECT_NE(DrawUnknowns(Class(30, 11, groups)), DrawUnknowns(Class(30, 12, groups)));
}

TEST(Draw, EarlierUsesAreEvenedOut) {
  DrawInput input = Class(3, 5, {{Range(1, 4), 1}});
  input.uses = {{1, 2}, {2, 2}, {3, 1}, {4, 1}};
  const auto drawn = DrawUnknowns(input);
  // The two least used go first; then all are level and the third student
  // may have any but the neighbour's.
  EXPECT_EQ(std::set<int>({drawn[0][0], drawn[1][0]}), std::set<int>({3, 4}));
  EXPECT_NE(drawn[2][0], drawn[1][0]);
}

// Seat 1 has unknown 1 on its left and 2 on its right, so 3 is the one choice left in the group.
TEST(Draw, SettledNeighboursOnBothSidesAreAvoided) {
  DrawInput input = Class(3, 9, {{Range(1, 3), 1}});
  input.seats[0] = {false, {1}};
  input.seats[2] = {false, {2}};
  const auto drawn = DrawUnknowns(input);
  EXPECT_EQ(drawn[0], std::vector<int>{1});  // settled seats keep what they hold
  EXPECT_EQ(drawn[1], std::vector<int>{3});
  EXPECT_EQ(drawn[2], std::vector<int>{2});
}

// With one unknown in the group neighbours cannot differ, so the count per student wins over the
// rule about neighbours.
TEST(Draw, AGroupTooSmallStillGivesEveryStudentTheirCount) {
  const auto drawn = DrawUnknowns(Class(4, 1, {{{60}, 1}}));
  for (const auto& d : drawn) EXPECT_EQ(d, std::vector<int>{60});
}

TEST(SeededRandom, BelowStaysInRangeAndIsSpread) {
  SeededRandom random(42);
  std::vector<int> counts(6, 0);
  for (int i = 0; i < 6000; ++i) ++counts[random.Below(6)];
  // 6000 numbers over six values average 1000 each. The seed is fixed, so the tolerance of 150
  // cannot fail by chance from run to run.
  for (const int c : counts) EXPECT_NEAR(c, 1000, 150);
}

}  // namespace
}  // namespace kaldore
