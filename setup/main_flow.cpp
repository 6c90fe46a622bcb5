/*
 * Runs one setup session from the title to the last key press. RunSetup shows the menu, passes the
 * chosen letter to the install flow or the options flow, and picks the last screen by
 * run.SetupSucceeded. Both flows call ModifyConfigFile, but installing first needs a floppy, a
 * directory and a finished copy, in that order. The screens share one console whose window and
 * colours outlast each call, so each screen sets its own before it draws.
 */
#include "setup/main_flow.h"

#include <initializer_list>
#include <string_view>

#include "setup/config_editor.h"
#include "setup/installer.h"
#include "setup/screen_routines.h"

namespace vantolis {
namespace {

// Ends the last row too, which leaves the cursor at the start of the next one, where two callers
// write their key prompt. The window must be taller than the list, or the top rows scroll away.
void WriteRows(Console& console, std::initializer_list<std::string_view> rows) {
  for (const std::string_view row : rows) {
    console.WriteText(row);
    console.EndLine();
  }
}

}  // namespace

int RunSetup(SetupRun& run) {
  Console& console = run.console;
  const int saved_mode = console.TextMode();
  console.SetTextColour(0);
  console.ClearWindow();
  // Cleared before the menu, so that quitting, which runs neither flow, gets the end message and
  // not the closing screen.
  run.SetupSucceeded = false;
  ShowSetupTitle(run);
  switch (ChooseAction(run)) {
    case 'C':
      InstallAndConfigure(run);
      break;
    case 'S':
      ConfigureOnly(run);
      break;
    default:
      break;
  }
  if (run.SetupSucceeded) {
    ShowClosingScreen(run);
  } else {
    ShowEndMessage(run, "Program now ends");
  }
  console.SetTextMode(saved_mode);
  return 0;
}

std::uint8_t ChooseAction(SetupRun& run) {
  Console& console = run.console;
  console.SetWindow(4, 8, 76, 21);
  console.SetBackColour(1);
  console.SetTextColour(14);
  console.ClearWindow();
  WriteRows(console, {
                         " The choices are:-",
                         "",
                         "    Copy files from VANTOLIS floppy disk to the VANTOLIS",
                         "      directory on a hard drive and then set options...............c",
                         "",
                         "",
                         "    Set or change options for VANTOLIS program",
                         "      that is change VANTOLIS.INI..................................s",
                         "",
                         "",
                         "    Quit now and do not make any changes...........................q",
                     });
  // Positions count from the window's corner, so column 51, row 13 is screen column 54, row 20.
  // The 16 characters of the prompt fill columns 51 to 66, and the answer is awaited at 68.
  console.MoveCursor(51, 13);
  console.WriteText("Your choice is ?");
  std::uint8_t choice = 0;
  do {
    console.MoveCursor(68, 13);
    choice = UpperCase(ReadPlainKey(console));
  } while (choice != 'C' && choice != 'Q' && choice != 'S');
  // The clear paints with the current background, so black must be set first. The window starts at
  // row 3 to keep the two title rows.
  console.SetBackColour(0);
  console.SetWindow(1, 3, 80, 25);
  console.ClearWindow();
  return choice;
}

// Stops at the first step that gives up, so each optional is dereferenced only after its check and
// a failed copy never leads to the settings.
void InstallAndConfigure(SetupRun& run) {
  const auto floppy = CheckMasterFloppy(run);
  if (!floppy) return;
  const auto directory = ChooseHardDrive(run);
  if (!directory) return;
  if (!CopyFiles(run, *floppy, *directory)) return;
  ShowSetupTitle(run);
  ModifyConfigFile(run, *directory + "\\vantolis.ini");
}

// The warning follows however the settings dialogue ended.
void ConfigureOnly(SetupRun& run) {
  const auto path = LocateConfigFile(run);
  ModifyConfigFile(run, path);
  WarnAboutTeacherFiles(run);
}

void WarnAboutTeacherFiles(SetupRun& run) {
  Console& console = run.console;
  console.SetBackColour(1);
  console.SetTextColour(14);
  console.SetWindow(8, 10, 72, 18);
  console.ClearWindow();
  WriteRows(console, {
                         " If the disk or directory containing VANTOLIS is both",
                         "     * as unzipped or supplied",
                         "     * is to be used by students",
                         " it contains files and programs best not available to students",
                         " These are kaldore.exe, vantolis.doc, setup.exe",
                         "",
                         " You should consider keeping these in a different location.",
                     });
  console.WriteText("                    (Press a key to continue)");
  (void)ReadPlainKey(console);
}

// Ten rows and the prompt take 11 of the window's 12 rows, so nothing scrolls off.
void ShowClosingScreen(SetupRun& run) {
  Console& console = run.console;
  console.SetWindow(4, 10, 76, 21);
  console.SetBackColour(1);
  console.SetTextColour(14);
  console.ClearWindow();
  WriteRows(console, {
                         "",
                         "                           Operation successful",
                         "",
                         "  The program KALDORE may be used to assign unknowns for identification.",
                         "  For multiple users, a supply of formatted floppy disks will be needed.",
                         "",
                         "  Remember that the current directory must be set to the one containing",
                         "  the vantolis files before using the KALDORE or VANTOLIS programs.",
                         "",
                         "",
                     });
  console.WriteText("                    Program ends (Press a key)");
  (void)ReadPlainKey(console);
}

}  // namespace vantolis
