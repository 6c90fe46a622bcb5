#pragma once
// The report on a class, read from each student's user.txt and unksdone.txt:
// what every student completed and how, where each one is now, how each
// unknown went over the class, and who looks stuck. Building it writes
// nothing; damaged files and records are named and left out.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/item_numbers.h"
#include "kaldore/class_list.h"

namespace kaldore {

// How a student worked on one unknown, from a log record or from user.txt.
struct Work {
  int unknown = 0;
  std::string name;  // the accepted name (completed unknowns only)
  std::string date;  // completed unknowns only
  int runs = 0;
  int minutes = 0;
  int premature_guesses = 0;
  int wrong_names = 0;
  std::vector<int> obtained;                // item numbers
  std::vector<int> precluded_tried;         // item numbers
  std::vector<int> too_specific;            // item numbers
  std::vector<int> early_derivatives;       // item numbers (61..99)
  std::vector<int> unsuitable_derivatives;  // item numbers (61..99)
  std::vector<int> item_help;               // items whose F1 help was read
  std::vector<int> result_help;             // items whose result help was read
  int unknown_help = 0;                     // times help about the unknown was given (by menu item)
  int menu_help = 0;                        // main-menu items whose help was read

  [[nodiscard]] int Refusals() const;
  // Every refused request, as item numbers.
  [[nodiscard]] std::vector<int> RefusedItems() const;
};

struct StudentReport {
  std::string dir;
  std::string name;             // line 1 of user.txt
  bool has_progress = false;    // a readable, well-formed user.txt
  std::vector<int> assigned;    // line 3: the first is in progress
  std::vector<int> completed;   // line 4
  std::optional<Work> current;  // the unknown in progress
  std::vector<Work> done;       // the log's records, in order
};

struct UnknownSummary {
  int unknown = 0;
  std::string name;  // as the log names it, when anyone solved it
  int solved = 0;
  int working = 0;  // students for whom it is in progress
  double median_minutes = 0;
  double median_wrong_names = 0;
  std::vector<std::pair<int, int>> most_refused;  // {item, students}, at most three
};

struct StuckStudent {
  std::size_t student = 0;  // index into ClassReport::students
  std::string why;
};

struct StuckRule {
  int minutes = 60;
  int refusals = 5;
};

struct ClassReport {
  std::vector<StudentReport> students;
  std::vector<UnknownSummary> unknowns;  // ascending
  std::vector<StuckStudent> stuck;
  std::vector<Fault> faults;
  std::array<std::string, vantolis::kLastItem + 1> item_titles;
};

// Reads the student directories (nothing is written).
ClassReport BuildClassReport(const std::vector<std::string>& dirs,
                             const std::array<std::string, vantolis::kLastItem + 1>& item_titles,
                             const StuckRule& rule);

double Median(std::vector<int> values);

}  // namespace kaldore
