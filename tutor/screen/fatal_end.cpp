#include "common/word_wrap.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/tutor.h"

namespace vantolis {

void FatalEnd(Tutor& tutor, std::string_view message) {
  tutor.run.QuitRequested = true;
  Console& console = tutor.console;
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
