#include "tools/unkmake/menu_structure.h"

#include "common/box_geometry.h"

namespace vantolis::unkmake {

int BoxRightColumn(int left, const std::vector<int>& title_lengths) {
  constexpr int kBoxTop = 5;
  return NaturalBoxLayout(title_lengths, left, kBoxTop).right();
}

}  // namespace vantolis::unkmake
