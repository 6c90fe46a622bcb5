#pragma once
// The rules' answers put on screen: a data item requested in a pull-down box
// (its result or refusal in the message box, a spectrum in graphics), help
// about an item's result, and help about the unknown.

#include "tutor/rules/unknown_help.h"
#include "tutor/screen/pull_down_menu.h"

namespace vantolis {

struct Tutor;

// A test or physical property: its result or refusal in the message box.
void RequestTest(Tutor& tutor, int item);

// A spectrum (items 2, 3, 8 and 15), shown in graphics whatever was obtained
// before; the text screen is built again afterwards (the caller redraws its
// open box).
void RequestSpectrum(Tutor& tutor, int item);

// A derivative (items 61 to 99): its result or refusal in the message box.
void RequestDerivative(Tutor& tutor, int item);

// F2 on an item in a box of data items.
void HelpAboutResult(Tutor& tutor, int item);

// F2 on the main menu line, for the help kind of the highlighted item.
void HelpAboutUnknown(Tutor& tutor, int kind);

// Each text in a message box of its own, one after another.
void ShowMessages(Tutor& tutor, const Messages& messages);

// A box of data items wired to the requests above: a spectrum, a test or a
// derivative by the item's number, and the help about its result.
[[nodiscard]] DataItemActions DataItemRequests(Tutor& tutor);

}  // namespace vantolis
