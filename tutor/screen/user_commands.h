#pragma once
// Main-menu item 5: the commands that concern the student rather than the
// unknown: review the results obtained (with or without explanations),
// print them, change the given name, erase the record and start again.

#include <cstdint>
#include <vector>

namespace vantolis {

struct Tutor;

enum class Explanations : std::uint8_t { kWithout, kWith };

// The obtained results on screen, a page at a time.
void ReviewObtained(Tutor& tutor, Explanations explanations);

// A new given name for StudentName (an empty input gives an empty name).
void ChangeStudentName(Tutor& tutor);

// The catalogue menu records the box offers, ended by 0: 7, 8, 9 when a
// printer port is set, 10, and 11 when a student may erase the record.
[[nodiscard]] std::vector<std::uint8_t> UserCommandEntries(const Tutor& tutor);

// The unknown has data to show: an obtained item 1..60, or (unless a
// derivative is needed before naming) an obtained derivative of its list.
[[nodiscard]] bool HasDataToShow(const Tutor& tutor);

}  // namespace vantolis
