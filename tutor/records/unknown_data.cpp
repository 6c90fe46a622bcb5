/*
 * Splits an ItemList into two-character pairs: "020815" counts three, and k = 2 reads "08" from
 * offset 2.
 */
#include "tutor/records/unknown_data.h"

#include "common/number_rule.h"

namespace vantolis {

int ItemListCount(std::string_view list) {
  return static_cast<int>(list.size() / 2);
}

int ItemListNumber(std::string_view list, int k) {
  if (k < 1 || k > ItemListCount(list)) return 0;
  return ParseNumber(list.substr(static_cast<std::size_t>(2 * k - 2), 2));
}

}  // namespace vantolis
