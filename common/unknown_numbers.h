#pragma once
// The numbers of the unknowns, shared by the tutor, the data compiler and
// setup: unknowns 1 to 99 (two digits in every list and file name), in three
// groups whose data boxes differ: below 30, 30 to 59, 60 and above.

namespace vantolis {

inline constexpr int kFirstUnknown = 1;
inline constexpr int kLastUnknown = 99;

inline constexpr int kUnknownGroups = 3;
inline constexpr int kFirstUnknownOfGroup2 = 30;
inline constexpr int kFirstUnknownOfGroup3 = 60;

// The group (1..3) of an unknown number; a number below 1 counts as group 1,
// one above 99 as group 3 (signed comparisons).
[[nodiscard]] constexpr int UnknownGroup(int unknown_number) {
  if (unknown_number < kFirstUnknownOfGroup2) return 1;
  if (unknown_number < kFirstUnknownOfGroup3) return 2;
  return 3;
}

}  // namespace vantolis
