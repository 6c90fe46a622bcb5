#include "tutor/records/home_user_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "host/host_config.h"
#include "host/host_paths.h"
#include "tests/support/tutor_fixture.h"
#include "tutor/session/run_files.h"

namespace vantolis {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNewStudent = "\r\nTRUE\r\n023060\r\n";

// A lab computer: a program directory with the new student's user.txt, a
// student's home, and drive C: mapped to a directory of student files.
class HomeUserDir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vantolis-home-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    fs::create_directories(root / "program");
    fs::create_directories(root / "home");
    fs::create_directories(root / "drive");
    Write(root / "program" / "user.txt", kNewStudent);
    paths =
        PathMap(ParseHostConfig("C=" + (root / "drive").string() + "\n"), (root / "home").string());
  }
  void TearDown() override { fs::remove_all(root); }
  static void Write(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  [[nodiscard]] std::string ProgramDir() const { return (root / "program").string() + "/"; }

  fs::path root;
  PathMap paths;
};

TEST_F(HomeUserDir, OnlyAMissingHomeFormUserFileIsStarted) {
  Write(root / "drive" / "placeholder", "");
  fs::create_directories(root / "home" / "kept");
  Write(root / "home" / "kept" / "user.txt", "Maria\r\nFALSE\r\n05\r\n");
  fs::create_directories(root / "home" / "printsonly" / "prints");
  const struct {
    std::string user_file_dir;
    bool started;
    fs::path made;  // where user.txt is afterwards, when started
  } cases[] = {
      {"~/vantolis/", true, root / "home" / "vantolis" / "user.txt"},
      {"~/lab/chem101/", true, root / "home" / "lab" / "chem101" / "user.txt"},
      {"~/printsonly/", true, root / "home" / "printsonly" / "user.txt"},  // made by printing
      {"~/kept/", false, {}},         // a student who has run before
      {"C:\\STUDENTS\\", false, {}},  // drive forms keep their message
      {"C:\\", false, {}},
      {(root / "elsewhere").string() + "/", false, {}},  // host paths too
      {"", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user_file_dir);
    const HomeStart start = StartInHomeUserDir(c.user_file_dir, ProgramDir(), paths);
    EXPECT_EQ(start.started, c.started);
    EXPECT_FALSE(start.problem.has_value()) << *start.problem;
    if (c.started) {
      EXPECT_EQ(Read(c.made), kNewStudent);
      if (c.user_file_dir != "~/printsonly/") {  // that one was there already
        EXPECT_EQ(fs::status(c.made.parent_path()).permissions() & fs::perms::all,
                  fs::perms::owner_all);
      }
      EXPECT_EQ(start.directory, c.made.parent_path().string() + "/");
      EXPECT_FALSE(StartInHomeUserDir(c.user_file_dir, ProgramDir(), paths).started);  // once
    }
  }
  EXPECT_EQ(Read(root / "home" / "kept" / "user.txt"), "Maria\r\nFALSE\r\n05\r\n");
  EXPECT_FALSE(fs::exists(root / "drive" / "STUDENTS"));
  EXPECT_FALSE(fs::exists(root / "elsewhere"));
}

TEST_F(HomeUserDir, WhatCannotBeMadeSaysWhy) {
  // A home that is a file: nothing can be made below it, even by root.
  fs::remove_all(root / "home");
  Write(root / "home", "not a directory");
  const HomeStart start = StartInHomeUserDir("~/vantolis/", ProgramDir(), paths);
  EXPECT_FALSE(start.started);
  ASSERT_TRUE(start.problem.has_value());
  EXPECT_EQ(*start.problem,
            "The directory ~/vantolis/ for user.txt can not be made: Not a directory.");
}

TEST_F(HomeUserDir, WithoutTheProgramDirectorysUserFileNothingIsMade) {
  fs::remove(root / "program" / "user.txt");
  const HomeStart start = StartInHomeUserDir("~/vantolis/", ProgramDir(), paths);
  EXPECT_FALSE(start.started);
  ASSERT_TRUE(start.problem.has_value());
  EXPECT_EQ(*start.problem, "File user.txt can not be found in drive " + ProgramDir());
  EXPECT_FALSE(fs::exists(root / "home" / "vantolis" / "user.txt"));
}

// The run: the first start in the home form reads the new user.txt and says
// so once; the next start reads the same file without a word.
TEST_F(HomeUserDir, TheFirstRunTellsTheStudentOnce) {
  testing_support::SettableClock clock;
  testing_support::NoRandom random;
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "first run" : "second run");
    ScriptedPresenter presenter;
    TutorHost host{presenter, clock, random, paths, ProgramDir()};
    Tutor tutor(host);
    tutor.settings.ProgramDir = ProgramDir();
    tutor.settings.UserFileDir = "~/vantolis/";
    presenter.Enter();
    LoadProgress(tutor);
    EXPECT_FALSE(tutor.run.QuitRequested);
    EXPECT_TRUE(tutor.progress.FirstTime);
    EXPECT_EQ(tutor.progress.AssignedUnknowns, "023060");
    std::string shown;
    for (const auto& screen : presenter.screens_at_waits()) {
      for (int row = 17; row <= 21; ++row) shown += screen.RowText(row);
    }
    EXPECT_EQ(shown.find((root / "home" / "vantolis").string()) != std::string::npos, first)
        << shown;
    tutor.progress_lock.Release();
  }
}

}  // namespace
}  // namespace vantolis
