/*
 * Turns a ClassReport into tables of plain strings, which the output forms then lay out. Each
 * builder opens a Table with its id, title, layout flag and headings, then adds rows whose cells
 * follow the order of the headings. The helpers ahead of the builders squeeze lists and counts
 * into a single cell. A new column therefore needs its heading and its cell at the same position,
 * in every place that adds a row.
 */
#include "kaldore/report_tables.h"

#include <cstdio>

#include "kaldore/usage_record.h"

namespace kaldore {
namespace {

// Unknowns are handed to UnknownListText one at a time, so the separator is the blank added here.
std::string Unknowns(const std::vector<int>& unknowns) {
  std::string text;
  for (const int u : unknowns) {
    if (!text.empty()) text += ' ';
    text += UnknownListText({u});
  }
  return text;
}

// Item numbers index item_titles directly and unchecked, so they must lie within that array. An
// empty list gives an empty cell.
std::string Titles(const ClassReport& r, const std::vector<int>& items) {
  std::string text;
  for (const int i : items) {
    text += (text.empty() ? "" : "; ") + r.item_titles[static_cast<std::size_t>(i)];
  }
  return text;
}

std::string Number(double value) {
  char buffer[32];
  // %g drops trailing zeros, so a median of 12 prints as 12 and one of 12.5 as 12.5. It keeps six
  // significant digits and turns to exponents from a million on.
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

std::string StudentName(const StudentReport& s) {
  return s.name.empty() ? "(no name yet)" : s.name;
}

// Times(1, "menu item") gives "1 menu item" and Times(3, "menu item") "3 menu items"; what must be
// a word whose plural only adds an s.
std::string Times(int count, const std::string& what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// Kinds of help that were not used are left out, and the rest are joined by "; ". One main-menu
// item and nothing else gives "menu help: 1 main-menu item"; no help at all gives "none".
std::string HelpUsed(const ClassReport& r, const Work& w) {
  std::vector<std::string> parts;
  if (!w.item_help.empty()) parts.push_back("item help: " + Titles(r, w.item_help));
  if (!w.result_help.empty()) parts.push_back("result help: " + Titles(r, w.result_help));
  if (w.unknown_help > 0) {
    parts.push_back("help about the unknown: " + Times(w.unknown_help, "menu item"));
  }
  if (w.menu_help > 0) parts.push_back("menu help: " + Times(w.menu_help, "main-menu item"));
  std::string text;
  for (const std::string& p : parts) text += (text.empty() ? "" : "; ") + p;
  return text.empty() ? "none" : text;
}

Table Students(const ClassReport& r) {
  Table t{"students",
          "Students",
          false,
          {"Student", "Directory", "Completed", "In progress", "Runs", "Minutes", "Refused",
           "Wrong names"},
          {}};
  for (const StudentReport& s : r.students) {
    // Without progress data the completed unknowns are taken from the finished work in s.done
    // instead. The other figures stay blank rather than 0, since they are not known, and the row
    // still has its eight cells.
    if (!s.has_progress) {
      std::vector<int> logged;
      for (const Work& w : s.done) logged.push_back(w.unknown);
      t.rows.push_back(
          {StudentName(s), s.dir, Unknowns(logged), "(user.txt left out)", "", "", "", ""});
      continue;
    }
    const auto& c = s.current;
    // With no unknown in progress the column says "none" and the four counts after it are blank.
    t.rows.push_back({StudentName(s), s.dir, Unknowns(s.completed),
                      c ? UnknownListText({c->unknown}) : "none", c ? std::to_string(c->runs) : "",
                      c ? std::to_string(c->minutes) : "", c ? std::to_string(c->Refusals()) : "",
                      c ? std::to_string(c->wrong_names) : ""});
  }
  return t;
}

Table Completed(const ClassReport& r) {
  Table t{"completed",
          "Completed unknowns",
          true,
          {"Student", "Unknown", "Name", "Date", "Runs", "Minutes", "Obtained",
           "Precluded requests", "Too-specific requests", "Early derivatives",
           "Unsuitable derivatives", "Help used", "Premature guesses", "Wrong names"},
          {}};
  for (const StudentReport& s : r.students) {
    for (const Work& w : s.done) {
      t.rows.push_back({StudentName(s), UnknownListText({w.unknown}), w.name, w.date,
                        std::to_string(w.runs), std::to_string(w.minutes), Titles(r, w.obtained),
                        Titles(r, w.precluded_tried), Titles(r, w.too_specific),
                        Titles(r, w.early_derivatives), Titles(r, w.unsuitable_derivatives),
                        HelpUsed(r, w), std::to_string(w.premature_guesses),
                        std::to_string(w.wrong_names)});
    }
  }
  return t;
}

Table UnknownsTable(const ClassReport& r) {
  Table t{"unknowns",
          "Unknowns over the class",
          false,
          {"Unknown", "Name", "Solved", "Working on it", "Median minutes", "Median wrong names",
           "Most often refused"},
          {}};
  for (const UnknownSummary& u : r.unknowns) {
    std::string refused;
    // Each entry is an item with its number of students, as in "TITLE (3)".
    for (const auto& [item, students] : u.most_refused) {
      refused += (refused.empty() ? "" : "; ") + r.item_titles[static_cast<std::size_t>(item)] +
                 " (" + std::to_string(students) + ")";
    }
    // Medians are taken as meaningful only once somebody has solved the unknown; until then the
    // cells are blank, so that no 0 passes for a measurement.
    const bool solved = u.solved > 0;
    t.rows.push_back({UnknownListText({u.unknown}), u.name, std::to_string(u.solved),
                      std::to_string(u.working), solved ? Number(u.median_minutes) : "",
                      solved ? Number(u.median_wrong_names) : "", refused});
  }
  return t;
}

Table Stuck(const ClassReport& r) {
  Table t{"stuck", "Students who look stuck", false, {"Student", "Directory", "Why"}, {}};
  for (const StuckStudent& s : r.stuck) {
    // s.student is an index, so r.students must keep the order it had when the stuck list was
    // made.
    const StudentReport& student = r.students[s.student];
    t.rows.push_back({StudentName(student), student.dir, s.why});
  }
  return t;
}

Table Damaged(const ClassReport& r) {
  Table t{"damaged", "Damaged input (left out)", false, {"File", "Line", "Problem"}, {}};
  for (const Fault& f : r.faults) {
    // A line of 0 or less means the fault has no line to point to, and the cell stays blank.
    t.rows.push_back({f.file, f.line > 0 ? std::to_string(f.line) : "", f.what});
  }
  return t;
}

}  // namespace

std::vector<Table> ReportTables(const ClassReport& report) {
  // This order is also the order of the sections on the HTML page.
  return {Students(report), Completed(report), UnknownsTable(report), Stuck(report),
          Damaged(report)};
}

}  // namespace kaldore
