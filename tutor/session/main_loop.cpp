#include "tutor/session/main_loop.h"

#include "tutor/rules/naming.h"
#include "tutor/screen/data_menus.h"
#include "tutor/screen/menu_line.h"
#include "tutor/screen/naming_dialogue.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/print_obtained.h"
#include "tutor/screen/pull_down_menu.h"
#include "tutor/screen/screen_layout.h"
#include "tutor/screen/tutor.h"
#include "tutor/screen/user_commands.h"
#include "tutor/session/run_files.h"
#include "tutor/session/student_flow.h"

namespace vantolis {
namespace {}  // namespace

void NameCompound(Tutor& tutor) {
  UserProgress& progress = tutor.progress;
  if (const auto refusal = NamingRefusal(tutor.work())) {
    MessageBox(tutor, *refusal);
    ++progress.PrematureGuesses;
    return;
  }
  if (tutor.unknown.AcceptedNameCount <= 0) {
    // No name could ever match: say so rather than call every name wrong.
    MessageBox(tutor, kNoAcceptedNamesText);
    return;
  }
  const bool correct = IsAcceptedName(tutor.unknown, AskForTheName(tutor));
  if (!correct) ++progress.WrongNames;
  ShowNamingVerdict(tutor, correct);
  if (!correct) return;
  AppendCompletionRecord(tutor);
  if (!tutor.run.QuitRequested) AdvanceToNextUnknown(tutor);
}

void ShowUserCommands(Tutor& tutor) {
  RunState& run = tutor.run;
  int left = 3;
  for (int k = 1; k <= 4; ++k) left += static_cast<int>(tutor.catalogue.MenuTitle[k].size()) + 3;
  const std::vector<std::uint8_t> entries = UserCommandEntries(tutor);
  Remember(run, PullDownMenu(tutor, MenuKind::kCatalogueRecords, left, 5, entries));
  if (run.MenuCommand != menu_command::kClose) {
    switch (run.MenuChoice) {
      case 7:
        ReviewObtained(tutor, Explanations::kWithout);
        break;
      case 8:
        ReviewObtained(tutor, Explanations::kWith);
        break;
      case 9:
        PrintObtained(tutor);
        break;
      case 10:
        ChangeStudentName(tutor);
        break;
      case 11:
        EraseStudentRecord(tutor);
        break;
      default:
        break;
    }
  }
  if (run.MousePresent) tutor.mouse.ShowMousePointer();
}

void DispatchMenuItem(Tutor& tutor) {
  switch (tutor.run.MenuItem) {
    case 1:
      ShowDataMenu(tutor);
      break;
    case 2:
    case 3:
      ShowClassMenus(tutor);
      break;
    case 4:
      NameCompound(tutor);
      break;
    case 5:
      ShowUserCommands(tutor);
      break;
    case 6:
      SaveProgressAndQuit(tutor);
      break;
    default:
      break;
  }
}

void MainLoop(Tutor& tutor) {
  RunState& run = tutor.run;
  run.MenuItem = 1;
  DrawMenuLine(tutor);
  if (run.FirstPass) ShowInstructions(tutor);
  if (run.MousePresent) {
    tutor.mouse.PlaceMousePointer(layout::kPointerHomeX, layout::kPointerHomeY);
    tutor.mouse.ShowMousePointer();
  }
  do {
    MenuLineLoop(tutor);
    run.FirstPass = false;
    if (run.MenuCommand == menu_command::kChoose) DispatchMenuItem(tutor);
  } while (!run.QuitRequested);
}

}  // namespace vantolis
