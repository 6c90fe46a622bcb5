/*
 * Runs the whole tutor against a temporary directory of generated input files, with scripted keys
 * and mouse events in place of a user. A test changes the settings, catalogue, progress and
 * unknowns held in a SessionRun, writes them out, queues input on the presenter and then calls
 * Run. The files must be written before Run, because the tutor reads them from the directory.
 * Afterwards the screens kept by the presenter, the files on disk and the tutor object itself can
 * all be examined. The free functions at the end turn a captured screen into text that is easy to
 * compare.
 */
#include "session_fixture.h"

#include <unistd.h>

#include <fstream>

#include "common/line_reader.h"
#include "common/name_key.h"
#include "common/text_writer.h"
#include "tests/support/plain_paths.h"
#include "tutor/records/progress_file.h"
#include "tutor/session/main_sequence.h"
#include "tutor/session/run_files.h"

namespace vantolis::session_test {
namespace {

// The fixture's files are written plainly (no flush to disk): they are the
// test's input, not something the tutor saved.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  // Binary mode keeps the CR LF line ends exactly as they were joined.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // A failed open also ends up here, since writing to an unopened stream leaves it in a failed
  // state.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  WriteBytes(path, JoinCrLfLines(lines));
}

std::string Two(int n) {
  // Gives 5 as "05" and 35 as "35", the form used in the names of the unknowns' files.
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

// Answers the welcome picture with one Enter of its own, so that scripts can start with the first
// text screen. It does so only in graphics mode, before any wait has been recorded and once per
// presenter; a spectrum shown later still needs a key from the script.
bool SessionPresenter::WaitForInput(int timeout_ms) {
  // Until the injected key is taken, repeated waits must keep reporting input without touching the
  // script.
  if (injected_) return true;
  if (!welcome_dismissed_ && mode() == DisplayMode::kGraphics && screens_at_waits().empty()) {
    welcome_dismissed_ = true;
    injected_ = KeyPress{13, 0};
    return true;
  }
  return ScriptedPresenter::WaitForInput(timeout_ms);
}

std::optional<KeyPress> SessionPresenter::TakeKey() {
  if (injected_) {
    // The key is copied before the reset, which would destroy it. With the slot empty, later calls
    // go back to the script.
    const KeyPress key = *injected_;
    injected_.reset();
    return key;
  }
  return ScriptedPresenter::TakeKey();
}

SessionPresenter& SessionPresenter::Hover(int col, int row) {
  // Columns and rows count from 1 and a cell is 8 by 8 pixels, so column 49 of row 5 is the point
  // (384, 32).
  MouseAt(8 * (col - 1), 8 * (row - 1), 0);
  MouseAt(8 * (col - 1), 8 * (row - 1), 0);
  return *this;
}

// The pointer first arrives with no button held, then the button is down for two events and up for
// two, all at the same point.
SessionPresenter& SessionPresenter::Click(int col, int row, int button) {
  const int x = 8 * (col - 1);
  const int y = 8 * (row - 1);
  MouseAt(x, y, 0);
  MouseAt(x, y, button);
  MouseAt(x, y, button);
  MouseAt(x, y, 0);
  MouseAt(x, y, 0);
  return *this;
}

int QueuedRandom::Below(int n) {
  // The range asked for is recorded even when no draw is queued, so a test can check the requests
  // alone. An empty queue gives 0; a queued value is returned as it is, so the test must keep it
  // below n.
  ranges.push_back(n);
  if (draws.empty()) return 0;
  const int value = draws.front();
  draws.erase(draws.begin());
  return value;
}

// An entry in the map wins, even an empty one; otherwise the text carries the record's number, so
// a wrong record shows in the comparison. The titles of items and classes work the same way.
std::string CatalogueSource::MenuHelp(int record) const {
  if (const auto it = menu_help.find(record); it != menu_help.end()) return it->second;
  return "Help on menu record " + std::to_string(record) + ".";
}

std::string CatalogueSource::ItemTitle(int item) const {
  if (const auto it = item_titles.find(item); it != item_titles.end()) return it->second;
  return "Item " + std::to_string(item);
}

std::string CatalogueSource::ClassTitle(int c) const {
  if (const auto it = class_titles.find(c); it != class_titles.end()) return it->second;
  return "Class " + std::to_string(c);
}

std::string UnknownSource::Result(int unknown, int item) const {
  if (const auto it = results.find(item); it != results.end()) return it->second;
  // Naming the unknown as well shows from which unknown's file the result came.
  return "Result of item " + std::to_string(item) + " for unknown " + Two(unknown);
}

SessionRun::SessionRun(bool mouse) : presenter(mouse) {
  // Short: the directory also holds user.txt, and UserFileDir keeps only 40
  // characters.
  static int runs = 0;
  // The process number separates test programs running side by side, the counter separates the
  // runs within one.
  dir = std::filesystem::path("/tmp") /
        ("vs" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
  // A directory left by an earlier process with the same number would otherwise mix its files with
  // the new ones.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  progress.StudentName = "Anne";
  progress.FirstTime = false;
  // The pairs 05 and 35 match the two unknowns set up below. A test that assigns another one has
  // to add its source too.
  progress.AssignedUnknowns = "0535";
  progress.RunCount = 1;
  unknowns[5] = UnknownSource{};
  UnknownSource second;
  second.description = "white solid";
  second.accepted_names = {"BENZOIC ACID"};
  second.class_text = "carboxylic acid";
  unknowns[35] = second;
}

SessionRun::~SessionRun() {
  // The tutor goes first, while its directory and the presenter it uses still exist.
  tutor.reset();
  // With an error code the removal reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

void SessionRun::WriteIni() {
  std::vector<std::string> lines;
  for (int n = 1; n <= 32; ++n) lines.push_back("describes line " + std::to_string(n + 1));
  // The keys are line numbers from 1, so key 24 replaces element 23. They must stay within 1 to
  // 32, as the index is not checked.
  for (const auto& [n, text] : ini.lines) lines[static_cast<std::size_t>(n - 1)] = text;
  WriteLines(dir / "vantolis.ini", lines);
}

void SessionRun::WriteCatalogue() {
  std::vector<std::string> menu = {catalogue.intro1, catalogue.intro2};
  for (int k = 1; k <= 11; ++k) {
    menu.push_back(catalogue.menu_titles[static_cast<std::size_t>(k)]);
    menu.push_back("Hint of menu record " + std::to_string(k));
    menu.push_back(catalogue.MenuHelp(k));
  }
  WriteLines(dir / "mainmenu.txt", menu);

  std::vector<std::string> titles(6, "header");
  for (int i = 1; i <= 99; ++i) {
    const std::string n = std::to_string(i);
    titles.push_back(catalogue.ItemTitle(i));
    titles.push_back("Hint of item " + n);
    titles.push_back("Help on item " + n + ".");
    titles.push_back("Do a more general test before item " + n + ".");
    titles.push_back("Item " + n + " is ruled out by an earlier result.");
    const auto it = catalogue.prerequisites.find(i);
    // "0" stands for no prerequisites; an empty line would mean something else to the tutor.
    titles.push_back(it == catalogue.prerequisites.end() ? "0" : it->second);
  }
  WriteLines(dir / "titles.txt", titles);

  std::vector<std::string> classes;
  for (int c = 1; c <= 17; ++c) {
    classes.push_back(catalogue.ClassTitle(c));
    classes.push_back("Hint of class " + std::to_string(c));
    classes.push_back("Help on class " + std::to_string(c) + ".");
  }
  WriteLines(dir / "cclasses.txt", classes);
}

void SessionRun::WriteProgress() {
  WriteBytes(dir / "user.txt", FormatProgress(progress));
}

void SessionRun::WriteUnknown(int number, const UnknownSource& u) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 60; ++i) {
    lines.push_back(u.Result(number, i));
    if (i == 2) {
      for (int k = 0; k < 4; ++k) lines.emplace_back(k < 3 ? std::string(200, '!') : "");
    }
    if (i == 3) lines.emplace_back("5!6#");
    if (i == 8) {
      lines.emplace_back(std::string(255, '0'));
      lines.emplace_back(std::string(250, '0'));
    }
    if (i == 15) lines.emplace_back("A!sB#d");
    const auto it = u.precludes.find(i);
    lines.push_back(it == u.precludes.end() ? "#" : it->second);
    lines.push_back("Result help of item " + std::to_string(i) + ".");
  }
  lines.push_back(u.description);
  lines.push_back(u.essential_all);
  lines.push_back(u.essential_one_of);
  lines.push_back(u.derivatives);
  for (const auto& r : u.derivative_results) lines.push_back(r);
  // The names and the possible compounds are preceded by their number. The derivative results are
  // not, so their count has to be what the reader expects.
  lines.push_back(std::to_string(u.accepted_names.size()));
  for (const auto& name : u.accepted_names) lines.push_back(ScrambleName(name));
  lines.push_back(u.class_text);
  lines.push_back(std::to_string(u.possible.size()));
  for (const auto& p : u.possible) lines.push_back(p);
  WriteLines(dir / ("unk" + Two(number) + ".txt"), lines);
}

// Call this after the last change to the sources; later changes do not reach the files.
void SessionRun::WriteAll() {
  WriteIni();
  WriteCatalogue();
  WriteProgress();
  for (const auto& [number, source] : unknowns) WriteUnknown(number, source);
}

SessionRun::Outcome SessionRun::Run() {
  // The tutor is built on the host, so the host comes first. Both are members so that a test can
  // still look at the tutor's records after the run.
  host = std::make_unique<TutorHost>(TutorHost{
      presenter, clock, random, testing_support::PlainPaths(), dir.string() + "/", printer_ports});
  tutor = std::make_unique<Tutor>(*host);
  tutor->settings.ProgramDir = dir.string() + "/";
  Outcome outcome;
  try {
    outcome.exit_code = RunMainSequence(*tutor);
  } catch (const ScriptExhausted&) {
    // Running out of script is an ordinary way to end: the tutor stops at the wait it had reached.
    // The exit code has a meaning only when this flag is false.
    outcome.exhausted = true;
  }
  return outcome;
}

std::string SessionRun::ReadFile(std::string_view name) const {
  // A missing file reads as empty text; use Exists to tell the two apart.
  return ReadFileBytes((dir / name).string()).value_or("");
}

std::vector<std::string> SessionRun::ReadLines(std::string_view name) const {
  LineReader reader(ReadFile(name));
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
  return lines;
}

bool SessionRun::Exists(std::string_view name) const {
  return std::filesystem::exists(dir / name);
}

UserProgress SessionRun::SavedProgress() const {
  UserProgress saved;
  (void)ParseProgress(saved, ReadFile("user.txt"));
  return saved;
}

bool SessionRun::SeenOnRow(int row, std::string_view text) const {
  for (const TextScreen& s : Screens()) {
    if (s.RowText(row).find(text) != std::string::npos) return true;
  }
  // What was drawn after the last recorded wait is only on the final screen.
  return FinalScreen().RowText(row).find(text) != std::string::npos;
}

bool SessionRun::SeenAnywhere(std::string_view text) const {
  // Rows are searched one by one, so a text wrapped over two rows is not found.
  for (int row = 1; row <= kScreenRows; ++row) {
    if (SeenOnRow(row, text)) return true;
  }
  return false;
}

std::vector<std::string> SessionRun::Messages() const {
  std::vector<std::string> texts;
  std::optional<std::string> previous;
  for (const TextScreen& s : Screens()) {
    const auto text = BoxText(s);
    // A box waiting through several screens counts once. A screen without a box clears the
    // previous text, so the same message shown again later is counted again: A, A, none, A gives
    // two entries.
    if (text && text != previous) texts.push_back(*text);
    previous = text;
  }
  return texts;
}

int SessionRun::Beeps() const {
  // Every beep ends with its 100 Hz tone.
  int beeps = 0;
  for (const int hz : presenter.tones()) beeps += hz == 100 ? 1 : 0;
  return beeps;
}

std::string Cols(const TextScreen& screen, int row, int from, int to) {
  // Both ends are included and count from 1: columns 49 to 66 become offset 48 and length 18.
  return screen.RowText(row).substr(static_cast<std::size_t>(from - 1),
                                    static_cast<std::size_t>(to - from + 1));
}

std::string Trimmed(const TextScreen& screen, int row) {
  // Only trailing spaces go; the indentation stays and is part of what the tests compare.
  std::string text = screen.RowText(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::optional<std::string> BoxText(const TextScreen& screen) {
  constexpr std::string_view kPrompts[] = {"Press any key or button to continue.",
                                           "Press any key to continue."};
  std::string last = screen.RowText(21);
  bool prompt = false;
  for (const auto p : kPrompts) {
    // The prompt must begin in the right half of the row, so the same words at the start of a
    // message line are not taken for it.
    if (const auto at = last.find(p); at != std::string::npos && at >= 40) {
      // The last line of the message can share row 21 with the prompt, so the prompt is blanked
      // out and the rest of the row kept.
      last.replace(at, p.size(), std::string(p.size(), ' '));
      prompt = true;
      break;
    }
  }
  // The box is yellow on blue; other screens use row 21 for other prompts.
  if (!prompt || Background(screen.At(1, 21).attr) != 1) return std::nullopt;
  std::string text;
  for (int row = 17; row <= 21; ++row) {
    std::string line = row == 21 ? last : screen.RowText(row);
    // Column 1 is the margin of the box. Without it and the trailing spaces, wrapped rows can be
    // joined by single spaces into the original sentence.
    line = line.substr(1);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
  }
  return text;
}

}  // namespace vantolis::session_test
