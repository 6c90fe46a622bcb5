// A rules file that draws with ncurses, as no rules file may.
#include <curses.h>

namespace vantolis {

void ProbeDrawsWithNcurses() {
  (void)initscr();
}

}  // namespace vantolis
