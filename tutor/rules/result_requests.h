#pragma once
// What a student gets for a data item chosen in a pull-down box: a result, a
// spectrum, a derivative, or a refusal recorded in the student's progress;
// and, with F2, help about the item's result.

namespace vantolis {

struct Tutor;

// A test or physical property (an item below 61 that is not a spectrum):
// refused when precluded or when none of its more general prerequisites has
// been obtained; otherwise its result, which may preclude further items.
void RequestTest(Tutor& tutor, int item);

// A spectrum (items 2, 3, 8 and 15), shown in graphics whatever was obtained
// before; the text screen is built again afterwards (the caller redraws its
// open box).
void RequestSpectrum(Tutor& tutor, int item);

// A derivative (items 61 to 99): refused until the essential tests are done,
// and when it does not suit the unknown.
void RequestDerivative(Tutor& tutor, int item);

// F2 on an item: why it is precluded or what must come first, or the help
// about its result when that is known and the supervisor allows it.
void HelpAboutResult(Tutor& tutor, int item);

[[nodiscard]] constexpr bool IsSpectrumItem(int item) {
  return item == 2 || item == 3 || item == 8 || item == 15;
}

}  // namespace vantolis
