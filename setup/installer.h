#pragma once
// The installation copier: checks the master disk, prepares the tutor's
// directory on a hard drive, and copies the tutor's files into it.

#include <optional>
#include <string>

#include "setup/setup_run.h"

namespace vantolis {

// The bounds that tell a floppy from a hard drive and a drive with room.
inline constexpr std::int64_t kLargestFloppy_bytes = 2'000'000;
inline constexpr std::int64_t kSpaceNeeded_bytes = 3'000'000;

// The floppy drive as a letter and colon ("A:"), once the master disk is
// found in it; nothing when the supervisor gives up.
std::optional<std::string> CheckMasterFloppy(SetupRun& run);
// The tutor's directory on the hard drive ("C:\vantolis"), which exists and
// is the current directory afterwards; nothing when the supervisor gives up.
std::optional<std::string> ChooseHardDrive(SetupRun& run);
// Copies the files from the floppy into the directory. A copy that fails is
// reported (the file and the reason) and nothing more is copied: false.
bool CopyFiles(SetupRun& run, const std::string& floppy, const std::string& directory);

}  // namespace vantolis
