#pragma once
// The real tutor, run from its main sequence over a scripted console, in a
// program directory made for the test: vantolis.ini, the three catalogue
// files, user.txt and a few unkNN.txt files, all written from small
// descriptions so each test states only what it is about.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/scripted_presenter.h"
#include "tutor/records/user_progress.h"
#include "tutor/session/tutor.h"

namespace vantolis::session_test {

// The scripted console, which also dismisses the welcome picture that opens
// every run (the first picture shown before any text screen was waited on),
// so scripts start with the first text screen.
class SessionPresenter : public ScriptedPresenter {
 public:
  using ScriptedPresenter::ScriptedPresenter;
  bool WaitForInput(int timeout_ms) override;
  std::optional<KeyPress> TakeKey() override;
  void PlaceMouse(int x, int y) override {
    placements.push_back({x, y});
    ScriptedPresenter::PlaceMouse(x, y);
  }

  // Every place the tutor put the pointer, in order.
  std::vector<std::pair<int, int>> placements;

  // Script helpers: a key without a character by name, and a click that holds
  // the button for two polls so a poll loop cannot miss it.
  SessionPresenter& Up() {
    return Do([](auto& p) { p.Scan(72); });
  }
  SessionPresenter& Down() {
    return Do([](auto& p) { p.Scan(80); });
  }
  SessionPresenter& Left() {
    return Do([](auto& p) { p.Scan(75); });
  }
  SessionPresenter& Right() {
    return Do([](auto& p) { p.Scan(77); });
  }
  SessionPresenter& PgUp() {
    return Do([](auto& p) { p.Scan(73); });
  }
  SessionPresenter& PgDn() {
    return Do([](auto& p) { p.Scan(81); });
  }
  SessionPresenter& F1() {
    return Do([](auto& p) { p.Scan(59); });
  }
  SessionPresenter& F2() {
    return Do([](auto& p) { p.Scan(60); });
  }
  SessionPresenter& Esc() {
    return Do([](auto& p) { p.Key(27); });
  }
  SessionPresenter& Ret() {
    return Do([](auto& p) { p.Enter(); });
  }
  SessionPresenter& Text(std::string_view text) {
    Type(text);
    return *this;
  }
  // The pointer rests on the cell (for two polls).
  SessionPresenter& Hover(int col, int row);
  // A few polls with the pointer resting where the tutor puts it after a
  // prompt (column 41, row 14): the release waits of the prompt take them.
  SessionPresenter& Settle() { return Hover(41, 14).Hover(41, 14); }
  SessionPresenter& Click(int col, int row, int button = 1);

 private:
  template <typename F>
  SessionPresenter& Do(F&& f) {
    f(static_cast<ScriptedPresenter&>(*this));
    return *this;
  }
  bool welcome_dismissed_ = false;
  std::optional<KeyPress> injected_;
};

struct FixedClock : Clock {
  LocalTime now{2026, 12, 22, 2, 10, 15, 0};
  LocalTime Now() override { return now; }
};

// Draws the numbers queued by the test, then 0.
struct QueuedRandom : RandomSource {
  std::vector<int> draws;
  std::vector<int> ranges;  // the n of every draw asked for
  int Below(int n) override;
};

// vantolis.ini by value line (the other lines describe).
struct IniSource {
  std::map<int, std::string> lines = {
      {4, ""},   {6, "29"},    {8, "59"},    {10, "70"}, {12, "TRUE"}, {16, "4"},
      {18, "4"}, {22, "TRUE"}, {24, "TRUE"}, {26, ""},   {29, ""},     {31, "TRUE"},
  };
};

// The catalogue: generated texts ("Item 9", "Hint of item 9", ...) unless
// a test sets its own.
struct CatalogueSource {
  std::vector<std::string> menu_titles = {
      "",       "Properties",       "Tests", "Derivatives", "Identify", "Options", "Quit",
      "Review", "Explained review", "Print", "New name",    "New user"};
  std::string intro1 = "Introduction one: how to identify an unknown.";
  std::string intro2 = "Introduction two: ask for data from the menus.";
  std::map<int, std::string> menu_help;      // record -> help text
  std::map<int, std::string> item_titles;    // item -> title
  std::map<int, std::string> prerequisites;  // item -> sixth line ("0" when not given)
  std::map<int, std::string> class_titles;

  [[nodiscard]] std::string MenuHelp(int record) const;
  [[nodiscard]] std::string ItemTitle(int item) const;
  [[nodiscard]] std::string ClassTitle(int c) const;
};

// One unkNN.txt.
struct UnknownSource {
  std::string description = "colourless liquid";
  std::map<int, std::string> results;    // item -> result text
  std::map<int, std::string> precludes;  // item -> ItemList ("#" when not given)
  std::string essential_all = "0910";
  std::string essential_one_of = "";
  std::string derivatives = "6175";
  std::vector<std::string> derivative_results = {"Derivative 61 melts at 120 C",
                                                 "Derivative 75 melts at 95 C"};
  std::vector<std::string> accepted_names = {"ETHANOL", "ETHYL ALCOHOL"};
  std::string class_text = "primary alcohol";
  std::vector<std::string> possible = {"Ethanol", "Methanol"};

  [[nodiscard]] std::string Result(int unknown, int item) const;
};

class SessionRun {
 public:
  explicit SessionRun(bool mouse = false);
  ~SessionRun();
  SessionRun(const SessionRun&) = delete;
  SessionRun& operator=(const SessionRun&) = delete;

  // Files; each writer may be called again to change the file.
  void WriteIni();
  void WriteCatalogue();
  void WriteProgress();
  void WriteUnknown(int number, const UnknownSource& source);
  // Everything: the ini, the catalogue, user.txt and the unknowns in `unknowns`.
  void WriteAll();

  // Runs the main sequence to its end, or until the script runs out (then
  // `exhausted` is true). The Tutor stays for inspection.
  struct Outcome {
    int exit_code = -1;
    bool exhausted = false;
  };
  Outcome Run();

  [[nodiscard]] std::string ReadFile(std::string_view name) const;
  [[nodiscard]] std::vector<std::string> ReadLines(std::string_view name) const;
  [[nodiscard]] bool Exists(std::string_view name) const;
  // user.txt as the tutor wrote it, read back.
  [[nodiscard]] UserProgress SavedProgress() const;

  // What was on screen at the waits for input.
  [[nodiscard]] const std::vector<TextScreen>& Screens() const {
    return presenter.screens_at_waits();
  }
  [[nodiscard]] bool SeenOnRow(int row, std::string_view text) const;
  [[nodiscard]] bool SeenAnywhere(std::string_view text) const;
  // The message-box texts shown, in order, each once (rows 17 to 21 without
  // the prompt, lines joined by one blank).
  [[nodiscard]] std::vector<std::string> Messages() const;
  // The number of error beeps sounded.
  [[nodiscard]] int Beeps() const;
  // The last screen of the run.
  [[nodiscard]] const TextScreen& FinalScreen() const { return tutor->screen.console.screen(); }

  std::filesystem::path dir;
  SessionPresenter presenter;
  FixedClock clock;
  QueuedRandom random;
  IniSource ini;
  CatalogueSource catalogue;
  UserProgress progress;  // what user.txt holds before the run
  std::map<int, UnknownSource> unknowns;
  PrinterPorts printer_ports;  // none unless a test gives them
  std::unique_ptr<TutorHost> host;
  std::unique_ptr<Tutor> tutor;
};

// A text from the screen row, columns `from` to `to` (1-based, inclusive).
[[nodiscard]] std::string Cols(const TextScreen& screen, int row, int from, int to);
// A row without its trailing blanks.
[[nodiscard]] std::string Trimmed(const TextScreen& screen, int row);
// The message box text of one screen, or nothing when no prompt is on row 21.
[[nodiscard]] std::optional<std::string> BoxText(const TextScreen& screen);

}  // namespace vantolis::session_test
