#pragma once
// What the setup tests share: a run of the setup program over the scripted
// console and the fake disks, a realistic vantolis.ini, and ways to look at
// the screens the program showed while it waited for keys.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/text_writer.h"
#include "host/scripted_presenter.h"
#include "setup/setup_run.h"
#include "tests/setup/fake_disks.h"

namespace vantolis {

// A vantolis.ini as a supervisor would have it: 32 lines, descriptive text
// on the lines the programs skip.
inline std::vector<std::string> SampleConfig() {
  return {"Vantolis configuration: values are read by their line number",
          "Change values only; never add or remove lines",
          "Location of user.txt (blank for the Vantolis directory)",
          "",
          "Highest unknown number in group 1",
          "29",
          "Highest unknown number in group 2",
          "59",
          "Highest unknown number in group 3",
          "75",
          "Show the unknown's number (TRUE or FALSE)",
          "FALSE",
          "Help levels: 1 none, 2 group 1, 3 groups 1 and 2, 4 all groups",
          "Help is given when the level is greater than the unknown's group",
          "Help about results and items",
          "4",
          "Help about the unknown at the main menu",
          "3",
          "Rules on the order of work (TRUE or FALSE)",
          "",
          "Essential tests before derivatives",
          "TRUE",
          "Derivatives before naming",
          "TRUE",
          "Printer port: LPT1, LPT2 or blank",
          "LPT1",
          "Graphics printer: HP, EP8, EP24 or blank",
          "HP LaserJet, Epson 8-pin or 24-pin dot matrix",
          "HP",
          "Allow the New user option (TRUE or FALSE)",
          "TRUE",
          "End of the configuration"};
}

class SetupTest : public ::testing::Test {
 protected:
  ScriptedPresenter presenter;
  Console console{presenter};
  FakeDisks disks;
  SetupRun run{console, disks};

  [[nodiscard]] std::string Row(int row) const { return console.screen().RowText(row); }

  // A master disk in drive `letter`: a 1.44 MB floppy with the tutor's files
  // and two unknown data files (and kaldore, which is not copied unasked).
  void GiveMasterDisk(char letter = 'A') {
    disks.size_bytes[letter] = 1'457'664;
    disks.free_bytes[letter] = 0;
    const std::string root = std::string(1, letter) + ":\\";
    for (const char* name :
         {"unk01.txt", "unk45.txt", "cclasses.txt", "mainmenu.txt", "titles.txt", "vantolis",
          "user.txt", "kaldore", "vantolis.doc", "setup", "notes.txt"}) {
      disks.AddFile(root + name, std::string("contents of ") + name);
    }
    disks.AddFile(root + "vantolis.ini", JoinCrLfLines(SampleConfig()));
  }
  void GiveHardDrive(char letter = 'C', std::int64_t free_bytes = 50'000'000) {
    disks.size_bytes[letter] = 500'000'000'000;
    disks.free_bytes[letter] = free_bytes;
  }

  // Whether any screen shown while the program waited for a key had `text`
  // at screen column `col` of screen row `row`.
  [[nodiscard]] bool ShownAt(std::string_view text, int col, int row) const {
    for (const TextScreen& screen : presenter.screens_at_waits()) {
      if (screen.RowText(row).substr(static_cast<std::size_t>(col - 1), text.size()) == text) {
        return true;
      }
    }
    return false;
  }
  // The index of the first wait whose screen showed `text` anywhere; -1 if none.
  [[nodiscard]] int FirstWaitShowing(std::string_view text) const {
    const auto& screens = presenter.screens_at_waits();
    for (std::size_t i = 0; i < screens.size(); ++i) {
      for (int row = 1; row <= kScreenRows; ++row) {
        if (screens[i].RowText(row).find(text) != std::string::npos) return static_cast<int>(i);
      }
    }
    return -1;
  }
};

}  // namespace vantolis
