/*
 * Installs the tutor from a floppy to a hard drive in three steps. CheckMasterFloppy yields the
 * floppy's drive text, ChooseHardDrive yields a directory that has been entered, and CopyFiles
 * takes both and copies the files in a fixed order. The first two ask again until a drive passes
 * their checks or the user declines, which gives nothing. The last stops at the first copy that
 * fails and returns false.
 */
#include "setup/installer.h"

#include <string_view>
#include <vector>

#include "setup/copy_list.h"
#include "setup/screen_routines.h"

namespace vantolis {
namespace {

// Columns 10 to 70 and rows 11 to 16 make a window of 61 by 6; the question stands on row 2, the
// message on row 4 and the retry on row 6. It is set again after each notice before more is
// written.
void SetCheckWindow(Console& console) {
  console.SetBackColour(1);
  console.SetTextColour(14);
  console.SetWindow(10, 11, 70, 16);
}

// Reads the drive letter at the cursor and echoes it as typed.
std::uint8_t ReadDriveLetter(Console& console) {
  // Returns the letter in upper case though it is echoed as typed. Keys below 32 are not echoed
  // but still returned, so the caller's drive check has to deal with them.
  const std::uint8_t key = ReadPlainKey(console);
  if (key >= 32) console.WriteChar(key);
  return UpperCase(key);
}

// Writes a message on row 4 of the check window, cut to fit its row.
void WriteCheckMessage(Console& console, std::string_view message) {
  constexpr std::size_t kRoom = 56;  // from column 5 to the window's edge, less one
  // From column 5 to column 61 there are 57 places, one more than the room used. Longer messages,
  // such as a failure reason with a directory in it, lose their end.
  console.MoveCursor(5, 4);
  console.WriteText(message.substr(0, kRoom));
  console.EndLine();
}

bool AskTryAgain(Console& console) {
  console.MoveCursor(5, 6);
  console.WriteText("Try again (Y/N) ?");
  return IsYes(ReadPlainKey(console));
}

// Gives A: without a backslash, so a name added directly is relative to that drive's current
// directory in DOS terms.
std::string DriveText(std::uint8_t letter) {
  return std::string(1, static_cast<char>(letter)) + ":";
}

// Copies one file and shows the failure when there is one.
bool CopyOne(SetupRun& run, const std::string& floppy, std::string_view name,
             const std::string& directory) {
  const DiskResult copied = run.disks.CopyFile(floppy, name, directory);
  if (copied.ok) return true;
  ShowFailure(run, "Could not copy " + floppy + std::string(name) + " to " + directory,
              copied.reason);
  return false;
}

// Announces a single file on its own line, then copies it.
bool AnnounceAndCopy(SetupRun& run, const std::string& floppy, std::string_view name,
                     const std::string& directory) {
  run.console.WriteText(floppy + std::string(name) + " ");
  run.console.EndLine();
  run.console.Present();  // the line is on the screen while the file is copied
  return CopyOne(run, floppy, name, directory);
}

// Collects the matching names before copying, so that a disk without any is reported as a failure
// instead of passing as nothing to do.
bool CopyUnknownDataFiles(SetupRun& run, const std::string& floppy, const std::string& directory) {
  std::vector<std::string> names;
  for (std::string& name : run.disks.ListFiles(floppy)) {
    if (IsUnknownDataFileName(name)) names.push_back(std::move(name));
  }
  if (names.empty()) {
    ShowFailure(run,
                "Could not copy " + floppy + std::string(kUnknownDataPattern) + " to " + directory,
                "No file of that pattern is on the master disk");
    return false;
  }
  for (const std::string& name : names) {
    // Stops at the first failure, which CopyOne has already shown; files copied before it stay
    // where they are.
    if (!CopyOne(run, floppy, name, directory)) return false;
  }
  return true;
}

// C:\vantolis and host.ini give C:\vantolis\host.ini.
std::string PathIn(const std::string& directory, std::string_view name) {
  return directory + "\\" + std::string(name);
}

}  // namespace

// Returns the drive text, such as A:, once the drive has answered, is small enough for a floppy
// and holds the tutor's program.
std::optional<std::string> CheckMasterFloppy(SetupRun& run) {
  Console& console = run.console;
  ShowBanner(run, "Will copy files from Vantolis floppy to hard drive");
  SetCheckWindow(console);
  for (;;) {
    console.ClearWindow();
    console.MoveCursor(5, 2);
    console.WriteText("Give letter of floppy drive ");
    console.MoveCursor(33, 2);
    const std::uint8_t letter = ReadDriveLetter(console);
    const std::string floppy = DriveText(letter);
    ShowNotice(run, "Checking drive");
    // The size is asked for first: a negative one means no usable drive, and one above the floppy
    // limit rules the drive out before any file on it is opened.
    const std::int64_t size_bytes =
        run.disks.DriveSize_bytes(DriveNumberOfLetter(static_cast<char>(letter)));
    // The notice comes between the question and its outcome, so the check window is selected again
    // without clearing the question.
    SetCheckWindow(console);
    console.MoveCursor(5, 4);
    if (size_bytes < 0) {
      WriteCheckMessage(console, "Drive is not ready or does not exist");
    } else if (size_bytes > kLargestFloppy_bytes) {
      WriteCheckMessage(console, "Drive is not a floppy");
    } else if (!run.disks.CanOpenForReading(floppy + "\\" + std::string(kTutorProgramName))) {
      WriteCheckMessage(console, "The disk in the floppy drive is not the VANTOLIS one");
    } else {
      WriteCheckMessage(console, "Floppy ok.");
      return floppy;
    }
    // A yes goes round again and clears the window, removing the old letter and message.
    if (!AskTryAgain(console)) return std::nullopt;
  }
}

// Returns the directory only after it has been entered, whether it was there before or is made
// here.
std::optional<std::string> ChooseHardDrive(SetupRun& run) {
  Console& console = run.console;
  SetCheckWindow(console);
  for (;;) {
    console.ClearWindow();
    console.MoveCursor(5, 2);
    console.WriteText("Give letter of hard drive ");
    console.MoveCursor(32, 2);
    const std::uint8_t letter = ReadDriveLetter(console);
    ShowNotice(run, "Checking drive");
    SetCheckWindow(console);
    // The letter c gives C:\vantolis, as ReadDriveLetter returns upper case.
    const std::string directory = DriveText(letter) + "\\vantolis";
    console.MoveCursor(5, 4);
    const std::int64_t free_bytes =
        run.disks.DriveFree_bytes(DriveNumberOfLetter(static_cast<char>(letter)));
    // One message serves both causes, as this single comparison does not tell a drive problem from
    // a full disk.
    if (free_bytes < kSpaceNeeded_bytes) {
      WriteCheckMessage(console, "Problem with drive or insufficient space");
    } else {
      // Entering is tried before making, so a directory from an earlier installation is used
      // again. Only kNotFound leads to making one; another failure is reported with its own
      // reason.
      const EnterResult entered = run.disks.EnterDirectory(directory);
      if (entered.outcome == EnterOutcome::kEntered) return directory;
      if (entered.outcome == EnterOutcome::kNotFound) {
        ShowNotice(run, "Now making VANTOLIS subdirectory");
        const DiskResult made = run.disks.MakeDirectory(directory);
        SetCheckWindow(console);
        // A directory that was made must also be entered; if making failed, entering is not tried.
        if (made.ok && run.disks.EnterDirectory(directory).outcome == EnterOutcome::kEntered) {
          return directory;
        }
        // If made.ok is true here, it was the entering that failed, so made.reason would not
        // explain it.
        WriteCheckMessage(console,
                          "Cannot make " + directory + ": " +
                              (made.ok ? std::string("it cannot be entered") : made.reason));
      } else {
        WriteCheckMessage(console, "Cannot use " + directory + ": " + entered.reason);
      }
    }
    if (!AskTryAgain(console)) return std::nullopt;
  }
}

// Copies the unknown data files, the single files, the optional ones and last, if wanted, the
// assigner. A false return leaves the window uncleared after the failure has been shown.
bool CopyFiles(SetupRun& run, const std::string& floppy, const std::string& directory) {
  Console& console = run.console;
  SetCheckWindow(console);
  console.ClearWindow();
  for (const std::string_view row : {
           std::string_view(" Selected files and programs will now be copied to the hard"),
           std::string_view(" drive. Not everything is copied. Material best not seen by"),
           std::string_view(" students remains on the master Vantolis floppy disk."),
           std::string_view(""),
       }) {
    console.WriteText(row);
    console.EndLine();
  }
  console.WriteText(" Press any key to continue ");
  (void)ReadPlainKey(console);

  // The list of copied files gets rows 3 to 25 at full width, as the check window has only six
  // rows.
  console.SetWindow(1, 3, 80, 25);
  console.SetBackColour(0);
  console.SetTextColour(15);
  console.ClearWindow();
  if (!CopyUnknownDataFiles(run, floppy, directory)) return false;
  // All of these are required: one that cannot be copied ends the installation.
  for (const std::string_view name : kSingleFilesToCopy) {
    if (!AnnounceAndCopy(run, floppy, name, directory)) return false;
  }
  // A missing window module is passed over, but one that is there and fails to copy counts as a
  // failure.
  if (run.disks.CanOpenForReading(floppy + std::string(kWindowModuleFileName)) &&
      !AnnounceAndCopy(run, floppy, kWindowModuleFileName, directory)) {
    return false;
  }
  // The order of the tests matters: the copy is attempted only when the floppy has the file and
  // the directory does not, so an existing host.ini is left alone.
  if (run.disks.CanOpenForReading(floppy + std::string(kHostSettingsName)) &&
      !run.disks.CanOpenForReading(PathIn(directory, kHostSettingsName)) &&
      !AnnounceAndCopy(run, floppy, kHostSettingsName, directory)) {
    return false;
  }

  console.ClearWindow();
  for (const std::string_view row : {
           std::string_view(""),
           std::string_view(" The next file is the program KALDORE."),
           std::string_view(" This program should be restricted to only one computer since"),
           std::string_view(" it keeps a record of usage by updating a data file."),
           std::string_view(""),
       }) {
    console.WriteText(row);
    console.EndLine();
  }
  console.WriteText(" Copy this file now (Y for yes) ? ");
  // Declining is not a failure: the copy is skipped and the installation still returns true.
  if (IsYes(ReadPlainKey(console)) &&
      !AnnounceAndCopy(run, floppy, kAssignerProgramName, directory)) {
    return false;
  }
  console.ClearWindow();
  return true;
}

}  // namespace vantolis
