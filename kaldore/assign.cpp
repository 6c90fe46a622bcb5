/*
 * Gives each student in a list a set of unknowns and the files to start with. RunAssign settles
 * who the students are and where their files lie, reads the usage record and every directory,
 * draws for all students in one call, and then writes the student files and, last, the record. The
 * order matters: the draw needs the earlier holdings and the files that will stay, and the record
 * takes just the students whose files were written. Except in a dry run, the record stays locked
 * from before it is read until RunAssign returns. A fault of one student sets the exit status to 1
 * and the others go on.
 */
#include "kaldore/assign.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>

#include "common/file_lock.h"
#include "common/line_reader.h"
#include "common/text_writer.h"
#include "kaldore/draw.h"
#include "kaldore/program_dir.h"
#include "kaldore/usage_record.h"
#include "tutor/records/progress_file.h"
#include "tutor/records/record_check.h"

namespace kaldore {
namespace {

namespace fs = std::filesystem;

// One student on the way through RunAssign: student and dir come from the class list or the
// command line, and the rest is filled when the directory is read.
struct Placed {
  Student student;
  StudentDir dir;
  bool draw = true;        // false: its progress file stays as it is
  std::vector<int> holds;  // what a file that stays holds
  std::string progress_bytes;
  std::string log_bytes;
  // Tells an empty user.txt from none at all: progress_bytes is empty in both cases, but a file
  // that exists still gets its kept copy.
  bool had_progress = false;
};

template <int First, int Last>
bool AnySet(const vantolis::FlagTable<First, Last>& flags) {
  for (const bool set : flags) {
    if (set) return true;
  }
  return false;
}

// One spelling for each directory, so the record knows it again.
std::string Normal(const std::string& dir) {
  // This works on the text alone, so links are not followed and a relative path stays relative.
  // "/srv/lab//ann/./" becomes "/srv/lab/ann/" here and loses its last slash below, while "/"
  // itself is kept.
  std::string normal = fs::path(dir).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

std::string Slash(std::string dir) {
  // An empty path stays empty, since a slash added to it would turn it into the root directory.
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

void Report(std::ostream& err, const Fault& fault) {
  err << fault.file;
  if (fault.line > 0) err << ':' << fault.line;
  err << ": " << fault.what << '\n';
}

// While it lives, the process works with the identity of the student whose
// home it writes in (when run as root), so what it makes there is the
// student's and a link the student placed cannot lead it to another's file.
class StudentIdentity {
 public:
  explicit StudentIdentity(const StudentDir& dir) {
    if (!dir.owner || geteuid() != 0) return;
    // The group goes first: once the effective user is no longer root, the process may not take on
    // another group.
    if (setegid(dir.owner->gid) != 0) return;
    if (seteuid(dir.owner->uid) != 0) {
      (void)!setegid(0);
      return;
    }
    // Set only when both ids have changed, so the destructor undoes nothing that was not done.
    switched_ = true;
  }
  // Goes back in the reverse order, because root's user id is needed before the group can be set
  // again.
  ~StudentIdentity() {
    if (!switched_) return;
    (void)!seteuid(0);
    (void)!setegid(0);
  }
  // A copy would restore root's identity when it died, while the first object was still in use.
  StudentIdentity(const StudentIdentity&) = delete;
  StudentIdentity& operator=(const StudentIdentity&) = delete;

 private:
  bool switched_ = false;
};

bool MakeStudentDir(const StudentDir& dir, std::string& error) {
  std::error_code code;
  // A directory that exists already gives no error, so assigning to the same student again passes
  // here.
  fs::create_directories(dir.path, code);
  if (code) {
    error = "cannot make " + dir.path + ": " + code.message();
    return false;
  }
  return true;
}

bool WriteFile(const std::string& path, std::string_view bytes, std::string& error) {
  const vantolis::WriteResult result = vantolis::ReplaceFileAtomically(path, bytes);
  if (!result.ok) {
    error = "cannot write " + path + ": " + result.error;
    return false;
  }
  return true;
}

// All other fields keep the defaults of UserProgress. RecordsWork has to judge this text as no
// work, or the next run would not replace the file without --force.
std::string FreshProgress(const Student& student, const std::vector<int>& unknowns) {
  vantolis::UserProgress p;
  p.StudentName = student.name;
  p.FirstTime = true;
  p.AssignedUnknowns = UnknownListText(unknowns);
  return vantolis::FormatProgress(p);
}

// Keeps copies of the old files, then writes the new progress file and an
// empty log, so the report of the new unknowns starts clean.
bool WriteStudent(const Placed& s, const std::vector<int>& unknowns, const RunTime& time,
                  std::string& error) {
  // Declared before the first write, so the directory, the copies and the new files are all made
  // under it; every return below ends it.
  const StudentIdentity identity(s.dir);
  if (!MakeStudentDir(s.dir, error)) return false;
  const std::string dir = Slash(s.dir.path);
  const std::string kept = ".kept-" + time.stamp;
  // Each copy is made before its original is replaced, and user.txt is written last, so a failure
  // on the way leaves the old user.txt in place. With the stamp 20261225-093000 the copy is
  // user.txt.kept-20261225-093000.
  if (s.had_progress && !WriteFile(dir + "user.txt" + kept, s.progress_bytes, error)) {
    return false;
  }
  if (!s.log_bytes.empty()) {
    if (!WriteFile(dir + "unksdone.txt" + kept, s.log_bytes, error)) return false;
    if (!WriteFile(dir + "unksdone.txt", "", error)) return false;
  }
  return WriteFile(dir + "user.txt", FreshProgress(s.student, unknowns), error);
}

std::string ShownUnknowns(const std::vector<int>& unknowns) {
  std::string shown;
  for (const int u : unknowns) {
    if (!shown.empty()) shown += ' ';
    shown += UnknownListText({u});
  }
  return shown;
}

// The pattern for a class list: the one given, or the user-file directory of
// vantolis.ini when it lies in each student's home (~/...).
std::optional<std::string> ClassPattern(const AssignOptions& options, const ProgramDir& program) {
  if (options.pattern) return options.pattern;
  const std::string dir = program.settings.UserFileDir.str();
  // The rest after "~" is kept with its slash: "~/vantolis" becomes "~{login}/vantolis".
  if (dir.starts_with("~/")) return "~{login}" + dir.substr(1);
  return std::nullopt;
}

}  // namespace

bool RecordsWork(const std::string& progress_bytes, const std::string& log_bytes) {
  // One line in the log is work, whatever user.txt says. The progress lines are checked before
  // they are parsed, so a damaged file is kept and not taken for an empty one.
  if (!vantolis::SplitRecordLines(log_bytes).empty()) return true;
  if (!vantolis::CheckProgressLines(vantolis::SplitRecordLines(progress_bytes)).empty()) {
    return true;
  }
  vantolis::UserProgress p;
  if (vantolis::ParseProgress(p, progress_bytes) != vantolis::ProgressParse::kOk) return true;
  // The assigned unknowns are not tested, since having been given some is not yet work.
  return !p.FirstTime || !p.CompletedUnknowns.empty() || AnySet(p.Obtained) ||
         AnySet(p.ItemHelpUsed) || AnySet(p.Precluded) || AnySet(p.PrecludedTried) ||
         AnySet(p.TooSpecificTried) || AnySet(p.ResultHelpUsed) || AnySet(p.UnknownHelpUsed) ||
         AnySet(p.MenuHelpUsed) || AnySet(p.DerivativeTooEarly) || AnySet(p.UnsuitableDerivative) ||
         p.PrematureGuesses != 0 || p.WrongNames != 0 || p.RunCount != 0 || p.MinutesUsed != 0;
}

int RunAssign(const AssignOptions& options, const RunTime& time, const AccountLookup& lookup,
              std::ostream& out, std::ostream& err) {
  // The two sides are equal when both kinds of input are given (true, true) or neither is (false,
  // false), and both cases are refused.
  if (options.class_file.has_value() == !options.dirs.empty()) {
    err << "kaldore assign: give either --class FILE or student directories\n";
    return 2;
  }
  const ProgramDirLoad load = LoadProgramDir(options.program_dir);
  if (!load.program) {
    err << "kaldore assign: " << load.error << '\n';
    return 1;
  }
  const ProgramDir& program = *load.program;
  int status = 0;

  // The unknowns each group can give.
  const auto pools = GroupPools(program);
  DrawInput input;
  // Too few unknowns for a single student end the run before any file is touched. Fewer than twice
  // the number only warns: with 3 asked and 5 on hand, two neighbours would need 6 different ones,
  // so at least one is shared.
  for (std::size_t g = 0; g < 3; ++g) {
    const int asked = options.per_group[g];
    const auto have = static_cast<int>(pools[g].size());
    if (asked > have) {
      err << "kaldore assign: group " << g + 1 << " has " << have << " unknowns with data files in "
          << program.dir << ", and " << asked << " were asked for each student\n";
      return 1;
    }
    if (asked > 0 && have < 2 * asked) {
      err << "kaldore assign: group " << g + 1 << " has only " << have
          << " unknowns: neighbours in the list will share some\n";
    }
    // Pushed even for a count of 0, so that input.groups holds the three groups in their order.
    input.groups.push_back({pools[g], asked});
  }

  // The students and their directories.
  std::vector<Placed> placed;
  if (options.class_file) {
    const auto bytes = vantolis::ReadFileBytes(*options.class_file);
    if (!bytes) {
      err << "kaldore assign: cannot read the class list " << *options.class_file << '\n';
      return 1;
    }
    const auto pattern = ClassPattern(options, program);
    if (!pattern) {
      err << "kaldore assign: give --dir PATTERN (such as /srv/lab/students/{login}): line 4 of "
             "vantolis.ini names no directory in each student's home\n";
      return 2;
    }
    ClassList list = ParseClassList(*options.class_file, *bytes);
    for (const Fault& f : list.faults) Report(err, f);
    if (!list.faults.empty()) status = 1;
    // A fixed directory is accepted for a list of one; from two students on, they would share one
    // user.txt.
    if (list.students.size() > 1 && !NamesEachStudent(*pattern)) {
      err << "kaldore assign: the pattern " << *pattern
          << " gives every student the same directory; use {login} or {name}\n";
      return 2;
    }
    for (Student& student : list.students) {
      Expansion e = ExpandDirPattern(*pattern, student, lookup);
      if (!e.dir) {
        Report(err, {*options.class_file, student.line, e.error + "; student left out"});
        status = 1;
        continue;
      }
      e.dir->path = Normal(e.dir->path);
      Placed s;
      s.student = std::move(student);
      s.dir = std::move(*e.dir);
      placed.push_back(std::move(s));
    }
  } else {
    for (const std::string& dir : options.dirs) {
      Placed s;
      // No name is known for a directory given directly, so its new user.txt has an empty
      // StudentName.
      s.dir.path = Normal(dir);
      placed.push_back(std::move(s));
    }
  }

  // The record of usage, held locked while this draw is made and written.
  const std::string record_path = program.dir + std::string(kUsageRecordFile);
  vantolis::FileLock lock;
  if (!options.dry_run) {
    // Appending nothing shows early whether the record can be written, before any student's file
    // is changed.
    const vantolis::WriteResult opened = vantolis::AppendAndFlush(record_path, "");
    if (!opened.ok) {
      err << "kaldore assign: cannot write " << record_path << ": " << opened.error << '\n';
      return 1;
    }
    // Without the lock, two runs could count the same earlier draws, and the one that ended last
    // would replace the record without the other's entries.
    if (lock.Acquire(record_path) != vantolis::LockOutcome::kLocked) {
      err << "kaldore assign: another kaldore assign is drawing (" << record_path
          << " is locked); try again when it has ended\n";
      return 1;
    }
  }
  const auto read = vantolis::ReadFileBytes(record_path);
  std::error_code missing;
  // A record that does not exist counts as empty, as on a first run. One that exists but cannot be
  // read stops the run, because the replacement at the end would lose its entries.
  if (!read && fs::exists(record_path, missing)) {
    err << "kaldore assign: cannot read " << record_path << "; nothing written\n";
    return 1;
  }
  const std::string record_bytes = read.value_or("");
  // Readers stop at a Ctrl-Z: lines added after one would be lost to them.
  if (const auto stop = record_bytes.find('\x1a'); stop != std::string::npos) {
    err << "kaldore assign: " << record_path << " line "
        << 1 + std::count(record_bytes.begin(), record_bytes.begin() + static_cast<long>(stop),
                          '\n')
        << " holds a Ctrl-Z, which ends the file for its readers; remove it (nothing written)\n";
    return 1;
  }
  const UsageRecord record = ParseUsageRecord(record_path, record_bytes);
  std::vector<UsageEntry> new_entries;
  for (const Fault& f : record.faults) Report(err, f);
  if (!record.faults.empty()) status = 1;

  // What each directory holds already; files that record work stay.
  std::set<std::string> seen;
  std::vector<Placed> students;
  for (Placed& s : placed) {
    const std::string dir = Slash(s.dir.path);
    // The paths are in normal form by now, so "/srv/ann" and "/srv/ann/" meet here as the same
    // directory.
    if (!seen.insert(dir).second) {
      err << "kaldore assign: " << s.dir.path << " is named twice; the second is left out\n";
      status = 1;
      continue;
    }
    // Lives for one pass of the loop: the reads below are made as this student, and the earlier
    // identity is back before the next one.
    const StudentIdentity identity(s.dir);
    const auto progress = vantolis::ReadFileBytes(dir + "user.txt");
    std::error_code error;
    // symlink_status looks at the link itself, so a link that leads nowhere also counts as
    // something to leave alone.
    if (!progress && fs::exists(fs::symlink_status(dir + "user.txt", error))) {
      // Neither read nor kept, so never replaced.
      err << "kaldore assign: " << dir << "user.txt cannot be read; left as it is\n";
      status = 1;
      continue;
    }
    s.had_progress = progress.has_value();
    s.progress_bytes = progress.value_or("");
    s.log_bytes = vantolis::ReadFileBytes(dir + "unksdone.txt").value_or("");
    // When neither file exists, RecordsWork is not asked: it would be given an empty text for the
    // absent user.txt and could take that for a damaged file.
    if ((s.had_progress || !s.log_bytes.empty()) && RecordsWork(s.progress_bytes, s.log_bytes) &&
        !options.force) {
      err << "kaldore assign: " << dir
          << "user.txt records work; left as it is (--force replaces it and keeps a copy)\n";
      vantolis::UserProgress p;
      (void)vantolis::ParseProgress(p, s.progress_bytes);
      // The student keeps a seat in the draw without being drawn for, so the neighbours can be
      // kept from the unknowns in this file.
      s.draw = false;
      s.holds = UnknownsOfList(p.AssignedUnknowns.view());
      status = 1;
    }
    students.push_back(std::move(s));
  }

  // What each directory will still hold apart from this draw. One that is drawn for loses its old
  // holding; one that stays keeps what the record says or, if the record does not have it, what
  // its file says. An unknown held by two such directories adds 2 to its count in uses.
  auto holdings = CurrentHoldings(record.entries);
  for (const Placed& s : students) {
    if (s.draw) {
      holdings.erase(s.dir.path);
    } else if (!holdings.contains(s.dir.path)) {
      holdings[s.dir.path] = s.holds;
    }
  }
  for (const auto& [dir, unknowns] : holdings) {
    for (const int u : unknowns) ++input.uses[u];
  }
  // The last entry of the record takes a seat in front of the first student, so the two are
  // neighbours across runs.
  if (!record.entries.empty()) input.seats.push_back({false, record.entries.back().unknowns});
  for (const Placed& s : students) input.seats.push_back({s.draw, s.holds});
  input.seed = options.seed.value_or(time.fresh_seed);
  std::vector<std::vector<int>> drawn = DrawUnknowns(input);
  // Drops the result of that extra seat, so that drawn[i] belongs to students[i] again.
  if (!record.entries.empty()) drawn.erase(drawn.begin());

  for (std::size_t i = 0; i < students.size(); ++i) {
    const Placed& s = students[i];
    if (!s.draw) continue;
    std::string error;
    // A dry run never reaches WriteStudent. After a failed write the student is neither shown nor
    // recorded as holding the draw.
    if (!options.dry_run && !WriteStudent(s, drawn[i], time, error)) {
      err << "kaldore assign: " << error << '\n';
      status = 1;
      continue;
    }
    out << ShownUnknowns(drawn[i]) << "  " << s.dir.path;
    if (!s.student.name.empty()) out << "  " << s.student.name;
    out << '\n';
    new_entries.push_back({0, time.when, drawn[i], s.dir.path, s.student.name});
  }
  if (!options.dry_run) {
    const vantolis::WriteResult written =
        vantolis::ReplaceFileAtomically(record_path, ExtendUsageRecord(record_bytes, new_entries));
    if (!written.ok) {
      err << "kaldore assign: cannot write " << record_path << ": " << written.error << '\n';
      status = 1;
    }
  }
  out << "seed " << input.seed << " (kaldore assign --seed " << input.seed
      << " draws the same again)" << (options.dry_run ? "; nothing written" : "") << '\n';
  return status;
}

}  // namespace kaldore
