/*
 * Checks number parsing, narrowing to 8 and 16 bits, and text with a fixed capacity.
 */
#include "common/number_rule.h"

#include <gtest/gtest.h>

#include "common/bounded_text.h"

namespace vantolis {
namespace {

// Bad input gives 0, just as a real zero would. Leading blanks are skipped, but a trailing blank
// or a tab spoils the number. Hex may fill all 32 bits, so $FFFFFFFF is -1.
TEST(NumberRule, ReadsDecimalHexAndRejectsEverythingElse) {
  struct Case {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"3", 3},
      {"  42", 42},
      {"+7", 7},
      {"-12", -12},
      {"$1F", 31},
      {"$ff", 255},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"$100000000", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", 0},
      {"99999999999", 0},
      {"", 0},
      {"   ", 0},
      {"3 ", 0},
      {"3x", 0},
      {"-", 0},
      {"$", 0},
      {"+$", 0},
      {"1.5", 0},
      {"\t3", 0},
      {"0003", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseNumber(c.text), c.value);
  }
}

TEST(NumberRule, NarrowFieldsKeepLowBits) {
  // 300 - 256 = 44, and 200 has the sign bit set, giving 200 - 256 = -56.
  EXPECT_EQ(Low8(300), 44);
  EXPECT_EQ(Low8(200), -56);
  EXPECT_EQ(Low16(70000), 4464);
  EXPECT_EQ(Low8(-1), -1);
}

TEST(BoundedText, KeepsTheFirstCharactersUpToItsCapacity) {
  BoundedText t(5, "abcdefgh");
  EXPECT_EQ(t, "abcde");
  // Assignment keeps the capacity of 5, so only three more characters fit.
  t = "xy";
  t.Append("12345");
  EXPECT_EQ(t, "xy123");
  EXPECT_EQ(BoundedText(0).capacity(), 1U);
  EXPECT_EQ(BoundedText(999).capacity(), 255U);
}

}  // namespace
}  // namespace vantolis
