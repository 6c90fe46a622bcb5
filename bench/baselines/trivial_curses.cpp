// The baseline of the terminal figures: a trivial ncurses program that fills
// an 80 x 25 screen with a menu line and text, then moves a highlight along
// the menu line for every key (q ends it). It waits for keys in getch.
#include <curses.h>

#include <array>

int main() {
  initscr();
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  start_color();
  init_pair(1, COLOR_YELLOW, COLOR_BLUE);
  init_pair(2, COLOR_BLUE, COLOR_WHITE);
  bkgd(COLOR_PAIR(1));
  constexpr std::array<const char*, 6> kItems = {"Data and spectra", "Class tests", "Derivatives",
                                                 "Identify",         "Review",      "Quit"};
  for (int row = 0; row < 25; ++row) mvprintw(row, 0, "%-79s", "A line of text on the screen.");
  int item = 0;
  for (;;) {
    move(2, 4);
    for (int k = 0; k < 6; ++k) {
      if (k == item) attron(COLOR_PAIR(2));
      printw("%s", kItems[static_cast<unsigned>(k)]);
      if (k == item) attroff(COLOR_PAIR(2));
      printw("   ");
    }
    refresh();
    const int key = getch();
    if (key == 'q' || key == ERR) break;
    item = (item + 1) % 6;
  }
  endwin();
  return 0;
}
