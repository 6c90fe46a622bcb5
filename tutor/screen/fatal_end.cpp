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
  console.WriteText(message.substr(0, 255));
  console.EndLine();
  console.WriteText("Program now ends; press Enter to continue.");
  console.EndLine();
  (void)console.ReadLine();
}

}  // namespace vantolis
