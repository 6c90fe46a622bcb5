#pragma once
// A byte string with a fixed capacity of 1 to 255 characters. Storing a longer
// text keeps its first characters; every text field and file line is one.

#include <cstddef>
#include <string>
#include <string_view>

namespace vantolis {

class BoundedText {
 public:
  explicit BoundedText(std::size_t capacity = 255, std::string_view text = {});

  // Replaces the text; a text longer than the capacity keeps its first characters.
  BoundedText& operator=(std::string_view text);
  // Appends as much of the text as the capacity leaves room for.
  void Append(std::string_view text);
  void Append(char c) { Append(std::string_view(&c, 1)); }

  [[nodiscard]] const std::string& str() const { return text_; }
  [[nodiscard]] std::string_view view() const { return text_; }
  [[nodiscard]] std::size_t size() const { return text_.size(); }
  [[nodiscard]] bool empty() const { return text_.empty(); }
  [[nodiscard]] std::size_t capacity() const { return capacity_; }
  [[nodiscard]] char operator[](std::size_t i) const { return text_[i]; }

  friend bool operator==(const BoundedText& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const BoundedText& a, const BoundedText& b) { return a.text_ == b.text_; }

 private:
  std::size_t capacity_;
  std::string text_;
};

}  // namespace vantolis
