#include "tutor/session/data_menus.h"

#include "common/menu_tables.h"
#include "tutor/screen/pull_down_menu.h"
#include "tutor/screen/screen_layout.h"
#include "tutor/session/data_requests.h"
#include "tutor/session/tutor.h"

namespace vantolis {
namespace {

constexpr int kDataMenuLeft = 4;

}  // namespace

void ShowDataMenu(Tutor& tutor) {
  Remember(tutor.run,
           PullDownMenu(tutor.screen, tutor.run, tutor.catalogue, tutor.progress,
                        MenuKind::kDataItems, kDataMenuLeft, layout::kBoxTop,
                        menu_tables::DataItems(tutor.unknown.Group), DataItemRequests(tutor)));
}

void ShowClassMenus(Tutor& tutor) {
  RunState& run = tutor.run;
  const Catalogue& catalogue = tutor.catalogue;
  const int menu_item = run.MenuItem;
  int left = static_cast<int>(catalogue.MenuTitle[1].size()) + 7;
  if (menu_item == 3) left = left + static_cast<int>(catalogue.MenuTitle[2].size()) - 1;
  Remember(run,
           PullDownMenu(tutor.screen, run, catalogue, tutor.progress, MenuKind::kCompoundClasses,
                        left, layout::kBoxTop, menu_tables::ClassOrder()));
  if (run.MenuCommand == menu_command::kClose) return;
  Remember(run, PullDownMenu(tutor.screen, run, catalogue, tutor.progress, MenuKind::kDataItems,
                             left, layout::kBoxTop,
                             menu_item == 3 ? menu_tables::DerivativesOfClass(run.MenuChoice)
                                            : menu_tables::TestsOfClass(run.MenuChoice),
                             DataItemRequests(tutor)));
}

}  // namespace vantolis
