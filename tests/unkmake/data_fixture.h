#pragma once
// A copy of the example data sources in a temporary directory, to be edited
// by a test and compiled with the data build.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/name_key.h"
#include "tools/unkmake/data_build.h"

namespace vantolis::unkmake {

class DataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("unkmake-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    const auto example = std::filesystem::path(std::getenv("VANTOLIS_TEST_DATA")) / "data" / "good";
    std::filesystem::copy(example, data(), std::filesystem::copy_options::recursive);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  [[nodiscard]] std::string data() const { return (root_ / "data").string(); }
  [[nodiscard]] std::string out() const { return (root_ / "out").string(); }

  [[nodiscard]] std::string Read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(const std::string& path, const std::string& text) const {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Replaces the first `from` in a source (relative to the data directory);
  // an empty `from` appends.
  void Edit(const std::string& file, const std::string& from, const std::string& to) const {
    const auto path = data() + "/" + file;
    std::string text = Read(path);
    if (from.empty()) {
      text += to;
    } else {
      const auto at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from << " not in " << file;
      text.replace(at, from.size(), to);
    }
    Write(path, text);
  }

  DataBuildResult Build(const std::string& into = "") const {
    return BuildData(data(), into.empty() ? out() : into, NameKey());
  }
  [[nodiscard]] std::string Output(const std::string& name) const {
    return Read(out() + "/" + name);
  }

 private:
  std::filesystem::path root_;
};

}  // namespace vantolis::unkmake
