/*
 * Opens the pull-down boxes of main-menu items 1 to 3 and passes each box's answer to Remember,
 * after which MenuCommand and MenuChoice are read from the run. Requests made inside a data box
 * are served through DataItemRequests.
 */
#include "tutor/session/data_menus.h"

#include "common/menu_tables.h"
#include "tutor/screen/menu_line.h"
#include "tutor/screen/pull_down_menu.h"
#include "tutor/screen/screen_layout.h"
#include "tutor/session/data_requests.h"
#include "tutor/session/tutor.h"

namespace vantolis {

void ShowDataMenu(Tutor& tutor) {
  Remember(tutor.run,
           PullDownMenu(tutor.screen, tutor.run, tutor.catalogue, MenuKind::kDataItems,
                        MenuBoxLeft(tutor.catalogue, 1), layout::kBoxTop,
                        menu_tables::DataItems(tutor.unknown.Group), DataItemRequests(tutor)));
}

void ShowClassMenus(Tutor& tutor) {
  RunState& run = tutor.run;
  const Catalogue& catalogue = tutor.catalogue;
  // Taken once, before Remember touches the run, so both boxes share a left edge and the later
  // choice between derivatives and tests rests on the item that opened them.
  const int menu_item = run.MenuItem;
  const int left = MenuBoxLeft(catalogue, menu_item);
  Remember(run, PullDownMenu(tutor.screen, run, catalogue, MenuKind::kCompoundClasses, left,
                             layout::kBoxTop, menu_tables::ClassOrder()));
  // Past this point MenuChoice is the class picked in the first box.
  if (run.MenuCommand == menu_command::kClose) return;
  Remember(run,
           PullDownMenu(tutor.screen, run, catalogue, MenuKind::kDataItems, left, layout::kBoxTop,
                        menu_item == 3 ? menu_tables::DerivativesOfClass(run.MenuChoice)
                                       : menu_tables::TestsOfClass(run.MenuChoice),
                        DataItemRequests(tutor)));
}

}  // namespace vantolis
