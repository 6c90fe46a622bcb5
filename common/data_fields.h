#pragma once
// How long each text of the staged data files may be, and how many entries
// their lists hold: the data compiler writes no longer text and no more
// entries, and the tutor's records hold exactly these (a longer text would be
// cut on reading). Shared so that the two cannot drift apart.

#include <cstddef>

namespace vantolis::data_fields {

// The catalogue: mainmenu.txt, titles.txt, cclasses.txt.
inline constexpr std::size_t kTitle = 40;
inline constexpr std::size_t kHint = 75;
inline constexpr std::size_t kHelp = 255;
inline constexpr std::size_t kPrerequisites = 40;  // an ItemList of at most 20 items

// An unknown's file, unkNN.txt.
inline constexpr std::size_t kResultText = 80;
inline constexpr std::size_t kPrecludes = 60;  // an ItemList
inline constexpr std::size_t kResultHelp = 80;
inline constexpr std::size_t kMassData = 80;
inline constexpr std::size_t kCarbonData = 60;
inline constexpr std::size_t kDescription = 50;
inline constexpr std::size_t kItemList = 80;  // EssentialAll, EssentialOneOf, Derivatives
inline constexpr std::size_t kDerivativeResult = 70;
inline constexpr std::size_t kClassText = 80;
inline constexpr std::size_t kPossible = 60;
inline constexpr int kMaxDerivatives = 8;
inline constexpr int kMaxAcceptedNames = 8;
inline constexpr int kMaxPossible = 8;

// The room the tutor gives them: a cell of the lists in the help about the
// unknown (an entry and at least one blank), and the longest name a student
// can type when naming the compound.
inline constexpr std::size_t kHelpCell = 39;
inline constexpr std::size_t kTypedName = 30;

}  // namespace vantolis::data_fields
