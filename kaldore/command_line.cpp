/*
 * Reads the command line and starts the command it names. RunKaldore answers the general options
 * itself and hands the remaining arguments to Assign or Report, which walk them with one Arguments
 * cursor, fill an options struct over its defaults and pass it to RunAssign or RunReport. A
 * mistake in the arguments ends with status 2 before the command has begun; otherwise the
 * command's own status is returned.
 */
#include "kaldore/command_line.h"

#include <charconv>
#include <optional>
#include <ostream>

#include "kaldore/report.h"

#ifndef VANTOLIS_VERSION
// Used when the build defines no version, so that --version still has something to print.
#define VANTOLIS_VERSION "unknown"
#endif

namespace kaldore {
namespace {

// Goes to standard output when asked for with --help, and to the error stream when the command is
// absent or unknown.
constexpr std::string_view kUsage = R"(Usage: kaldore COMMAND [OPTIONS]
The supervisor's program of Vantolis: hands out unknowns to a class and reports
how the class works.

Commands:
  assign   write each student's first user.txt with the unknowns drawn for them
  report   show each student's work, each unknown over the class, who looks stuck

Options:
  --help       this text (kaldore COMMAND --help: the command's own)
  --version    the version
Exit status: 0 done, 1 a failure or input left out, 2 a wrong command line.
)";

// The defaults named here are those of AssignOptions and have to change together with them.
constexpr std::string_view kAssignUsage =
    R"(Usage: kaldore assign --class FILE [--dir PATTERN] [OPTIONS]
       kaldore assign [OPTIONS] DIR...
Writes each student's first user.txt: FirstTime TRUE, the name and the unknowns
drawn for the student, one from each group unless --per-group says otherwise.
Neighbours in the list get different unknowns, and the unknowns of a group are
used as evenly as possible, counting earlier draws from the record of usage
(kaldore.dat in the program directory).

  --class FILE        the class list: one student a line, NAME or LOGIN,NAME
  --dir PATTERN       each student's directory, with {login} or {name}:
                      /srv/lab/students/{login}, ~{login}/vantolis (made when
                      missing). Without it: line 4 of vantolis.ini, when that
                      is a directory in each student's home (~/...)
  DIR...              the students' directories themselves (no class list)
  --per-group A,B,C   unknowns from groups 1, 2 and 3 for each student (1,1,1)
  --seed N            draw as the run that printed this seed did
  --force             also replace a user.txt that records work, keeping a copy
                      of it and of unksdone.txt beside them (.kept-TIME)
  --dry-run           show the draw, write nothing
  --program-dir DIR   the tutor's directory (default: kaldore's own)
)";

// The limits of 60 and 5 repeat the defaults of StuckRule and have to change together with them.
constexpr std::string_view kReportUsage = R"(Usage: kaldore report [OPTIONS] [DIR...]
Reads each student's user.txt and unksdone.txt (every directory of the record
of usage when none is given) and shows, per student, the unknowns completed and
how, the one in progress, runs and minutes; per unknown, how many solved it,
the median minutes and wrong names and the requests most often refused; and
the students who look stuck. Damaged files and records are named by file and
line and left out. Nothing is written but the page asked for.

  --csv                 CSV on standard output instead of text
  --html FILE           one self-contained HTML page with charts
  --stuck-minutes N     minutes on the current unknown that look stuck (60)
  --stuck-refusals N    refused requests on it that look stuck (5)
  --program-dir DIR     the tutor's directory, for the item titles
)";

// Walks the arguments: "--name value", "--name=value", flags and the rest.
class Arguments {
 public:
  // Keeps a reference to the arguments, so the vector must outlive this object; `first` lets the
  // caller skip the command's name.
  Arguments(const std::vector<std::string>& args, std::size_t first) : args_(args), at_(first) {}

  [[nodiscard]] bool Done() const { return at_ >= args_.size(); }
  // May be called only while Done() is false; Flag, Value and Take need the same.
  const std::string& Peek() const { return args_[at_]; }

  bool Flag(std::string_view name) {
    // Only the exact word matches, so "--force=yes" is not the flag and ends up as an unknown
    // option.
    if (Peek() != name) return false;
    ++at_;
    return true;
  }

  // The option's value, or nothing when the argument is another one. A
  // missing value sets `missing`.
  std::optional<std::string> Value(std::string_view name, bool& missing) {
    const std::string& arg = Peek();
    // The "=" must follow the name directly, so one option is not taken for a longer one that
    // begins alike. "--seed=7" gives "7", and "--seed=" gives an empty value that does not count
    // as missing.
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
      ++at_;
      return arg.substr(name.size() + 1);
    }
    if (arg != name) return std::nullopt;
    ++at_;
    if (Done()) {
      missing = true;
      // An empty string and not nullopt: the option was recognised, so the caller's chain of tests
      // has to stop at it.
      return std::string{};
    }
    // The next argument is taken whatever it looks like: after "--dir", even "--force" is the
    // value.
    return args_[at_++];
  }

  std::string Take() { return args_[at_++]; }

 private:
  const std::vector<std::string>& args_;
  std::size_t at_;
};

// Accepts the text only when the number fills it to the end: "12" passes, while "12x", " 12",
// "+12" and a number too large for T fail. A minus sign passes only for a signed T. On a failure
// to read a number, value keeps what it held.
template <typename T>
bool ParseWhole(const std::string& text, T& value) {
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ParsePerGroup(const std::string& text, std::array<int, 3>& counts) {
  std::size_t start = 0;
  for (std::size_t g = 0; g < 3; ++g) {
    const auto comma = text.find(',', start);
    // The first two counts must be followed by a comma and the third must not, so "1,1" and
    // "1,1,1,1" are both refused.
    if ((g < 2) == (comma == std::string::npos)) return false;
    const std::string part = text.substr(start, g < 2 ? comma - start : std::string::npos);
    // With at most 40 from each group the sum cannot pass 120.
    if (!ParseWhole(part, counts[g]) || counts[g] < 0 || counts[g] > 40) return false;
    start = comma + 1;
  }
  // The assigned list holds at most 127 unknowns of two digits.
  return counts[0] + counts[1] + counts[2] > 0;
}

// Returns the status as well as printing, so a caller can report the mistake and leave in one
// statement.
int Wrong(std::ostream& err, std::string_view command, const std::string& what) {
  err << "kaldore " << command << ": " << what << "\nTry kaldore " << command << " --help.\n";
  return 2;
}

// Takes the arguments from left to right; an option given again replaces its earlier value, while
// directories add up. Whether the options fit together is left to RunAssign.
int Assign(Arguments& a, const Environment& env, std::ostream& out, std::ostream& err) {
  AssignOptions o;
  o.program_dir = env.program_dir;
  while (!a.Done()) {
    bool missing = false;
    // Help is given as soon as it is reached, so a mistake further on in the line goes
    // unmentioned.
    if (a.Flag("--help")) {
      out << kAssignUsage;
      return 0;
    }
    if (a.Flag("--force")) {
      o.force = true;
    } else if (a.Flag("--dry-run")) {
      o.dry_run = true;
    } else if (auto class_file = a.Value("--class", missing)) {
      o.class_file = *class_file;
    } else if (auto dir = a.Value("--dir", missing)) {
      o.pattern = *dir;
    } else if (auto program_dir = a.Value("--program-dir", missing)) {
      o.program_dir = *program_dir;
    } else if (auto per_group = a.Value("--per-group", missing)) {
      // The check is skipped when the value is missing, so the message below the chain is given
      // and not one about the form of the value.
      if (!missing && !ParsePerGroup(*per_group, o.per_group)) {
        return Wrong(err, "assign", "--per-group wants three counts such as 1,1,1");
      }
    } else if (auto seed_text = a.Value("--seed", missing)) {
      std::uint64_t seed = 0;
      if (!missing && !ParseWhole(*seed_text, seed)) {
        return Wrong(err, "assign", "--seed wants a whole number");
      }
      o.seed = seed;
    } else if (a.Peek().starts_with("-")) {
      return Wrong(err, "assign", "unknown option " + a.Peek());
    } else {
      o.dirs.push_back(a.Take());
    }
    if (missing) return Wrong(err, "assign", "an option lacks its value");
  }
  return RunAssign(o, env.time, env.lookup, out, err);
}

int Report(Arguments& a, const Environment& env, std::ostream& out, std::ostream& err) {
  ReportOptions o;
  o.program_dir = env.program_dir;
  while (!a.Done()) {
    bool missing = false;
    if (a.Flag("--help")) {
      out << kReportUsage;
      return 0;
    }
    if (a.Flag("--csv")) {
      o.csv = true;
    } else if (auto html = a.Value("--html", missing)) {
      o.html_file = *html;
    } else if (auto program_dir = a.Value("--program-dir", missing)) {
      o.program_dir = *program_dir;
    } else if (auto stuck_minutes = a.Value("--stuck-minutes", missing)) {
      // Written straight into the rule, whose default stays in force when the option is not given.
      if (!missing && !ParseWhole(*stuck_minutes, o.stuck.minutes)) {
        return Wrong(err, "report", "--stuck-minutes wants a whole number");
      }
    } else if (auto stuck_refusals = a.Value("--stuck-refusals", missing)) {
      if (!missing && !ParseWhole(*stuck_refusals, o.stuck.refusals)) {
        return Wrong(err, "report", "--stuck-refusals wants a whole number");
      }
    } else if (a.Peek().starts_with("-")) {
      return Wrong(err, "report", "unknown option " + a.Peek());
    } else {
      o.dirs.push_back(a.Take());
    }
    if (missing) return Wrong(err, "report", "an option lacks its value");
  }
  return RunReport(o, env.time.when, out, err);
}

}  // namespace

// Expects the arguments without the program's name, so args[0] is the command. "--help" and
// "--version" are looked for only in that place; after a command, the command's own loop deals
// with them.
int RunKaldore(const std::vector<std::string>& args, const Environment& env, std::ostream& out,
               std::ostream& err) {
  if (args.empty()) {
    err << kUsage;
    return 2;
  }
  if (args[0] == "--help") {
    out << kUsage;
    return 0;
  }
  if (args[0] == "--version") {
    out << "kaldore " << VANTOLIS_VERSION
        << "\nReleased under the GNU General Public License, version 2 or later.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
    return 0;
  }
  // Starts at 1, behind the command.
  Arguments rest(args, 1);
  if (args[0] == "assign") return Assign(rest, env, out, err);
  if (args[0] == "report") return Report(rest, env, out, err);
  err << "kaldore: no command " << args[0] << "\n" << kUsage;
  return 2;
}

}  // namespace kaldore
