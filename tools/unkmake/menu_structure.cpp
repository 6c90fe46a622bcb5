#include "tools/unkmake/menu_structure.h"

#include <algorithm>

namespace vantolis::unkmake {

int BoxRightColumn(int left, const std::vector<int>& title_lengths) {
  const int n = static_cast<int>(title_lengths.size());
  const int columns = n <= 10 ? 1 : 2;
  const int rows = (n + columns - 1) / columns;  // n / columns, a half rounding up
  int w1 = 0;
  int w2 = 0;
  for (int i = 0; i < n; ++i) (i < rows ? w1 : w2) = std::max(i < rows ? w1 : w2, title_lengths[i]);
  const int width = w1 + w2 + columns - 1;
  return left + width + 1;
}

}  // namespace vantolis::unkmake
