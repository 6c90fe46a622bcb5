#pragma once
// One run of the setup program: the console it draws on, the disks it works
// with, and whether the settings dialogue ran to its end and its file was
// written (which decides the closing screen).

#include <string>

#include "common/console.h"
#include "common/disk_services.h"

namespace vantolis {

struct SetupRun {
  SetupRun(Console& c, DiskServices& d) : console(c), disks(d) {}

  Console& console;
  DiskServices& disks;
  bool SetupSucceeded = false;
  // The line under the title.
  std::string maker_notice = "Linux edition";
};

}  // namespace vantolis
