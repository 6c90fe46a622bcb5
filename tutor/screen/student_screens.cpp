/*
 * Draws the one-time introduction, which asks for the student's given name, and the status screen
 * that names the unknown in work. IntroduceNewStudent stores the name and clears FirstTime, so
 * later calls with the same progress return at once; ShowUnknownStatus just reads the records.
 * Both leave the shared console with the window and colours they set last, so code that writes
 * next must set its own.
 */
#include "tutor/screen/student_screens.h"

#include <algorithm>
#include <string>

#include "common/number_rule.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/screen.h"
#include "tutor/screen/screen_layout.h"

namespace vantolis {

void ClearWholeScreenBlack(Console& console) {
  console.SetBackColour(0);
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  console.ClearWindow();
}

void IntroduceNewStudent(Screen& screen, UserProgress& progress) {
  if (!progress.FirstTime) return;
  Console& console = screen.console;
  ClearWholeScreenBlack(console);
  console.SetTextColour(14);
  console.SetBackColour(9);
  console.SetWindow(5, 3, 75, 16);
  console.ClearWindow();
  // This smaller window is not cleared, which leaves a margin of the blue box around the text. It
  // is 68 columns by 13 rows: the longest line has 67 characters, and the twelve lines leave a row
  // for the last line end.
  console.SetWindow(7, 4, 74, 16);
  static constexpr const char* kIntroduction[] = {
      "Since this is the first time that you have used this program here",
      "is a short introduction.",
      "",
      "You have been given a set of organic unknowns and your challenge is",
      "to identify each compound by obtaining data from the computer.",
      "",
      "Information is chosen from menus and you have to get enough data",
      "about the physical and chemical properties of each compound to",
      "allow you to identify it.",
      "",
      "Additional information and context sensitive help can be obtained",
      "at any time to assist you with your task.",
  };
  for (const char* line : kIntroduction) {
    console.WriteText(line);
    console.EndLine();
  }
  console.SetWindow(20, 18, 60, 23);
  console.ClearWindow();
  progress.StudentName = AskForGivenName(screen);
  // AskForGivenName turns the block cursor on and leaves hiding it to its caller.
  HideCursor(screen);
  progress.FirstTime = false;
}

void ShowUnknownStatus(Screen& screen, const RunState& run, const Settings& settings,
                       const UnknownData& unknown, const UserProgress& progress) {
  Console& console = screen.console;
  const bool mouse = run.MousePresent;
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  console.SetBackColour(0);
  console.ClearWindow();

  std::string s = " You have";
  if (settings.ShowUnknownIds) {
    const std::string_view assigned = progress.AssignedUnknowns.view();
    s += " unknown number " + std::to_string(ParseNumber(assigned.substr(0, 2))) + ",";
  }
  s += " a " + unknown.Description.str() + ". ";
  // Centred on row 1. The window is one column wider than the text so that
  // the last character never wraps; a text too long for that is cut.
  s.resize(std::min<std::size_t>(s.size(), kScreenColumns - 1));
  const int length = static_cast<int>(s.size());
  // A text of 40 characters starts at column 20 and gets the window 20 to 60. At the limit of 79
  // the division gives 0, which max lifts to column 1, and the window ends at column 80.
  const int x = std::max(1, (kScreenColumns - length) / 2);
  console.SetWindow(x, layout::kStatusRow, x + length, layout::kStatusRow + 2);
  console.SetBackColour(11);
  console.SetTextColour(0);
  console.WriteText(s);

  // The mouse wording makes the reminder 70 characters long instead of 54, so its window starts
  // further left and is 75 columns wide instead of 58.
  if (mouse) {
    console.SetWindow(5, layout::kKeyReminderRow, 79, layout::kKeyReminderRow);
  } else {
    console.SetWindow(13, layout::kKeyReminderRow, 70, layout::kKeyReminderRow);
  }
  console.SetBackColour(11);
  const auto write = [&console](int colour, std::string_view text) {
    console.SetTextColour(colour);
    console.WriteText(text);
  };
  write(4, " F1");
  if (mouse) {
    write(0, " or ");
    write(4, "right button");
  }
  write(0, "-general information   ");
  write(4, " F2");
  write(0, "-help about this unknown ");
}

std::string AskForGivenName(Screen& screen) {
  Console& console = screen.console;
  BlockCursor(screen);
  console.EndLine();
  console.WriteText("         What is your given name?");
  console.EndLine();
  console.SetTextColour(12);
  console.WriteText("  (type your name and then press Enter)");
  console.EndLine();
  console.SetTextColour(14);
  // Column and row count from the caller's window: in the one IntroduceNewStudent sets, the field
  // starts at screen column 30, row 22, below the two lines of the question.
  return InputField(screen, 11, 5, 21, LettersOnly::kYes);
}

}  // namespace vantolis
