/*
 * Turns one screen row into an 80-byte string, trailing blanks kept, colours left out.
 */
#include "common/text_screen.h"

namespace vantolis {

std::string TextScreen::RowText(int row) const {
  std::string text;
  text.reserve(kScreenColumns);
  for (const Cell& cell : cells[row - 1]) text.push_back(static_cast<char>(cell.ch));
  return text;
}

}  // namespace vantolis
