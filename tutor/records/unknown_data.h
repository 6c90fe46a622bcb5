#pragma once
// The current unknown's data, read from ProgramDir + "unkNN.txt" by
// LoadUnknown each time a new current unknown begins; nothing else writes it.
// Tables are indexed from 1 (an index outside a table reads as an empty text).

#include <cstdint>
#include <string_view>

#include "common/bounded_text.h"
#include "common/data_fields.h"
#include "common/indexed_table.h"
#include "common/item_numbers.h"
#include "common/unknown_numbers.h"

namespace vantolis {

inline constexpr int kUnknownResultItems = kLastResultItem;  // items 1..60, spectra among them
inline constexpr int kMaxDerivatives = data_fields::kMaxDerivatives;
inline constexpr int kMaxAcceptedNames = data_fields::kMaxAcceptedNames;
inline constexpr int kMaxPossible = data_fields::kMaxPossible;
inline constexpr std::size_t kMaxAcceptedNameLength = 57;  // the length of NameKey

struct UnknownData {
  std::uint8_t Group = 1;  // 1: unknowns below 30, 2: 30 to 59, 3: 60 and above

  IndexedTable<BoundedText, 1, kUnknownResultItems> ResultText{
      BoundedText(data_fields::kResultText)};
  IndexedTable<BoundedText, 1, kUnknownResultItems> Precludes{
      BoundedText(data_fields::kPrecludes)};  // ItemList, "#" none
  IndexedTable<BoundedText, 1, kUnknownResultItems> ResultHelp{
      BoundedText(data_fields::kResultHelp)};

  IndexedTable<BoundedText, 1, 4> ProtonData{BoundedText(255)};    // item 2
  BoundedText MassData{data_fields::kMassData};                    // item 3
  IndexedTable<BoundedText, 1, 2> InfraredData{BoundedText(255)};  // item 8
  BoundedText CarbonData{data_fields::kCarbonData};                // item 15

  BoundedText Description{data_fields::kDescription};
  BoundedText EssentialAll{data_fields::kItemList};    // ItemList
  BoundedText EssentialOneOf{data_fields::kItemList};  // ItemList
  BoundedText Derivatives{data_fields::kItemList};     // ItemList of items 61..99, at most 8
  IndexedTable<BoundedText, 1, kMaxDerivatives> DerivativeResult{
      BoundedText(data_fields::kDerivativeResult)};

  std::int8_t AcceptedNameCount = 0;  // 0 or less: none
  // Unscrambled, in capital letters, compared exactly with the student's entry.
  IndexedTable<BoundedText, 1, kMaxAcceptedNames> AcceptedName{BoundedText(60)};

  BoundedText ClassText{data_fields::kClassText};
  std::int8_t PossibleCount = 0;  // 0 or less: none
  IndexedTable<BoundedText, 1, kMaxPossible> Possible{BoundedText(data_fields::kPossible)};
};

// ItemList: concatenated two-digit item numbers. The count of pairs (a text
// shorter than two characters holds none) and the k-th number (from 1) by the
// number rule; 0 for k outside the list or a pair that is not a number.
[[nodiscard]] int ItemListCount(std::string_view list);
[[nodiscard]] int ItemListNumber(std::string_view list, int k);

}  // namespace vantolis
