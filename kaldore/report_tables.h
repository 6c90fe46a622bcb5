#pragma once
// The report as tables, once, so the terminal text, the CSV and the HTML page
// say the same things. Cells hold the files' bytes; each output escapes them.

#include <string>
#include <vector>

#include "kaldore/class_report.h"

namespace kaldore {

struct Table {
  std::string id;     // the CSV's first field: students, completed, ...
  std::string title;  // the section's heading
  // Columns side by side, or one block of "heading: value" lines a row, for
  // tables too wide for a terminal.
  bool blocks = false;
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> rows;
};

std::vector<Table> ReportTables(const ClassReport& report);

}  // namespace kaldore
