#pragma once
// The report's three forms: text for a terminal, CSV (each row opens with its
// table's name, and each table with a row of headings), and one self-contained
// HTML page with inline SVG charts, no scripts and nothing fetched.

#include <string>

#include "kaldore/class_report.h"

namespace kaldore {

std::string ReportText(const ClassReport& report);
std::string ReportCsv(const ClassReport& report);
std::string ReportHtml(const ClassReport& report, const std::string& generated);

}  // namespace kaldore
