#pragma once
// A Tutor over the scripted presenter, a settable clock and a temporary
// program directory that is also the user-file directory.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/scripted_presenter.h"
#include "tests/support/plain_paths.h"
#include "tutor/session/tutor.h"

namespace vantolis::testing_support {

struct SettableClock : Clock {
  LocalTime now{1994, 9, 7, 3, 10, 15, 0};
  LocalTime Now() override { return now; }
  void At(int hour, int minute) {
    now.hour = hour;
    now.minute = minute;
  }
};

struct NoRandom : RandomSource {
  int Below(int) override { return 0; }
};

class TutorFixture : public ::testing::Test {
 protected:
  explicit TutorFixture(bool has_mouse = false) : presenter(has_mouse) {}

  void SetUp() override {
    // Short: UserFileDir holds at most 40 characters.
    static int serial = 0;
    dir = std::filesystem::path("/tmp") /
          ("vt-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    host = std::make_unique<TutorHost>(
        TutorHost{presenter, clock, random, testing_support::PlainPaths(), dir.string() + "/"});
    tutor = std::make_unique<Tutor>(*host);
    tutor->settings.ProgramDir = dir.string() + "/";
    tutor->settings.UserFileDir = dir.string() + "/";
    ASSERT_EQ(tutor->settings.UserFileDir.str(), dir.string() + "/");
  }
  void TearDown() override {
    tutor.reset();
    std::filesystem::remove_all(dir);
  }

  // A tutor's path for a bare file name in the fixture's directory.
  [[nodiscard]] std::string PathOf(const std::string& name) const { return (dir / name).string(); }
  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }
  [[nodiscard]] std::string ReadFile(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The screen row (1-based) at the index-th wait for input (from 0).
  [[nodiscard]] std::string RowAtWait(std::size_t wait, int row) const {
    return presenter.screens_at_waits().at(wait).RowText(row);
  }

  // The whole screen at a wait as one text, rows joined, so that a message
  // that wraps past column 80 reads on.
  [[nodiscard]] std::string ScreenAtWait(std::size_t wait) const {
    std::string text;
    for (int row = 1; row <= kScreenRows; ++row) {
      text += presenter.screens_at_waits().at(wait).RowText(row);
    }
    return text;
  }
  // The words on the screen at a wait: each row without its trailing blanks,
  // the rows joined by one blank, for messages that wrap at blanks.
  [[nodiscard]] std::string WordsAtWait(std::size_t wait) const {
    std::string text;
    for (int row = 1; row <= kScreenRows; ++row) {
      std::string line = presenter.screens_at_waits().at(wait).RowText(row);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      if (line.empty()) continue;
      if (!text.empty()) text += ' ';
      text += line;
    }
    return text;
  }
  [[nodiscard]] std::string ScreenAtLastWait() const {
    return ScreenAtWait(presenter.screens_at_waits().size() - 1);
  }

  ScriptedPresenter presenter;
  SettableClock clock;
  NoRandom random;
  std::filesystem::path dir;
  std::unique_ptr<TutorHost> host;
  std::unique_ptr<Tutor> tutor;
};

}  // namespace vantolis::testing_support
