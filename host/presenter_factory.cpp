/*
 * Turns the program's arguments into either an exit code or a presenter to run with.
 * ParseCommandLine sorts the arguments into a CommandLine, and AnswerCommandLine prints what that
 * calls for. When it returns no exit code, ChooseDisplay merges the parsed display with the one
 * from host.ini, and OpenPresenter acts on the result. The functions share no state, so each step
 * depends only on the values passed to it.
 */
#include "host/presenter_factory.h"

#include <cstdio>
#include <cstdlib>

#include "host/terminal_presenter.h"
#include "host/text_out.h"
#include "host/window_presenter.h"

namespace vantolis {
namespace {

constexpr std::string_view kLicenceNotice =
    "Released under the GNU General Public License, version 2 or later.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace

// The first argument that settles the matter ends the scan: "--window --help" asks for help, but
// "--bogus --help" is a usage error because --bogus is met first.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine result;
  bool display_given = false;
  for (const std::string_view argument : arguments) {
    if (argument == "--help" || argument == "--version") {
      result.action =
          argument == "--help" ? CommandLine::Action::kHelp : CommandLine::Action::kVersion;
      return result;
    }
    const bool window = argument == "--window";
    if ((window || argument == "--terminal") && !display_given) {
      result.display = window ? DisplayChoice::kWindow : DisplayChoice::kTerminal;
      display_given = true;
      continue;
    }
    // A second display option also lands here, even one that repeats the first: for "--window
    // --window" the second is the bad argument.
    result.action = CommandLine::Action::kUsageError;
    result.bad_argument = std::string(argument);
    return result;
  }
  return result;
}

// Starts at 1 to skip the program name; with no further arguments the list is empty and the action
// stays kRun.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return ParseCommandLine(arguments);
}

std::string UsageText(std::string_view program_name) {
  std::string text = "Usage: ";
  text += program_name;
  text +=
      " [--window | --terminal]\n"
      "       ";
  text += program_name;
  text +=
      " --help | --version\n"
      "  --window     show the screen in a window (needs a display)\n"
      "  --terminal   show the screen in this terminal (at least 80 x 25)\n"
      "Without either, a window is used when a display can be opened, else the\n"
      "terminal; display=window or display=terminal in host.ini decides the same.\n";
  return text;
}

std::optional<int> AnswerCommandLine(const CommandLine& command_line, std::string_view program_name,
                                     std::string_view version) {
  switch (command_line.action) {
    case CommandLine::Action::kRun:
      return std::nullopt;
    case CommandLine::Action::kHelp:
      WriteText(stdout, {UsageText(program_name)});
      return 0;
    case CommandLine::Action::kVersion:
      WriteText(stdout, {program_name, " ", version, "\n", kLicenceNotice});
      return 0;
    case CommandLine::Action::kUsageError:
      WriteText(stderr, {program_name, ": argument not understood: ", command_line.bad_argument,
                         "\n", UsageText(program_name)});
      return 2;
  }
  // Reached only if the action holds a value outside the enumeration; it then counts as a usage
  // error, without a message.
  return 2;
}

DisplayChoice ChooseDisplay(DisplayChoice command_line, DisplayChoice host_ini) {
  return command_line != DisplayChoice::kAuto ? command_line : host_ini;
}

std::unique_ptr<ConsolePresenter> OpenPresenter(DisplayChoice choice, std::string& error,
                                                std::string_view window_title,
                                                PictureChoice pictures) {
  // A forced choice returns straight from its case, so a window that fails to open is not replaced
  // by a terminal. Only kAuto goes on to the fallback below.
  switch (choice) {
    case DisplayChoice::kWindow:
      return OpenWindowPresenter(error, window_title);
    case DisplayChoice::kTerminal:
      return OpenTerminalPresenter(error, pictures);
    case DisplayChoice::kAuto:
      break;
  }
  // A desktop names its display in the environment; without one the window
  // is not tried at all (probing would only print the libraries' complaints).
  std::string window_error = "no display is named (DISPLAY, WAYLAND_DISPLAY)";
  // Only the presence of a variable counts, so one set to an empty string still leads to an
  // attempt at the window.
  const bool display_named =
      std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (display_named) {
    if (auto window = OpenWindowPresenter(window_error, window_title)) return window;
  }
  auto terminal = OpenTerminalPresenter(error, pictures);
  // The right-hand side is built before the assignment, so the terminal's reason in `error`
  // survives inside the combined message.
  if (!terminal) error = "no window (" + window_error + ") and no terminal (" + error + ")";
  return terminal;
}

}  // namespace vantolis
