#pragma once
// The command line both programs share and the choice of presenter: the
// window when a display can be opened, the terminal otherwise, unless the
// command line or host.ini (display=window|terminal) forces one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console_presenter.h"
#include "host/host_config.h"

namespace vantolis {

struct CommandLine {
  enum class Action : std::uint8_t { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  DisplayChoice display = DisplayChoice::kAuto;
  std::string bad_argument;  // kUsageError: what was not understood
};

// The arguments after the program name: none, --terminal or --window (one of
// them), --help, --version. Anything else is a usage error.
[[nodiscard]] CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);
[[nodiscard]] CommandLine ParseCommandLine(int argc, const char* const* argv);

// Answers --help (on standard output, exit code 0), --version (likewise) and
// a usage error (on standard error, exit code 2). Nothing for kRun: the
// program goes on.
[[nodiscard]] std::optional<int> AnswerCommandLine(const CommandLine& command_line,
                                                   std::string_view program_name,
                                                   std::string_view version);
[[nodiscard]] std::string UsageText(std::string_view program_name);

// The command line wins over host.ini; kAuto when neither says.
[[nodiscard]] DisplayChoice ChooseDisplay(DisplayChoice command_line, DisplayChoice host_ini);

// Opens the presenter `choice` asks for (kAuto: the window if a display can
// be opened, else the terminal); a window is titled `window_title`, a
// terminal shows pictures as `pictures` says. Nothing, with the reason in
// `error`, when it cannot be had.
std::unique_ptr<ConsolePresenter> OpenPresenter(DisplayChoice choice, std::string& error,
                                                std::string_view window_title = "Vantolis",
                                                PictureChoice pictures = PictureChoice::kAuto);

}  // namespace vantolis
