#include "tutor/screen/pull_down_menu.h"

#include <string>
#include <vector>

#include "common/box_geometry.h"
#include "tutor/rules/result_requests.h"
#include "tutor/screen/data_requests.h"
#include "tutor/screen/menu_line.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/screen_layout.h"
#include "tutor/screen/tutor.h"

namespace vantolis {
namespace {

// One open box: what it lists and where, and which entry was drawn highlighted.
class PullDownBox {
 public:
  PullDownBox(Tutor& tutor, MenuKind kind, int left, int top, std::span<const std::uint8_t> entries)
      : tutor_(tutor), kind_(kind) {
    for (const std::uint8_t e : entries) {
      if (e == 0 || entries_.size() == kMaxMenuEntries) break;
      entries_.push_back(e);
      title_lengths_.push_back(static_cast<int>(Title(e).size()));
    }
    box_ = MakeBoxGeometry(title_lengths_, left, top);
  }

  [[nodiscard]] int size() const { return static_cast<int>(entries_.size()); }
  [[nodiscard]] std::uint8_t Entry(int position) const {
    return entries_[static_cast<std::size_t>(position - 1)];
  }
  [[nodiscard]] const BoxGeometry& geometry() const { return box_; }
  [[nodiscard]] const std::vector<int>& title_lengths() const { return title_lengths_; }

  [[nodiscard]] const BoundedText& Title(int e) const {
    const Catalogue& c = tutor_.catalogue;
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
    const Catalogue& c = tutor_.catalogue;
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
    const Catalogue& c = tutor_.catalogue;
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
    Console& console = tutor_.console;
    console.SetWindow(box_.left, box_.top, box_.right(), box_.bottom());
    console.SetBackColour(15);
    console.SetTextColour(0);
  }

  // The box cleared and every entry written unhighlighted.
  void DrawBox() {
    SetBoxWindow();
    WithPointerHidden([this] { tutor_.console.ClearWindow(); });
    for (int j = 1; j <= size(); ++j) WriteEntry(j);
    highlighted_ = 0;
  }

  // Moves the highlight to `position` when it is not drawn there yet, with
  // the hint of the entry on row 23.
  void DrawHighlight(int position) {
    if (position == highlighted_) return;
    Console& console = tutor_.console;
    if (highlighted_ != 0) {
      console.SetBackColour(15);
      console.SetTextColour(0);
      WriteEntry(highlighted_);
    }
    if (tutor_.run.MousePresent) tutor_.mouse.WaitMouseRelease();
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
      tutor_.console.SetBackColour(0);
      tutor_.console.ClearWindow();
    });
  }

 private:
  template <typename F>
  void WithPointerHidden(F&& draw) {
    const bool mouse = tutor_.run.MousePresent;
    if (mouse) tutor_.mouse.HideMousePointer();
    draw();
    if (mouse) tutor_.mouse.ShowMousePointer();
  }

  // Writes the entry at its place in the colours now set, within its column.
  void WriteEntry(int position) {
    const std::string_view title = Title(Entry(position)).view();
    const int shown = box_.ShownLength(position, static_cast<int>(title.size()));
    WithPointerHidden([&] {
      tutor_.console.MoveCursor(box_.EntryColumn(position), box_.EntryRow(position));
      tutor_.console.WriteText(title.substr(0, static_cast<std::size_t>(shown)));
    });
  }

  Tutor& tutor_;
  MenuKind kind_;
  std::vector<std::uint8_t> entries_;
  std::vector<int> title_lengths_;
  BoxGeometry box_;
  int highlighted_ = 0;
};

// The item of a data box requested on Enter or a left click.
void RequestItem(Tutor& tutor, PullDownBox& box, int item) {
  if (IsSpectrumItem(item)) {
    if (tutor.run.MousePresent) tutor.mouse.WaitMouseRelease();
    RequestSpectrum(tutor, item);
    box.DrawBox();  // the highlight and its hint are drawn again by the loop
  } else if (IsResultItem(item)) {
    RequestTest(tutor, item);
  } else {
    RequestDerivative(tutor, item);
  }
  box.SetBoxWindow();
}

// The command a poll with no key brings: the highlight follows the pointer
// over the titles; a left click chooses the entry under it and closes the box
// anywhere else (on the menu line too), and the right button asks for help.
std::uint8_t PointerCommand(Tutor& tutor, const PullDownBox& box, MenuKind kind,
                            const MouseReport& pointer) {
  RunState& run = tutor.run;
  std::uint8_t command = menu_command::kNothing;
  const int b = pointer.buttons;
  if (b != 0 && Mouse::RowOf(pointer.y) == layout::kMenuRow) command = menu_command::kClose;
  const int picked = EntryUnderPointer(box.geometry(), box.title_lengths(), pointer.x, pointer.y);
  if (picked > 0) {
    run.MenuEntry = static_cast<std::uint8_t>(picked);
    if (b == 1) {
      command = menu_command::kChoose;
      if (kind == MenuKind::kCompoundClasses) run.ClickedOpen = true;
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
std::uint8_t ApplyCommand(Tutor& tutor, PullDownBox& box, MenuKind kind, std::uint8_t command) {
  RunState& run = tutor.run;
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
      if (kind == MenuKind::kDataItems) RequestItem(tutor, box, e);
      break;
    case menu_command::kEscape:
    case menu_command::kPageUp:
      return menu_command::kClose;
    case menu_command::kHelp:
      MessageBox(tutor, box.Help(e).view());
      if (kind == MenuKind::kDataItems) tutor.progress.ItemHelpUsed[e] = true;
      box.SetBoxWindow();
      break;
    case menu_command::kResultHelp:
      if (kind == MenuKind::kDataItems) {
        HelpAboutResult(tutor, e);
      } else {
        MessageBox(tutor, "No help is available for this.");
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

BoxOutcome PullDownMenu(Tutor& tutor, MenuKind kind, int left, int top,
                        std::span<const std::uint8_t> entries) {
  RunState& run = tutor.run;
  PullDownBox box(tutor, kind, left, top, entries);
  if (box.size() == 0) return {menu_command::kClose, 0};
  const BoxGeometry& geometry = box.geometry();
  run.MenuEntry = 1;
  box.DrawBox();
  if (run.MousePresent) {
    if (run.ClickedOpen) {
      run.ClickedOpen = false;
      tutor.mouse.PlaceMousePointer(PointerXOfColumn(geometry.left + 1),
                                    PointerYOfRow(geometry.top));
    } else {
      tutor.mouse.PlaceMousePointer(layout::kPointerHomeX, layout::kPointerHomeY);
    }
  }

  std::uint8_t command = menu_command::kNothing;
  InputLook look = InputLook::kAtOnce;
  for (;;) {
    box.DrawHighlight(run.MenuEntry);
    command = menu_command::kNothing;
    const PolledInput input = tutor.pump.Poll(tutor.console, look);
    if (input.key_waiting) {
      ReadCommand(tutor, command);
      if (run.MousePresent) {
        tutor.mouse.WaitMouseRelease();
        tutor.mouse.PlaceMousePointer(layout::kPointerHomeX, layout::kPointerHomeY);
      }
    } else if (run.MousePresent) {
      command = PointerCommand(tutor, box, kind, input.pointer);
    }
    command = ApplyCommand(tutor, box, kind, command);
    if (command == menu_command::kClose) break;
    if (command == menu_command::kChoose && kind != MenuKind::kDataItems) break;
    look = command == menu_command::kNothing ? InputLook::kAfterWait : InputLook::kAtOnce;
  }

  const std::uint8_t choice = box.Entry(run.MenuEntry);
  box.Close();
  return {command, choice};
}

}  // namespace vantolis
