/*
 * Runs the dialogue that changes vantolis.ini. LocateConfigFile finds the path, which the caller
 * hands to ModifyConfigFile; that shows an introduction, reads the file into ConfigLines, lets
 * EditSettings change the lines in memory and writes them all back. The questions come from a
 * table of SettingScreen values, and RunSettingScreen handles each of them in the same way.
 * SetupSucceeded in the shared SetupRun becomes true after the last screen and false again if the
 * write fails, so editing must come before writing.
 */
#include "setup/config_editor.h"

#include <array>
#include <string_view>
#include <vector>

#include "setup/screen_routines.h"
#include "setup/setting_answers.h"

namespace vantolis {
namespace {

constexpr std::string_view kConfigFileName = "vantolis.ini";

// Sets colours and window for the output that follows; callers wanting an empty window call
// ClearWindow afterwards.
void SetDialogueWindow(Console& console, int bottom_row) {
  console.SetBackColour(1);
  console.SetTextColour(14);
  console.SetWindow(8, 10, 72, bottom_row);
}

// How a refused answer is marked before the question is asked again.
enum class RefusalEnd { kStaysOnRow, kEndsLine };

// One screen of the settings dialogue: the rows shown (the current value of
// the line follows row `value_row`), where the questions stand, and what is
// accepted.
struct SettingScreen {
  // Line number in vantolis.ini, counted from 1 as ConfigLines::Line expects. SettingScreens fills
  // the fields by position, so their order here matters.
  int line;
  // Views, not copies: the texts must outlive the screen, as string literals do.
  std::vector<std::string_view> rows;
  // Counted from 1, so value_row 2 puts the value after rows[1].
  int value_row;
  // Places only the yes or no question; the prompt for the new value starts at column 2 of the
  // same row.
  int question_col;
  int question_row;
  std::string_view prompt;
  // Gives the text to store, which may differ from what was typed, or nothing when the answer is
  // refused.
  std::optional<std::string> (*accept)(std::string_view);
  std::string_view refusal;
  RefusalEnd refusal_end;
};

constexpr std::string_view kTryAgain = " Try again";

// Shared by the on/off settings: the value follows the only text row, and the question stands on
// row 3, below the blank one.
SettingScreen SwitchScreen(int line, std::string_view first_row) {
  return {line,      {first_row, ""},      1, 1, 3, "Give either FALSE or TRUE ", AcceptSwitch,
          kTryAgain, RefusalEnd::kEndsLine};
}

// The four rows of text leave row 5 blank above the question on row 6.
SettingScreen HelpLevelScreen(int line, std::string_view first_row) {
  return {line,
          {first_row, "", " 1 = no help for groups 1,2,3 ie no help for any unknowns",
           " 2=no help for group 2,3  3=no help for group 3  4=help for all"},
          1,
          2,
          6,
          "Give new value (1-4) ",
          AcceptHelpLevel,
          kTryAgain,
          RefusalEnd::kStaysOnRow};
}

// The screens in the order asked, which is also the order of their lines in the file. A wrong line
// number here would show and overwrite another setting, as lines are known by position alone.
std::vector<SettingScreen> SettingScreens() {
  return {
      {4,
       {" The user.txt file contains information about progress of user",
        "   Location of user.txt file was ", "   Note: is blank for default drive", "",
        " For multiple users specify a floppy drive so that each",
        " person can have their own copy of user.txt on a separate disk"},
       2,
       2,
       8,
       " Give new location eg A: ",
       AcceptUserFileLocation,
       "                          error",
       RefusalEnd::kStaysOnRow},
      SwitchScreen(12, " To show the ID number of each unknown was "),
      HelpLevelScreen(16, " The setting for help about each result was "),
      HelpLevelScreen(18, " The setting for help at MainMenu was "),
      SwitchScreen(22, " Essential tests must be done before derivatives was "),
      SwitchScreen(24, " Derivative(s) must be done before supplying name was "),
      {26,
       {" Printer attached to which port was ", " Allowed are LPT1, LPT2",
        " or blank for no printer or do not use printer", ""},
       1,
       1,
       5,
       "Give either LPT1 or LPT2 or press Enter for none",
       AcceptPrinterPort,
       kTryAgain,
       RefusalEnd::kEndsLine},
      {29,
       {" For graphics, type of printer was ", " Supported are Hewlett-Packard LaserJet   -  HP",
        " Epson 8 or 24 pin dot matrix printers    -  EP8 or EP24",
        " and compatibles. Blank for no suitable graphics printer.", ""},
       1,
       1,
       6,
       "Give either HP, EP8 or EP24 or press Enter for none",
       AcceptGraphicsPrinter,
       kTryAgain,
       RefusalEnd::kEndsLine},
      SwitchScreen(31, " Allow use of New user option was "),
  };
}

// Shows one setting and replaces `line` only by an accepted answer. `line` refers into the
// ConfigLines being edited, so nothing reaches the disk here.
void RunSettingScreen(Console& console, const SettingScreen& screen, BoundedText& line) {
  console.ClearWindow();
  for (std::size_t i = 0; i < screen.rows.size(); ++i) {
    console.WriteText(screen.rows[i]);
    // The value is written straight behind the row's text, which is why those rows end in a space.
    if (static_cast<int>(i) + 1 == screen.value_row) console.WriteText(line.view());
    console.EndLine();
  }
  console.MoveCursor(screen.question_col, screen.question_row);
  console.WriteText(" Change this (y for yes) ? ");
  // Any key that is not a yes keeps the old value.
  if (!IsYes(ReadPlainKey(console))) return;
  // Once the change is asked for, only an accepted answer ends the loop; there is no way back to
  // the old value except typing it.
  for (;;) {
    // Each try starts again on the question's row, clearing the question or the last prompt and
    // answer from it.
    console.MoveCursor(2, screen.question_row);
    console.ClearToLineEnd();
    console.WriteText(screen.prompt);
    const std::string answer = console.ReadLine();
    if (auto accepted = screen.accept(answer)) {
      line = *accepted;
      return;
    }
    console.WriteText(screen.refusal);
    if (screen.refusal_end == RefusalEnd::kEndsLine) console.EndLine();
  }
}

// The location answer made into the path of the file in that directory.
std::string ConfigPathIn(std::string directory) {
  if (directory.empty() || (directory.back() != '\\' && directory.back() != '/')) {
    directory.push_back('\\');
  }
  return directory + std::string(kConfigFileName);
}

}  // namespace

std::optional<std::string> LocateConfigFile(SetupRun& run) {
  Console& console = run.console;
  ShowNotice(run, "Looking for Vantolis.ini");
  std::optional<std::string> found;
  // The bare name is tried first, so a file found there is used without a question.
  if (run.disks.CanOpenForReading(kConfigFileName)) {
    found = std::string(kConfigFileName);
  } else {
    for (;;) {
      // Set on each pass, because the loop ends a failed try with other cursor positions and a
      // notice in between.
      SetDialogueWindow(console, 16);
      console.ClearWindow();
      console.EndLine();
      console.WriteText(" Give full location of file VANTOLIS.INI eg. A: or C:\\VANTOLIS");
      console.EndLine();
      console.WriteText(" Location is ? ");
      const std::string path = ConfigPathIn(console.ReadLine());
      ShowNotice(run, "Looking for Vantolis.ini");
      if (run.disks.CanOpenForReading(path)) {
        found = path;
        break;
      }
      // The window is set again after the notice but not cleared, since the message belongs to the
      // question already asked.
      SetDialogueWindow(console, 16);
      console.MoveCursor(24, 5);
      console.WriteText("Wrong specification");
      console.EndLine();
      console.MoveCursor(25, 6);
      console.WriteText("Try again (Y/N) ?");
      console.MoveCursor(41, 6);
      // Anything but a yes leaves `found` empty, which the caller receives as no path.
      if (!IsYes(ReadPlainKey(console))) break;
    }
  }
  // Reached with or without a path, so the dialogue is taken off the screen in both cases.
  console.SetBackColour(0);
  console.ClearWindow();
  return found;
}

// The introduction appears even without a path. A missing path or a failed read then returns early
// and leaves SetupSucceeded as it was.
void ModifyConfigFile(SetupRun& run, const std::optional<std::string>& path) {
  Console& console = run.console;
  ShowBanner(run, "Will modify Vantolis.ini");
  SetDialogueWindow(console, 19);
  console.ClearWindow();
  for (const std::string_view row : {
           std::string_view(""),
           std::string_view("  The file vantolis.ini may now be changed so that it indicates"),
           std::string_view("  the location of the user support files, the levels of help"),
           std::string_view("  and printer related information."),
           std::string_view(""),
           std::string_view("  Remember that the vantolis.ini file can easily be edited at a"),
           std::string_view("  later stage with this program or an ascii type editor."),
           std::string_view(""),
       }) {
    console.WriteText(row);
    console.EndLine();
  }
  console.WriteText("  Press any key to continue ");
  console.MoveCursor(29, 9);
  (void)ReadPlainKey(console);
  console.SetBackColour(0);
  console.ClearWindow();
  if (!path) return;
  std::optional<ConfigLines> lines = ReadConfigLines(run, *path);
  if (!lines) return;
  EditSettings(run, *lines);
  // EditSettings has already set SetupSucceeded to true, so a failed write has to take it back.
  if (!WriteConfigLines(run, *path, *lines)) run.SetupSucceeded = false;
}

std::optional<ConfigLines> ReadConfigLines(SetupRun& run, const std::string& path) {
  ShowNotice(run, "Reading old Vantolis.ini");
  std::string bytes;
  const DiskResult read = run.disks.ReadTextFile(path, bytes);
  if (!read.ok) {
    ShowFailure(run, "Could not read " + path, read.reason);
    return std::nullopt;
  }
  // The bytes are not needed here again, so they are moved into the parser.
  return ParseConfigLines(std::move(bytes));
}

void EditSettings(SetupRun& run, ConfigLines& lines) {
  Console& console = run.console;
  SetDialogueWindow(console, 18);
  for (const SettingScreen& screen : SettingScreens()) {
    // Line throws std::out_of_range for a number outside 1 to 32, so the table must stay within
    // that range.
    RunSettingScreen(console, screen, lines.Line(screen.line));
  }
  console.SetBackColour(0);
  console.ClearWindow();
  // Set even when each change was declined: finishing the screens is what counts.
  run.SetupSucceeded = true;
}

bool WriteConfigLines(SetupRun& run, const std::string& path, const ConfigLines& lines) {
  ShowNotice(run, "Writing Vantolis.ini");
  // The file is rewritten even if no value changed, and in the 32-line form: what ParseConfigLines
  // cut off or did not read is gone from the new file.
  const DiskResult written = run.disks.ReplaceFile(path, FormatConfigLines(lines));
  if (!written.ok) {
    ShowFailure(run, "Could not write " + path, written.reason + "; the old file is unchanged");
    return false;
  }
  return true;
}

}  // namespace vantolis
