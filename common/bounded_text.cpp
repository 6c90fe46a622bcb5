/*
 * Clamps the capacity first, 0 becoming 1 and 300 becoming 255, and keeps each stored text within
 * it, so Append's subtraction cannot wrap.
 */
#include "common/bounded_text.h"

#include <algorithm>

namespace vantolis {

BoundedText::BoundedText(std::size_t capacity, std::string_view text)
    : capacity_(std::clamp<std::size_t>(capacity, 1, 255)) {
  *this = text;
}

BoundedText& BoundedText::operator=(std::string_view text) {
  text_.assign(text.substr(0, capacity_));
  return *this;
}

void BoundedText::Append(std::string_view text) {
  const std::size_t room = capacity_ - text_.size();
  text_.append(text.substr(0, room));
}

}  // namespace vantolis
