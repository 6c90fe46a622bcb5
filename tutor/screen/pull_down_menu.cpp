#include "tutor/screen/pull_down_menu.h"

#include <string>
#include <vector>

#include "common/box_geometry.h"
#include "common/item_numbers.h"
#include "tutor/screen/menu_line.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/screen.h"
#include "tutor/screen/screen_layout.h"

namespace vantolis {
namespace {

// One open box: what it lists and where, and which entry was drawn highlighted.
class PullDownBox {
 public:
  PullDownBox(Screen& screen, RunState& run, const Catalogue& catalogue, MenuKind kind, int left,
              int top, std::span<const std::uint8_t> entries)
      : screen_(screen), run_(run), catalogue_(catalogue), kind_(kind) {
    for (const std::uint8_t e : entries) {
      if (e == 0 || entries_.size() == kMaxMenuEntries) break;
      entries_.push_back(e);
      title_lengths_.push_back(static_cast<int>(Title(e).size()));
    }
    box_ = MakeBoxGeometry(title_lengths_, left, top);
  }

  [[nodiscard]] Screen& screen() const { return screen_; }
  [[nodiscard]] RunState& run() const { return run_; }
  [[nodiscard]] MenuKind kind() const { return kind_; }
  [[nodiscard]] int size() const { return static_cast<int>(entries_.size()); }
  [[nodiscard]] std::uint8_t Entry(int position) const {
    return entries_[static_cast<std::size_t>(position - 1)];
  }
  [[nodiscard]] const BoxGeometry& geometry() const { return box_; }
  [[nodiscard]] const std::vector<int>& title_lengths() const { return title_lengths_; }

  [[nodiscard]] const BoundedText& Title(int e) const {
    const Catalogue& c = catalogue_;
    switch (kind_) {
      case MenuKind::kDataItems:
        return c.ItemTitle[e];
      case MenuKind::kCompoundClasses:
        return c.ClassTitle[e];
      case MenuKind::kCatalogueRecords:
        break;
    }
    return c.MenuTitle[e];
  }
  [[nodiscard]] const BoundedText& Hint(int e) const {
    const Catalogue& c = catalogue_;
    switch (kind_) {
      case MenuKind::kDataItems:
        return c.ItemHint[e];
      case MenuKind::kCompoundClasses:
        return c.ClassHint[e];
      case MenuKind::kCatalogueRecords:
        break;
    }
    return c.MenuHint[e];
  }
  [[nodiscard]] const BoundedText& Help(int e) const {
    const Catalogue& c = catalogue_;
    switch (kind_) {
      case MenuKind::kDataItems:
        return c.ItemHelp[e];
      case MenuKind::kCompoundClasses:
        return c.ClassHelp[e];
      case MenuKind::kCatalogueRecords:
        break;
    }
    return c.MenuHelp[e];
  }

  // The open box as the text window, black on light grey.
  void SetBoxWindow() {
    Console& console = screen_.console;
    console.SetWindow(box_.left, box_.top, box_.right(), box_.bottom());
    console.SetBackColour(15);
    console.SetTextColour(0);
  }

  // The box cleared and every entry written unhighlighted.
  void DrawBox() {
    SetBoxWindow();
    WithPointerHidden([this] { screen_.console.ClearWindow(); });
    for (int j = 1; j <= size(); ++j) WriteEntry(j);
    highlighted_ = 0;
  }

  // Moves the highlight to `position` when it is not drawn there yet, with
  // the hint of the entry on row 23.
  void DrawHighlight(int position) {
    if (position == highlighted_) return;
    Console& console = screen_.console;
    if (highlighted_ != 0) {
      console.SetBackColour(15);
      console.SetTextColour(0);
      WriteEntry(highlighted_);
    }
    if (run_.MousePresent) screen_.mouse.WaitMouseRelease();
    console.SetBackColour(12);
    console.SetTextColour(15);
    WriteEntry(position);
    console.SetBackColour(15);
    console.SetTextColour(0);
    highlighted_ = position;
    console.SetWindow(1, layout::kHintRow, kScreenColumns, layout::kHintRow);
    console.SetBackColour(15);
    console.ClearWindow();
    console.WriteText(" ");
    console.WriteText(Hint(Entry(position)).view());
    SetBoxWindow();
  }

  // Clears the box to black when it closes.
  void Close() {
    WithPointerHidden([this] {
      SetBoxWindow();
      screen_.console.SetBackColour(0);
      screen_.console.ClearWindow();
    });
  }

 private:
  template <typename F>
  void WithPointerHidden(F&& draw) {
    const bool mouse = run_.MousePresent;
    if (mouse) screen_.mouse.HideMousePointer();
    draw();
    if (mouse) screen_.mouse.ShowMousePointer();
  }

  // Writes the entry at its place in the colours now set, within its column.
  void WriteEntry(int position) {
    const std::string_view title = Title(Entry(position)).view();
    const int shown = box_.ShownLength(position, static_cast<int>(title.size()));
    WithPointerHidden([&] {
      screen_.console.MoveCursor(box_.EntryColumn(position), box_.EntryRow(position));
      screen_.console.WriteText(title.substr(0, static_cast<std::size_t>(shown)));
    });
  }

  Screen& screen_;
  RunState& run_;
  const Catalogue& catalogue_;
  MenuKind kind_;
  std::vector<std::uint8_t> entries_;
  std::vector<int> title_lengths_;
  BoxGeometry box_;
  int highlighted_ = 0;
};

// The item of a data box requested on Enter or a left click.
// A spectrum takes the whole screen: the box is drawn again after it.
void RequestItem(PullDownBox& box, const DataItemActions& actions, int item) {
  const bool spectrum = IsSpectrumItem(item);
  if (spectrum && box.run().MousePresent) box.screen().mouse.WaitMouseRelease();
  actions.request(item);
  if (spectrum) box.DrawBox();  // the highlight and its hint are drawn again by the loop
  box.SetBoxWindow();
}

// The command a poll with no key brings: the highlight follows the pointer
// over the titles; a left click chooses the entry under it and closes the box
// anywhere else (on the menu line too), and the right button asks for help.
std::uint8_t PointerCommand(const PullDownBox& box, const MouseReport& pointer) {
  RunState& run = box.run();
  std::uint8_t command = menu_command::kNothing;
  const int b = pointer.buttons;
  if (b != 0 && Mouse::RowOf(pointer.y) == layout::kMenuRow) command = menu_command::kClose;
  const int picked = EntryUnderPointer(box.geometry(), box.title_lengths(), pointer.x, pointer.y);
  if (picked > 0) {
    run.MenuEntry = static_cast<std::uint8_t>(picked);
    if (b == 1) {
      command = menu_command::kChoose;
      if (box.kind() == MenuKind::kCompoundClasses) run.ClickedOpen = true;
    }
  }
  if (b == 2) {
    command = menu_command::kHelp;
  } else if (b == 1 && picked == 0) {
    command = menu_command::kClose;
  }
  return command;
}

// Carries out one command on the open box; answers the command, kClose when
// it closes the box.
std::uint8_t ApplyCommand(PullDownBox& box, const DataItemActions& actions, std::uint8_t command) {
  Screen& screen = box.screen();
  RunState& run = box.run();
  const MenuKind kind = box.kind();
  const int e = box.Entry(run.MenuEntry);
  switch (command) {
    case menu_command::kUp:
      if (run.MenuEntry == 1) return menu_command::kClose;
      --run.MenuEntry;
      break;
    case menu_command::kDown:
      run.MenuEntry =
          static_cast<std::uint8_t>(run.MenuEntry == box.size() ? 1 : run.MenuEntry + 1);
      break;
    case menu_command::kLeft:
    case menu_command::kRight:
      run.MenuEntry = static_cast<std::uint8_t>(OtherColumnEntry(
          box.geometry(), run.MenuEntry,
          command == menu_command::kLeft ? ColumnMove::kLeft : ColumnMove::kRight));
      break;
    case menu_command::kChoose:
      if (kind == MenuKind::kDataItems) RequestItem(box, actions, e);
      break;
    case menu_command::kEscape:
    case menu_command::kPageUp:
      return menu_command::kClose;
    case menu_command::kHelp:
      MessageBox(screen, run, box.Help(e).view());
      if (kind == MenuKind::kDataItems) actions.item_help_shown(e);
      box.SetBoxWindow();
      break;
    case menu_command::kResultHelp:
      if (kind == MenuKind::kDataItems) {
        actions.result_help(e);
      } else {
        MessageBox(screen, run, "No help is available for this.");
      }
      box.SetBoxWindow();
      break;
    default:
      break;
  }
  return command;
}

}  // namespace

void Remember(RunState& run, const BoxOutcome& outcome) {
  run.MenuCommand = outcome.command;
  run.MenuChoice = outcome.choice;
}

BoxOutcome PullDownMenu(Screen& screen, RunState& run, const Catalogue& catalogue, MenuKind kind,
                        int left, int top, std::span<const std::uint8_t> entries,
                        const DataItemActions& actions) {
  PullDownBox box(screen, run, catalogue, kind, left, top, entries);
  if (box.size() == 0) return {menu_command::kClose, 0};
  const BoxGeometry& geometry = box.geometry();
  run.MenuEntry = 1;
  box.DrawBox();
  if (run.MousePresent) {
    if (run.ClickedOpen) {
      run.ClickedOpen = false;
      screen.mouse.PlaceMousePointer(PointerXOfColumn(geometry.left + 1),
                                     PointerYOfRow(geometry.top));
    } else {
      screen.mouse.PlaceMousePointer(layout::kPointerHomeX, layout::kPointerHomeY);
    }
  }

  std::uint8_t command = menu_command::kNothing;
  InputLook look = InputLook::kAtOnce;
  for (;;) {
    box.DrawHighlight(run.MenuEntry);
    command = menu_command::kNothing;
    const PolledInput input = screen.pump.Poll(screen.console, look);
    if (input.key_waiting) {
      command = ReadCommand(screen);
      if (run.MousePresent) {
        screen.mouse.WaitMouseRelease();
        screen.mouse.PlaceMousePointer(layout::kPointerHomeX, layout::kPointerHomeY);
      }
    } else if (run.MousePresent) {
      command = PointerCommand(box, input.pointer);
    }
    command = ApplyCommand(box, actions, command);
    if (command == menu_command::kClose) break;
    if (command == menu_command::kChoose && kind != MenuKind::kDataItems) break;
    look = command == menu_command::kNothing ? InputLook::kAfterWait : InputLook::kAtOnce;
  }

  const std::uint8_t choice = box.Entry(run.MenuEntry);
  box.Close();
  return {command, choice};
}

}  // namespace vantolis
