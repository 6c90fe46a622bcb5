// The fixed menus and item numbers the tutor and the data compiler share.

#include "common/menu_tables.h"

#include <gtest/gtest.h>

#include <set>

#include "common/item_numbers.h"
#include "common/unknown_numbers.h"

namespace vantolis {
namespace {

// No box offers an entry twice, and a box ends where its list does.
void ExpectDistinct(std::span<const std::uint8_t> entries) {
  const std::set<int> distinct(entries.begin(), entries.end());
  EXPECT_EQ(distinct.size(), entries.size());
  EXPECT_EQ(distinct.count(0), 0U);
}

TEST(MenuTables, EveryBoxHoldsDistinctNumbersOfItsKind) {
  for (const int group : {1, 2, 3}) {
    SCOPED_TRACE(group);
    ExpectDistinct(menu_tables::DataItems(group));
    for (const int item : menu_tables::DataItems(group)) EXPECT_TRUE(IsResultItem(item)) << item;
  }
  ExpectDistinct(menu_tables::ClassOrder());
  EXPECT_EQ(menu_tables::ClassOrder().size(), std::size_t{menu_tables::kClasses});
  for (int c = 1; c <= menu_tables::kClasses; ++c) {
    SCOPED_TRACE(c);
    ExpectDistinct(menu_tables::TestsOfClass(c));
    ExpectDistinct(menu_tables::DerivativesOfClass(c));
    EXPECT_FALSE(menu_tables::TestsOfClass(c).empty());
    for (const int item : menu_tables::TestsOfClass(c)) EXPECT_TRUE(IsResultItem(item)) << item;
    // Derivative boxes may offer a test (items 10 and 14), never a spectrum.
    for (const int item : menu_tables::DerivativesOfClass(c)) {
      EXPECT_TRUE(IsDerivativeItem(item) || (IsResultItem(item) && !IsSpectrumItem(item))) << item;
    }
  }
}

TEST(MenuTables, ClassNumbersOutsideTheTablesOfferNothing) {
  for (const int c : {-1, 0, menu_tables::kClasses + 1, 255}) {
    SCOPED_TRACE(c);
    EXPECT_TRUE(menu_tables::TestsOfClass(c).empty());
    EXPECT_TRUE(menu_tables::DerivativesOfClass(c).empty());
  }
}

TEST(MenuTables, OnlyGroupThreeIsOfferedTheMassAndCarbonSpectra) {
  const auto offers = [](int group, int item) {
    const auto items = menu_tables::DataItems(group);
    return std::find(items.begin(), items.end(), item) != items.end();
  };
  for (const int group : {1, 2}) {
    EXPECT_FALSE(offers(group, kMassItem));
    EXPECT_FALSE(offers(group, kCarbonItem));
    EXPECT_TRUE(offers(group, kProtonItem));
    EXPECT_TRUE(offers(group, kInfraredItem));
  }
  EXPECT_TRUE(offers(3, kMassItem));
  EXPECT_TRUE(offers(3, kCarbonItem));
}

TEST(ItemNumbers, DerivativeNumbersRunFromOne) {
  EXPECT_EQ(DerivativeNumber(kFirstDerivativeItem), 1);
  EXPECT_EQ(DerivativeNumber(kLastItem), kDerivativeCount);
  EXPECT_EQ(kDerivativeCount, 39);
}

// The group decides the data box, so its edges matter; numbers outside 1..99
// (a damaged user.txt) still get a group.
TEST(UnknownNumbers, GroupsStartAtThirtyAndSixty) {
  const struct {
    int unknown;
    int group;
  } cases[] = {{-5, 1}, {0, 1}, {1, 1}, {29, 1}, {30, 2}, {59, 2}, {60, 3}, {99, 3}, {100, 3}};
  for (const auto& c : cases) EXPECT_EQ(UnknownGroup(c.unknown), c.group) << c.unknown;
}

}  // namespace
}  // namespace vantolis
