/*
 * Builds the bytes of the stored files in memory; writing them to a directory is left to the test.
 * Position alone gives a line its meaning, so one line more or less shifts everything after it.
 * The number in most lines lets a test see which line a parser took, as when item 99 must come
 * back as "title 99".
 */
#pragma once
// Small stored files for tests: a vantolis.ini, the three catalogue files and
// an unknown's data file, each line telling what it is.

#include <string>
#include <vector>

#include "common/name_key.h"
#include "common/text_writer.h"

namespace vantolis::testing_support {

// vantolis.ini with UserFileDir (line 4) as given; the rest describes itself.
inline std::string IniFile(const std::string& user_file_dir) {
  std::vector<std::string> lines;
  for (int n = 1; n <= 32; ++n) lines.push_back("line " + std::to_string(n));
  lines[3] = user_file_dir;
  lines[5] = "29";
  lines[7] = "59";
  lines[9] = "99";
  return JoinCrLfLines(lines);
}

inline std::string MainMenuFile() {
  std::vector<std::string> lines = {"intro 1", "intro 2"};
  // Two intro lines and 11 entries of three make 35 lines.
  for (int k = 1; k <= 11; ++k) {
    lines.push_back("title " + std::to_string(k));
    lines.push_back("hint " + std::to_string(k));
    lines.push_back("help " + std::to_string(k));
  }
  return JoinCrLfLines(lines);
}

inline std::string TitlesFile(const std::vector<std::pair<int, std::string>>& prerequisites = {}) {
  std::vector<std::string> lines;
  for (int h = 1; h <= 6; ++h) lines.push_back("header " + std::to_string(h));
  // Six lines an item after six headers: 6 + 99 * 6 = 600 lines.
  for (int i = 1; i <= 99; ++i) {
    const std::string n = std::to_string(i);
    for (const char* what : {"title ", "hint ", "help ", "general first ", "precluded "}) {
      lines.push_back(what + n);
    }
    lines.push_back("0");
  }
  // Replaces an item's sixth line, the "0". Item 1 has index 6 * 1 + 5 = 11 and item 99 has 599;
  // items outside 1 to 99 miss the table.
  for (const auto& [item, text] : prerequisites)
    lines[6 * static_cast<std::size_t>(item) + 5] = text;
  return JoinCrLfLines(lines);
}

inline std::string ClassesFile() {
  std::vector<std::string> lines;
  for (int j = 1; j <= 17; ++j) {
    lines.push_back("class " + std::to_string(j));
    lines.push_back("class hint " + std::to_string(j));
    lines.push_back("class help " + std::to_string(j));
  }
  return JoinCrLfLines(lines);
}

// An unknown's data file by its parts; Lines() lays them out in file order.
struct UnknownFile {
  // Two digits per derivative, 61 and 75, with one result line for each. The counts below are
  // separate strings, so a test that changes a list must change its count too.
  std::string derivatives = "6175";
  std::vector<std::string> derivative_results = {"result 61", "result 75"};
  std::string name_count = "2";
  std::vector<std::string> plain_names = {"ETHANOL", "ETHYL ALCOHOL"};
  std::string class_text = "alcohol";
  std::string possible_count = "1";
  std::vector<std::string> possible = {"methanol"};

  // Sixty results of three lines, eight spectrum lines and seven single lines make 195. The lists
  // add 2 + 2 + 1 by default, 200 in all.
  [[nodiscard]] std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 1; i <= 60; ++i) {
      const std::string n = std::to_string(i);
      lines.push_back("result " + n);
      if (i == 2) {
        for (int k = 1; k <= 4; ++k) lines.push_back("proton " + std::to_string(k));
      }
      if (i == 3) lines.push_back("mass");
      if (i == 8) {
        lines.push_back("infrared 1");
        lines.push_back("infrared 2");
      }
      if (i == 15) lines.push_back("carbon");
      // "#" stands for an empty list; otherwise two digits per entry, here 01 and 02.
      lines.push_back(i == 1 ? "#" : "0102");
      lines.push_back("result help " + n);
    }
    lines.push_back("a colourless liquid");
    lines.push_back("0104");
    lines.push_back("0506");
    lines.push_back(derivatives);
    for (const auto& r : derivative_results) lines.push_back(r);
    lines.push_back(name_count);
    // Names are stored scrambled, and loading gives back the plain "ETHANOL".
    for (const auto& name : plain_names) lines.push_back(ScrambleName(name));
    lines.push_back(class_text);
    lines.push_back(possible_count);
    for (const auto& p : possible) lines.push_back(p);
    return lines;
  }
  [[nodiscard]] std::string Bytes() const { return JoinCrLfLines(Lines()); }
};

}  // namespace vantolis::testing_support
