#pragma once
// The setup program's body: the title, the choice between installing,
// changing the options and quitting, the chosen flow and the closing screen.

#include <cstdint>

#include "setup/setup_run.h"

namespace vantolis {

// The whole run, from the title to the restored text mode. Exit code 0.
int RunSetup(SetupRun& run);

// 'C' (copy and set options), 'S' (set options only) or 'Q' (quit).
std::uint8_t ChooseAction(SetupRun& run);
void InstallAndConfigure(SetupRun& run);
void ConfigureOnly(SetupRun& run);
void WarnAboutTeacherFiles(SetupRun& run);
void ShowClosingScreen(SetupRun& run);

}  // namespace vantolis
