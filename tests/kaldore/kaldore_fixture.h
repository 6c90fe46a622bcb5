/*
 * Makes the files that tests feed to kaldore and reads files back for comparison. MakeProgramDir
 * lays out a program directory from IniBytes and TitlesBytes, usually below the root of a
 * ScratchDir, which removes the whole tree when it goes out of scope. LogRecord gives a completion
 * record as separate lines, so that a test can spoil one before JoinLines turns them into bytes.
 */
#pragma once
// A scratch directory for kaldore's tests, with a program directory made from
// a few lines: vantolis.ini with the group bounds, the unknown data files
// wanted (their contents do not matter to kaldore) and a titles.txt.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kaldore/usage_record.h"
#include "tutor/records/user_progress.h"

namespace kaldore_test {

namespace fs = std::filesystem;

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "kaldore-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable string; the name it picks
    // is unique, which keeps tests running side by side apart.
    root = mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    // With an error code remove_all reports a failure instead of throwing, and an exception
    // leaving a destructor would end the test program.
    std::error_code error;
    fs::remove_all(root, error);
  }
  // A copy would remove the same directory when it is destroyed, while the other object still uses
  // it.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  fs::path root;
};

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // Binary mode keeps CR LF as given. The stream is a temporary, so the file is closed before the
  // function returns and can be read at once.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Text after the last CR LF is left out: "a\r\nb" gives only "a".
  for (auto end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// vantolis.ini of 32 lines: line 4 the user-file directory, 6, 8 and 10 the
// group bounds.
inline std::string IniBytes(const std::string& user_dir, int g1, int g2, int g3) {
  std::map<int, std::string> values = {{4, user_dir},
                                       {6, std::to_string(g1)},
                                       {8, std::to_string(g2)},
                                       {10, std::to_string(g3)},
                                       {12, "TRUE"},
                                       {16, "4"},
                                       {18, "4"},
                                       {22, "TRUE"},
                                       {24, "TRUE"},
                                       {31, "TRUE"}};
  std::string bytes;
  for (int line = 1; line <= 32; ++line) {
    bytes +=
        (values.contains(line) ? values[line] : "description " + std::to_string(line)) + "\r\n";
  }
  return bytes;
}

// titles.txt: a header of six lines, then "Title of item N" for each item.
inline std::string TitlesBytes() {
  std::string bytes;
  for (int i = 0; i < 6; ++i) bytes += "header\r\n";
  for (int item = 1; item <= 99; ++item) {
    bytes += "Title of item " + std::to_string(item) + "\r\nhint\r\nhelp\r\nfirst\r\nprec\r\n0\r\n";
  }
  return bytes;
}

inline fs::path MakeProgramDir(const fs::path& dir, const std::vector<int>& unknowns, int g1 = 29,
                               int g2 = 59, int g3 = 99, const std::string& user_dir = "") {
  WriteBytes(dir / "vantolis.ini", IniBytes(user_dir, g1, g2, g3));
  WriteBytes(dir / "titles.txt", TitlesBytes());
  for (const int u : unknowns) {
    WriteBytes(dir / ("unk" + kaldore::UnknownListText({u}) + ".txt"), "data\r\n");
  }
  return dir;
}

// The character at position 0 stands for the number first, so Flags(9, {3}) gives "001000000". The
// numbers in set must lie from first to first + length - 1, as nothing checks the index.
inline std::string Flags(std::size_t length, const std::vector<int>& set, int first = 1) {
  std::string line(length, '0');
  for (const int i : set) line[static_cast<std::size_t>(i - first)] = '1';
  return line;
}

// One unksdone.txt record.
struct LogRecord {
  int unknown = 2;
  std::string name = "ETHANOL";
  std::vector<int> obtained = {9, 10};
  std::vector<int> precluded_tried;
  std::vector<int> too_specific;
  std::vector<int> early;       // derivative numbers
  std::vector<int> unsuitable;  // derivative numbers
  int premature = 0;
  int wrong = 0;
  int runs = 1;
  int minutes = 20;
  std::string date = "7 Sep 2026";

  [[nodiscard]] std::vector<std::string> Lines() const {
    return {kaldore::UnknownListText({unknown}) + " " + name,
            Flags(99, obtained),
            Flags(99, {}),
            Flags(60, precluded_tried),
            Flags(60, too_specific),
            Flags(60, {}),
            Flags(9, {}),
            Flags(39, early),
            Flags(39, unsuitable),
            std::to_string(premature),
            std::to_string(wrong),
            std::to_string(runs),
            std::to_string(minutes),
            date};
  }
};

// The last line gets its CR LF too, so joined records can simply be put one after another.
inline std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace kaldore_test
