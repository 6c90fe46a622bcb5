/*
 * Runs the report command: settles which directories to read, builds the class report, prints its
 * faults to err and then writes the chosen forms. Faults do not stop the report, they only raise
 * the exit status to 1. Having no directories, or a page path named like a student's file, ends
 * the run with 2 before the class report is built.
 */
#include "kaldore/report.h"

#include <ostream>
#include <set>

#include "common/line_reader.h"
#include "common/text_writer.h"
#include "kaldore/program_dir.h"
#include "kaldore/report_output.h"
#include "kaldore/shown_text.h"
#include "kaldore/usage_record.h"

namespace kaldore {
namespace {

// The directories the record of usage names, in the order first given.
std::vector<std::string> RecordedDirs(const std::string& program_dir, std::vector<Fault>& faults) {
  std::string dir = program_dir.empty() ? "./" : program_dir;
  if (dir.back() != '/') dir.push_back('/');
  const std::string path = dir + std::string(kUsageRecordFile);
  // A record that cannot be read counts as an empty text.
  const UsageRecord record = ParseUsageRecord(path, vantolis::ReadFileBytes(path).value_or(""));
  faults.insert(faults.end(), record.faults.begin(), record.faults.end());
  std::vector<std::string> dirs;
  std::set<std::string> seen;
  for (const UsageEntry& e : record.entries) {
    // insert reports true only the first time a directory is seen, which drops repeats yet keeps
    // the order of the record; the set alone would sort them.
    if (seen.insert(e.directory).second) dirs.push_back(e.directory);
  }
  return dirs;
}

bool IsStudentFileName(const std::string& path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  const std::string name = path.substr(path.rfind('/') + 1);
  return name == "user.txt" || name == "unksdone.txt";
}

}  // namespace

int RunReport(const ReportOptions& options, const std::string& generated, std::ostream& out,
              std::ostream& err) {
  std::vector<Fault> record_faults;
  std::vector<std::string> dirs = options.dirs;
  if (dirs.empty()) dirs = RecordedDirs(options.program_dir, record_faults);
  if (dirs.empty()) {
    err << "kaldore report: no student directories given, and the record of usage names none\n";
    return 2;
  }
  if (options.html_file && IsStudentFileName(*options.html_file)) {
    err << "kaldore report: will not write the page over a student's file " << *options.html_file
        << '\n';
    return 2;
  }
  ClassReport report = BuildClassReport(
      dirs, ItemTitles(options.program_dir.empty() ? std::string("./") : options.program_dir + "/"),
      options.stuck);
  // Put in front of the class's own faults, so that they are printed first, appear in the report
  // and count towards the exit status.
  report.faults.insert(report.faults.begin(), record_faults.begin(), record_faults.end());
  for (const Fault& f : report.faults) {
    err << ShownText(f.file);
    if (f.line > 0) err << ':' << f.line;
    err << ": " << ShownText(f.what) << '\n';
  }
  int status = report.faults.empty() ? 0 : 1;
  if (options.html_file) {
    const auto written =
        vantolis::ReplaceFileAtomically(*options.html_file, ReportHtml(report, generated));
    if (!written.ok) {
      err << "kaldore report: cannot write " << *options.html_file << ": " << written.error << '\n';
      status = 1;
    }
  }
  // A page and CSV can be asked for together, as the page goes to its file and CSV to out. Text
  // appears only when neither was chosen.
  if (options.csv) {
    out << ReportCsv(report);
  } else if (!options.html_file) {
    out << ReportText(report);
  }
  return status;
}

}  // namespace kaldore
