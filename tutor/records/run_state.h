#pragma once
// The flags the tutor consults to know where the run stands.

#include <cstdint>
#include <string>
#include <string_view>

namespace vantolis {

struct RunState {
  bool QuitRequested = false;
  bool MousePresent = false;
  bool FirstPass = false;
  std::uint8_t MenuItem = 1;
  std::uint8_t MenuCommand = 0;
  std::uint8_t MenuChoice = 0;
  std::uint8_t MenuEntry = 0;
  bool ClickedOpen = false;
  std::uint8_t SavedTextMode = 3;
  std::string SavedDirectory;  // host path of the directory current at start
  // The main loop runs: a student is at work on an unknown, so a session
  // closed under the tutor (window closed, SIGTERM, SIGHUP) saves user.txt.
  bool WorkingOnUnknown = false;
  // Where the save put the run's progress when user.txt had been replaced
  // under the run; said again once the screen is given back.
  std::string SaveNote;
};

}  // namespace vantolis
