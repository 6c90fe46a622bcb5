/*
 * Turns the tables from ReportTables into aligned terminal text or CSV. ReportText picks a layout
 * for each table, columns side by side or blocks of heading and value lines, and both layouts pass
 * the row cells through ShownText before placing them. ReportCsv ignores the layout flag and sends
 * headings and cells through CsvField. No state is kept between calls.
 */
#include <algorithm>

#include "kaldore/report_output.h"
#include "kaldore/report_tables.h"
#include "kaldore/shown_text.h"

namespace kaldore {
namespace {

// Characters on screen: UTF-8 continuation bytes take no column.
std::size_t Width(const std::string& utf8) {
  // An é is the two bytes C3 A9; only C3 is counted, so it takes one column.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
  }));
}

void Columns(std::string& out, const Table& t) {
  // The headings go in as the first row, so they count towards the widths as the cells do.
  std::vector<std::vector<std::string>> cells = {t.headings};
  for (const auto& row : t.rows) {
    std::vector<std::string> shown;
    shown.reserve(row.size());
    for (const std::string& cell : row) shown.push_back(ShownText(cell));
    cells.push_back(std::move(shown));
  }
  std::vector<std::size_t> widths(t.headings.size(), 0);
  for (const auto& row : cells) {
    // Needs rows no longer than the headings, since widths has one entry a heading.
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
  }
  for (const auto& row : cells) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += row[c];
      // In a column 8 wide, "abc" gets 8 - 3 + 2 = 7 spaces; the last column gets none.
      if (c + 1 < row.size()) line += std::string(widths[c] - Width(row[c]) + 2, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += "  " + line + "\n";
  }
}

void Blocks(std::string& out, const Table& t) {
  std::size_t width = 0;
  for (const std::string& h : t.headings) width = std::max(width, h.size());
  for (const auto& row : t.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      // With a longest heading of 10 bytes, one of 4 gets 10 - 4 + 1 = 7 spaces after its colon,
      // so the values line up.
      out += "  " + t.headings[c] + ":" + std::string(width - t.headings[c].size() + 1, ' ') +
             (row[c].empty() ? std::string("none") : ShownText(row[c])) + "\n";
    }
    out += "\n";
  }
}

}  // namespace

std::string ReportText(const ClassReport& report) {
  std::string out;
  for (const Table& t : ReportTables(report)) {
    out += t.title + "\n";
    if (t.rows.empty()) {
      out += "  none\n\n";
      continue;
    }
    if (t.blocks) {
      Blocks(out, t);
    } else {
      Columns(out, t);
      out += "\n";
    }
  }
  return out;
}

std::string ReportCsv(const ClassReport& report) {
  std::string out;
  auto row = [&out](const std::string& id, const std::vector<std::string>& cells) {
    out += id;
    for (const std::string& cell : cells) {
      out += ',';
      out += CsvField(cell);
    }
    out += "\r\n";
  };
  for (const Table& t : ReportTables(report)) {
    // Written even for a table without rows. The id goes out unescaped, so it must hold no comma
    // or quote.
    row(t.id, t.headings);
    for (const auto& cells : t.rows) row(t.id, cells);
  }
  return out;
}

}  // namespace kaldore
