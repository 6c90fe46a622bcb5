#pragma once
// The command codes shared by the main menu line and the pull-down boxes, and
// the three kinds of pull-down box. RunState::MenuCommand holds one code.

#include <cstdint>

namespace vantolis {

namespace menu_command {
inline constexpr std::uint8_t kUp = 0;          // previous entry; closes a box from its first
inline constexpr std::uint8_t kDown = 1;        // opens the item / next entry
inline constexpr std::uint8_t kLeft = 2;        // previous item / other column
inline constexpr std::uint8_t kRight = 3;       // next item / other column
inline constexpr std::uint8_t kChoose = 4;      // Enter or a left click
inline constexpr std::uint8_t kEscape = 5;      // closes a box
inline constexpr std::uint8_t kPageUp = 6;      // closes a box
inline constexpr std::uint8_t kPageDown = 7;    // opens the item on the menu line
inline constexpr std::uint8_t kHelp = 8;        // F1 or the right button
inline constexpr std::uint8_t kResultHelp = 9;  // F2
inline constexpr std::uint8_t kNothing = 10;    // nothing yet, or a key of no meaning
inline constexpr std::uint8_t kClose = 11;      // a box ends without a choice
}  // namespace menu_command

// Which catalogue tables name and explain the entries of a pull-down box.
enum class MenuKind : std::uint8_t {
  kDataItems = 0,         // data item numbers 1..99
  kCompoundClasses = 1,   // compound class numbers 1..17
  kCatalogueRecords = 2,  // catalogue menu record numbers 1..11
};

}  // namespace vantolis
