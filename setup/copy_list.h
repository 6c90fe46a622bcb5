#pragma once
// What an installation copies from the master disk, in order. The names are
// those of this system's files: the tutor is the program `vantolis` (the
// master disk of the DOS system had vantolis.exe) and the program that
// assigns unknowns is `kaldore`.

#include <array>
#include <string_view>

namespace vantolis {

// The tutor's program: its presence tells the master disk from any other.
inline constexpr std::string_view kTutorProgramName = "vantolis";
inline constexpr std::string_view kAssignerProgramName = "kaldore";
// The host's own settings (drive letters, printers, display); copied only
// when the tutor's directory has none yet, so a machine's settings are kept.
inline constexpr std::string_view kHostSettingsName = "host.ini";
// The tutor's window module (loaded from beside the tutor); copied when the
// master disk has it, else the tutor works in the terminal alone.
inline constexpr std::string_view kWindowModuleFileName = "vantolis-window.so";
// The unknown data files, by their pattern.
inline constexpr std::string_view kUnknownDataPattern = "unk??.txt";

// Copied one by one after the unknown data files, each announced on screen.
inline constexpr std::array<std::string_view, 6> kSingleFilesToCopy = {
    "cclasses.txt", "mainmenu.txt", "titles.txt", kTutorProgramName, "vantolis.ini", "user.txt"};

// Whether a file name matches unk??.txt as the command interpreter matches
// it: case does not count, and each ? stands for one character or, at the
// end of the name, for none.
[[nodiscard]] bool IsUnknownDataFileName(std::string_view name);

}  // namespace vantolis
