/*
 * Finds where a box ends by running the shared box layout from the fixed top row.
 */
#include "tools/unkmake/menu_structure.h"

#include "common/box_geometry.h"
#include "common/menu_line_layout.h"

namespace vantolis::unkmake {

int BoxRightColumn(int left, const std::vector<int>& title_lengths) {
  return NaturalBoxLayout(title_lengths, left, menu_line::kBoxTop).right();
}

}  // namespace vantolis::unkmake
