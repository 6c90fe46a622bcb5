#pragma once
// The prompt box at the foot of every picture and its key loop (F2 help line,
// P to print).

#include <string>
#include <string_view>

#include "tutor/records/run_state.h"
#include "tutor/records/settings.h"

namespace vantolis {

struct Screen;

// What the prompt under a picture offers.
struct PromptOptions {
  std::string help_text;  // the line F2 shows (up to 255 characters)
  bool mouse_present = false;
  Lpt printer_port = Lpt::kNone;
  GraphicsPrinter printer_type = GraphicsPrinter::kNone;
};

// The options from the run's mouse flag and the configured printer.
[[nodiscard]] PromptOptions PromptOptionsFor(const RunState& run, const Settings& settings,
                                             std::string_view help_text);

// The prompt's text for the welcome screen or a plot, and its length n.
[[nodiscard]] std::string PromptText(bool welcome_mode, bool mouse_present, bool can_print);

// Draws the prompt box and waits for a key or (with a mouse) a button. F2 on
// a plot draws the help line above the box; P or p prints the screen when
// printing is possible; both keep the wait going. Answers whether the help
// line was shown.
[[nodiscard]] bool PlotPrompt(Screen& screen, const PromptOptions& options);

}  // namespace vantolis
