/*
 * Alternates between the menu line and the chosen item's handler until QuitRequested is set.
 * Handlers return nothing to the loop, so quitting travels through that flag in the run. Naming a
 * compound goes from refusal checks to verdict, log and next unknown; the student's commands open
 * a box and apply the marks a review returns.
 */
#include "tutor/session/main_loop.h"

#include "common/menu_tables.h"
#include "tutor/rules/naming.h"
#include "tutor/rules/progress_marks.h"
#include "tutor/rules/student_commands.h"
#include "tutor/screen/menu_line.h"
#include "tutor/screen/naming_dialogue.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/print_obtained.h"
#include "tutor/screen/pull_down_menu.h"
#include "tutor/screen/screen_layout.h"
#include "tutor/screen/user_commands.h"
#include "tutor/session/data_menus.h"
#include "tutor/session/data_requests.h"
#include "tutor/session/run_files.h"
#include "tutor/session/student_flow.h"
#include "tutor/session/tutor.h"

namespace vantolis {
namespace {

// The menu line's help keys: the catalogue's help on the item (F1), the
// rules' help about the unknown (F2).
MenuLineHelp MenuLineHelpOf(Tutor& tutor) {
  return {
      .main_menu =
          [&tutor] {
            ApplyMarks(tutor.progress,
                       MainMenuHelp(tutor.screen, tutor.run, tutor.catalogue, tutor.settings));
          },
      .about_unknown = [&tutor](int kind) { HelpAboutUnknown(tutor, kind); },
  };
}

}  // namespace

void NameCompound(Tutor& tutor) {
  UserProgress& progress = tutor.progress;
  if (const auto refusal = NamingRefusal(tutor.work())) {
    MessageBox(tutor.screen, tutor.run, *refusal);
    // A premature attempt never reaches the name prompt, and it raises this counter rather than
    // WrongNames.
    ++progress.PrematureGuesses;
    return;
  }
  if (tutor.unknown.AcceptedNameCount <= 0) {
    // No name could ever match: say so rather than call every name wrong.
    MessageBox(tutor.screen, tutor.run, kNoAcceptedNamesText);
    return;
  }
  const bool correct = IsAcceptedName(tutor.unknown, AskForTheName(tutor.screen, tutor.run));
  // Counted before the verdict is shown, so ShowNamingVerdict is handed progress that already
  // includes this attempt.
  if (!correct) ++progress.WrongNames;
  ShowNamingVerdict(tutor.screen, tutor.run, tutor.progress, correct);
  if (!correct) return;
  // Must precede the advance, because the record quotes the accepted name of the unknown still
  // loaded.
  AppendCompletionRecord(tutor);
  // Once a quit is requested the advance is skipped, leaving the assigned unknowns as they are.
  if (!tutor.run.QuitRequested) AdvanceToNextUnknown(tutor);
}

void ShowUserCommands(Tutor& tutor) {
  RunState& run = tutor.run;
  const int left = MenuBoxLeft(tutor.catalogue, 5);
  const std::vector<std::uint8_t> entries = UserCommandEntries(tutor.settings);
  Remember(run, PullDownMenu(tutor.screen, run, tutor.catalogue, MenuKind::kCatalogueRecords, left,
                             layout::kBoxTop, entries));
  // A closed box leaves no choice to act on, so MenuChoice is read only otherwise. The cases
  // compare catalogue records rather than places in the box, whose entries depend on the settings.
  if (run.MenuCommand != menu_command::kClose) {
    switch (run.MenuChoice) {
      case menu_tables::kReviewRecord:
        ApplyMarks(tutor.progress,
                   ReviewObtained(tutor.screen, tutor.run, tutor.work(), Explanations::kWithout));
        break;
      case menu_tables::kReviewWithHelpRecord:
        ApplyMarks(tutor.progress,
                   ReviewObtained(tutor.screen, tutor.run, tutor.work(), Explanations::kWith));
        break;
      case menu_tables::kPrintRecord:
        PrintObtained(tutor.screen, tutor.run, tutor.settings, tutor.catalogue, tutor.unknown,
                      tutor.progress);
        break;
      case menu_tables::kChangeNameRecord:
        ChangeStudentName(tutor.screen, tutor.run, tutor.progress);
        break;
      case menu_tables::kEraseRecord:
        EraseStudentRecord(tutor);
        break;
      default:
        break;
    }
  }
  // Reached on every path that returns here, a closed box included, so the pointer is visible
  // again at the menu line.
  if (run.MousePresent) tutor.screen.mouse.ShowMousePointer();
}

void DispatchMenuItem(Tutor& tutor) {
  switch (tutor.run.MenuItem) {
    case 1:
      ShowDataMenu(tutor);
      break;
    case 2:
    case 3:
      // Items 2 and 3 share one handler, which reads MenuItem again to tell tests from
      // derivatives.
      ShowClassMenus(tutor);
      break;
    case 4:
      NameCompound(tutor);
      break;
    case 5:
      ShowUserCommands(tutor);
      break;
    case 6:
      // QuitRequested is set whether or not the save succeeds, so the loop ends after this item.
      SaveProgressAndQuit(tutor);
      break;
    default:
      break;
  }
}

void MainLoop(Tutor& tutor) {
  RunState& run = tutor.run;
  // Set before the line is drawn, so that drawing already finds item 1 current.
  run.MenuItem = 1;
  DrawMenuLine(tutor.screen, tutor.run, tutor.catalogue);
  if (run.FirstPass) ShowInstructions(tutor.screen, tutor.run);
  if (run.MousePresent) {
    tutor.screen.mouse.PlaceMousePointer(layout::kPointerHomeX, layout::kPointerHomeY);
    tutor.screen.mouse.ShowMousePointer();
  }
  const MenuLineHelp help = MenuLineHelpOf(tutor);
  do {
    MenuLineLoop(tutor.screen, run, tutor.catalogue, help);
    // Cleared only after the first stay at the menu line, so MenuLineLoop still sees FirstPass set
    // that one time.
    run.FirstPass = false;
    if (run.MenuCommand == menu_command::kChoose) DispatchMenuItem(tutor);
  } while (!run.QuitRequested);
}

}  // namespace vantolis
