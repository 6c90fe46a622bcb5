#include "common/word_wrap.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/screen.h"

namespace vantolis {

void FatalEnd(Screen& screen, RunState& run, std::string_view message) {
  run.QuitRequested = true;
  Console& console = screen.console;
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  console.SetBackColour(0);
  console.SetTextColour(15);
  console.ClearWindow();
  // The message wraps at blanks: a line of the full width would also wrap,
  // but in the middle of a word.
  for (const std::string& line : WrapAtBlanks(message.substr(0, 255), kScreenColumns - 1)) {
    console.WriteText(line);
    console.EndLine();
  }
  console.WriteText("Program now ends; press Enter to continue.");
  console.EndLine();
  (void)console.ReadLine();
}

}  // namespace vantolis
