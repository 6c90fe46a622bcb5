#pragma once
// The tutor's fixed menus: which item numbers the data box offers for each
// group, the order of the class box, and each class's test and derivative
// boxes. The catalogue gives these numbers their titles; the compiler uses the
// structure to check that every box fits the screen and that an unknown asks
// only for what its menus offer.

#include <array>
#include <vector>

namespace vantolis::unkmake {

inline const std::vector<int> kDataBoxGroups12 = {9, 11, 5, 6, 8, 7, 13, 2, 12, 14, 1, 10};
inline const std::vector<int> kDataBoxGroup3 = {9, 15, 11, 5, 6, 8, 3, 7, 13, 2, 12, 14, 1, 10, 4};
inline const std::vector<int> kClassBoxOrder = {17, 2, 7, 10, 12, 13, 4,  8, 11,
                                                9,  6, 5, 1,  14, 3,  15, 16};
inline const std::vector<int> kUserCommandRecords = {7, 8, 9, 10, 11};

struct ClassMenus {
  std::vector<int> tests;
  std::vector<int> derivatives;
};

// Indexed by class number (index 0 unused).
inline const std::array<ClassMenus, 18> kClassMenus = {{
    {{}, {}},
    {{36, 52, 47, 32}, {61, 65, 98, 95, 92, 63}},
    {{30, 33, 46, 51, 45, 20}, {76, 75, 74, 69, 84}},
    {{36, 52, 38}, {80, 66, 68, 65, 76, 74, 69, 84, 86}},
    {{23, 28, 50, 34}, {80, 68, 83, 73, 10}},
    {{26, 40}, {88, 62, 99, 95, 61, 63}},
    {{37, 20}, {65, 76, 95, 92, 63}},
    {{28, 19, 50, 27, 22, 29}, {61, 96, 83, 97, 93, 85}},
    {{19, 13, 32}, {79, 99, 77, 94, 71}},
    {{19, 53, 24, 32, 14}, {81, 79, 76, 14, 71}},
    {{53, 31}, {81, 91}},
    {{31, 53}, {81, 87}},
    {{30, 41, 54, 49, 43, 21, 39}, {67, 78, 89, 64, 82, 70, 92, 90}},
    {{30, 54, 42, 21}, {67, 68, 76, 86}},
    {{35, 25}, {95, 61, 87}},
    {{32, 48}, {61}},
    {{32, 48}, {77, 63}},
    {{40, 53, 24, 26}, {81, 79, 99, 71}},
}};

inline const std::vector<int>& DataBox(int group) {
  return group == 3 ? kDataBoxGroup3 : kDataBoxGroups12;
}

// The right-hand column of a pull-down box of these title lengths opened at
// column `left`: one column up to 10 entries, two above (the first holding
// the rounded-up half), a blank column each side and between the columns.
int BoxRightColumn(int left, const std::vector<int>& title_lengths);

}  // namespace vantolis::unkmake
