#pragma once
// kaldore report: reads the students' files and shows the class report as
// text, CSV or an HTML page. It never writes a student's file.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "kaldore/class_report.h"

namespace kaldore {

struct ReportOptions {
  std::string program_dir;
  std::vector<std::string> dirs;  // none: every directory of the record of usage
  bool csv = false;
  std::optional<std::string> html_file;
  StuckRule stuck;
};

// Exit status: 0 a clean report, 1 input left out as damaged or unreadable
// (the report shows the rest) or the page could not be written, 2 nothing to
// report on.
int RunReport(const ReportOptions& options, const std::string& generated, std::ostream& out,
              std::ostream& err);

}  // namespace kaldore
