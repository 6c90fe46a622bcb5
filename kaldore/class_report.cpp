/*
 * Gathers a class report from the files in each student's directory. BuildClassReport reads
 * user.txt for the unknown in progress and unksdone.txt for the completed ones; WorkOf brings both
 * into the same Work form, so Summaries can count them together by unknown. The stuck rule is
 * applied last and looks at the unknown in progress only. Faults are collected along the way, and
 * a student whose files fail still has an entry.
 */
#include "kaldore/class_report.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "common/item_numbers.h"
#include "common/line_reader.h"
#include "kaldore/usage_record.h"
#include "tutor/records/completion_log_reader.h"
#include "tutor/records/progress_file.h"
#include "tutor/records/record_check.h"

namespace kaldore {
namespace {

// Derivative flags are kept by derivative number; n is item n + 60.
constexpr int kDerivativeItemOffset = vantolis::kFirstDerivativeItem - 1;

// The loop runs over the table's own bounds, and the offset is added only to the result:
// derivative flag 1 with an offset of 60 is given as item 61.
template <int First, int Last>
std::vector<int> SetItems(const vantolis::FlagTable<First, Last>& flags, int item_offset = 0) {
  std::vector<int> items;
  for (int i = First; i <= Last; ++i) {
    if (flags[i]) items.push_back(i + item_offset);
  }
  return items;
}

// Leaves name and date empty, since the progress fields do not hold them; ReadLog adds them for
// completed unknowns.
Work WorkOf(int unknown, const vantolis::UserProgress& p) {
  Work w;
  w.unknown = unknown;
  w.runs = p.RunCount;
  w.minutes = p.MinutesUsed;
  w.premature_guesses = p.PrematureGuesses;
  w.wrong_names = p.WrongNames;
  w.obtained = SetItems(p.Obtained);
  w.precluded_tried = SetItems(p.PrecludedTried);
  w.too_specific = SetItems(p.TooSpecificTried);
  w.early_derivatives = SetItems(p.DerivativeTooEarly, kDerivativeItemOffset);
  w.unsuitable_derivatives = SetItems(p.UnsuitableDerivative, kDerivativeItemOffset);
  w.item_help = SetItems(p.ItemHelpUsed);
  w.result_help = SetItems(p.ResultHelpUsed);
  // Here only the number of flags set is kept, not which ones.
  w.unknown_help = static_cast<int>(SetItems(p.UnknownHelpUsed).size());
  w.menu_help = static_cast<int>(SetItems(p.MenuHelpUsed).size());
  return w;
}

std::string Slash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

// Fills in the student only when the whole file passes the check; otherwise has_progress stays
// false and there is no current unknown. Unlike an absent log, an absent user.txt is a fault.
void ReadProgress(StudentReport& s, const std::string& path, std::vector<Fault>& faults) {
  const auto bytes = vantolis::ReadFileBytes(path);
  if (!bytes) {
    faults.push_back({path, 0, "cannot be read; the student's progress is left out"});
    return;
  }
  const auto problems = vantolis::CheckProgressLines(vantolis::SplitRecordLines(*bytes));
  if (!problems.empty()) {
    // Each problem is named with its line, followed by one entry for the whole file that says it
    // was left out.
    for (const auto& p : problems) faults.push_back({path, p.line, p.what});
    faults.push_back({path, 0, "not a progress file of the tutor's form; left out"});
    return;
  }
  vantolis::UserProgress p;
  (void)vantolis::ParseProgress(p, *bytes);
  s.has_progress = true;
  s.name = p.StudentName.str();
  s.assigned = UnknownsOfList(p.AssignedUnknowns.view());
  s.completed = UnknownsOfList(p.CompletedUnknowns.view());
  // The counters in user.txt belong to the first assigned unknown. With none assigned, current
  // stays empty and the student cannot be listed as stuck.
  if (!s.assigned.empty()) s.current = WorkOf(s.assigned.front(), p);
}

void ReadLog(StudentReport& s, const std::string& path, std::vector<Fault>& faults) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;  // nothing completed yet
  const auto bytes = vantolis::ReadFileBytes(path);
  if (!bytes) {
    faults.push_back({path, 0, "cannot be read; the completed unknowns are left out"});
    return;
  }
  const vantolis::CompletionLog log = vantolis::ParseCompletionLog(*bytes);
  // Faults and sound records are taken side by side, so one damaged record does not cost the
  // student the others.
  for (const auto& f : log.faults) faults.push_back({path, f.line, f.what});
  for (const auto& r : log.records) {
    Work w = WorkOf(r.unknown, r.progress);
    w.name = r.accepted_name;
    w.date = r.date;
    s.done.push_back(std::move(w));
  }
}

std::vector<UnknownSummary> Summaries(const std::vector<StudentReport>& students) {
  struct Tally {
    std::string name;
    std::vector<int> minutes;
    std::vector<int> wrong;
    int working = 0;
    std::map<int, int> refused;  // item -> students
  };
  // The map keeps the unknowns in ascending order, which the finished summaries take over.
  std::map<int, Tally> tallies;
  auto count_refused = [](Tally& t, const Work& w) {
    const std::vector<int> items = w.RefusedItems();
    // The set counts an item once for each piece of work, even when it stands in two of the
    // refusal lists.
    for (const int item : std::set<int>(items.begin(), items.end())) ++t.refused[item];
  };
  for (const StudentReport& s : students) {
    for (const Work& w : s.done) {
      Tally& t = tallies[w.unknown];
      // The first name found in a log is kept. An unknown that is only in progress gets none, as
      // current work has no accepted name.
      if (t.name.empty()) t.name = w.name;
      t.minutes.push_back(w.minutes);
      t.wrong.push_back(w.wrong_names);
      count_refused(t, w);
    }
    if (s.current) {
      Tally& t = tallies[s.current->unknown];
      ++t.working;
      count_refused(t, *s.current);
    }
  }
  std::vector<UnknownSummary> out;
  for (auto& [unknown, t] : tallies) {
    UnknownSummary u;
    u.unknown = unknown;
    u.name = t.name;
    // Each completed work added one entry to minutes, so its size is the number solved; work in
    // progress does not enter the medians.
    u.solved = static_cast<int>(t.minutes.size());
    u.working = t.working;
    u.median_minutes = Median(t.minutes);
    u.median_wrong_names = Median(t.wrong);
    std::vector<std::pair<int, int>> refused(t.refused.begin(), t.refused.end());
    // The pairs come from the map in item order, and the stable sort keeps that order among
    // equals: counts of 2 for item 12, 4 for item 30 and 2 for item 45 give 30, 12, 45.
    std::stable_sort(refused.begin(), refused.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (refused.size() > 3) refused.resize(3);
    u.most_refused = refused;
    out.push_back(std::move(u));
  }
  return out;
}

}  // namespace

int Work::Refusals() const {
  // An item that stands in two lists counts twice here, unlike in Summaries.
  return static_cast<int>(RefusedItems().size());
}

std::vector<int> Work::RefusedItems() const {
  std::vector<int> items = precluded_tried;
  items.insert(items.end(), too_specific.begin(), too_specific.end());
  items.insert(items.end(), early_derivatives.begin(), early_derivatives.end());
  items.insert(items.end(), unsuitable_derivatives.begin(), unsuitable_derivatives.end());
  return items;
}

// Takes its own copy, so sorting leaves the caller's order alone. {60, 10, 20} gives 20 and {3, 4}
// gives 3.5, for which the division by 2.0 is needed; an empty list gives 0.
double Median(std::vector<int> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  if (values.size() % 2 == 1) return values[mid];
  return (values[mid - 1] + values[mid]) / 2.0;
}

ClassReport BuildClassReport(const std::vector<std::string>& dirs,
                             const std::array<std::string, vantolis::kLastItem + 1>& item_titles,
                             const StuckRule& rule) {
  ClassReport report;
  report.item_titles = item_titles;
  for (const std::string& dir : dirs) {
    StudentReport s;
    s.dir = dir;
    ReadProgress(s, Slash(dir) + "user.txt", report.faults);
    ReadLog(s, Slash(dir) + "unksdone.txt", report.faults);
    // Added even when both reads failed, so the students stand in the order of dirs.
    report.students.push_back(std::move(s));
  }
  report.unknowns = Summaries(report.students);
  for (std::size_t i = 0; i < report.students.size(); ++i) {
    const auto& current = report.students[i].current;
    if (!current) continue;
    std::string why;
    // Both limits are inclusive, and reaching one is enough. With limits of 60 and 5, a student at
    // 75 minutes and 6 refusals gets "75 minutes, 6 refused requests", and the unknown is added
    // below.
    if (current->minutes >= rule.minutes) why = std::to_string(current->minutes) + " minutes";
    if (current->Refusals() >= rule.refusals) {
      if (!why.empty()) why += ", ";
      why += std::to_string(current->Refusals()) + " refused requests";
    }
    if (!why.empty()) {
      report.stuck.push_back({i, why + " on unknown " + UnknownListText({current->unknown})});
    }
  }
  return report;
}

}  // namespace kaldore
