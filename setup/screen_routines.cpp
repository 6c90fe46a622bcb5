/*
 * Draws the messages of the setup dialogues and reads their keys. Each routine sets its own window
 * and colours on the shared console and leaves that window current, so whatever draws next must
 * set its own. Notices and banners share DrawBox; the end message and the failure report wait in
 * ReadPlainKey.
 */
#include "setup/screen_routines.h"

#include <algorithm>
#include <string>

namespace vantolis {
namespace {

// The blue one-row box of a notice or a banner on the given screen row.
void DrawBox(Console& console, std::string_view text, int screen_row) {
  // One blank goes before the text and one column stays free after it, since filling the last
  // column would wrap and scroll the only row away. On 80 columns a text of 20 gets columns 30 to
  // 51.
  const int width = static_cast<int>(std::min<std::size_t>(text.size(), kScreenColumns - 2));
  const int left = (kScreenColumns - width) / 2;
  console.SetWindow(left, screen_row, left + width + 1, screen_row);
  console.SetBackColour(1);
  console.ClearWindow();
  console.SetTextColour(15);
  console.WriteText(" ");
  console.WriteText(text.substr(0, static_cast<std::size_t>(width)));
}

}  // namespace

void ShowNotice(SetupRun& run, std::string_view text) {
  Console& console = run.console;
  DrawBox(console, text, 8);
  console.Pause(kNoticeShown_ms);
  console.SetBackColour(0);
  console.ClearWindow();
}

void ShowBanner(SetupRun& run, std::string_view text) {
  DrawBox(run.console, text, 5);
}

void ShowEndMessage(SetupRun& run, std::string_view text) {
  Console& console = run.console;
  console.SetWindow(1, 4, 79, 25);
  console.SetBackColour(0);
  console.ClearWindow();
  console.SetTextColour(15);
  // "Program now ends" has 16 characters and starts at column 32. A text of 80 would give column
  // 0, outside the window.
  console.MoveCursor(40 - static_cast<int>(text.size() / 2), 10);
  console.WriteText(text);
  console.EndLine();
  console.WriteText("                                (Press a key)");
  console.EndLine();
  (void)ReadPlainKey(console);
}

void ShowSetupTitle(SetupRun& run) {
  Console& console = run.console;
  console.SetWindow(1, 1, 80, 2);
  console.SetBackColour(0);
  console.ClearWindow();
  console.MoveCursor(12, 1);
  console.SetTextColour(14);
  console.WriteText("This setup program is for use with the VANTOLIS program v4.2");
  console.EndLine();
  console.WriteText("                         ");
  console.WriteText(std::string_view(run.maker_notice).substr(0, 55));
}

void ShowFailure(SetupRun& run, std::string_view what, std::string_view reason) {
  // A blank and 63 characters use 64 of the 65 columns, so the line never wraps by itself.
  constexpr std::size_t kRoom = 63;  // the window's width less a margin
  Console& console = run.console;
  console.SetWindow(8, 10, 72, 16);
  console.SetBackColour(4);
  console.SetTextColour(15);
  console.ClearWindow();
  console.EndLine();
  console.WriteText(" ");
  console.WriteText(what.substr(0, kRoom));
  console.EndLine();
  console.WriteText(" ");
  console.WriteText(reason.substr(0, kRoom));
  console.EndLine();
  console.EndLine();
  console.WriteText("  (Press a key)");
  (void)ReadPlainKey(console);
  console.SetBackColour(0);
  console.ClearWindow();
}

std::uint8_t ReadPlainKey(Console& console) {
  const std::uint8_t key = console.ReadKeyCode();
  // F9 arrives as 0 and then 67, which is also the code of 'C'. Left unread, the 67 would answer
  // the menu.
  if (key == 0) (void)console.ReadKeyCode();
  return key;
}

}  // namespace vantolis
