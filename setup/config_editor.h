#pragma once
// The configuration editor: finds vantolis.ini, offers its nine editable
// values one screen at a time, and writes the file back whole.

#include <optional>
#include <string>

#include "setup/config_lines.h"
#include "setup/setup_run.h"

namespace vantolis {

// The path of vantolis.ini: the current directory's, or one the supervisor
// names; nothing when the supervisor gives up.
std::optional<std::string> LocateConfigFile(SetupRun& run);
// The introduction and then, when there is a path, reading, editing and
// writing the file. A file that cannot be read or written is reported and
// ends the dialogue; the file on disk is then as it was.
void ModifyConfigFile(SetupRun& run, const std::optional<std::string>& path);

// Nothing (after the failure has been shown) when the file cannot be read.
std::optional<ConfigLines> ReadConfigLines(SetupRun& run, const std::string& path);
// The nine screens; at their end SetupSucceeded becomes true.
void EditSettings(SetupRun& run, ConfigLines& lines);
// Replaces the file by the 32 lines; false (after the failure has been shown)
// when it cannot be written.
bool WriteConfigLines(SetupRun& run, const std::string& path, const ConfigLines& lines);

}  // namespace vantolis
