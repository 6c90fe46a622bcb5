#pragma once
// Reads the lines of a text file held in memory. A line ends at CR, at LF or at
// CR LF; a Ctrl-Z (26) ends the file. Each line keeps at most `max_line_length`
// bytes; the rest of a longer line is skipped. Past the end every read gives an
// empty line, so positional formats read missing lines as empty texts.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vantolis {

class LineReader {
 public:
  static constexpr std::size_t kDefaultMaxLineLength = 255;

  explicit LineReader(std::string bytes, std::size_t max_line_length = kDefaultMaxLineLength);

  // The next line without its line end; empty once the file has ended.
  std::string ReadLine();
  // True once every line has been read (or Ctrl-Z was met).
  [[nodiscard]] bool AtEnd() const { return pos_ >= end_; }

 private:
  std::string bytes_;
  std::size_t max_line_length_;
  // The position of the next CR and of the next LF at or after pos_ (end_ when
  // there is none), each found once with memchr and kept until passed, so a
  // file is scanned once whichever line ends it uses.
  static constexpr std::size_t kNotSought = std::numeric_limits<std::size_t>::max();
  [[nodiscard]] std::size_t Next(char end_byte, std::size_t& found) const;

  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::size_t next_cr_ = kNotSought;
  std::size_t next_lf_ = kNotSought;
};

// Files the programs read are small; a larger file is not one of theirs.
inline constexpr std::size_t kMaxTextFileBytes = 4U * 1024U * 1024U;

enum class FileRead {
  kRead,
  kCannotOpen,  // missing, unreadable, or not a regular file
  kTooLarge,    // more than the reader's bound: damaged, never read in part
};

struct FileBytes {
  FileRead outcome = FileRead::kCannotOpen;
  std::string bytes;  // the whole file when kRead, else empty
};

// Reads a whole file of at most `max_bytes` into memory. A larger file is
// refused whole, so that no reader works on (and no save rewrites from) the
// first part of a file.
FileBytes ReadWholeFile(const std::string& host_path, std::size_t max_bytes = kMaxTextFileBytes);

// The bytes of ReadWholeFile; nothing when the file cannot be opened, is not
// a regular file, or exceeds `max_bytes`.
std::optional<std::string> ReadFileBytes(const std::string& host_path,
                                         std::size_t max_bytes = kMaxTextFileBytes);

// Opens a text file for reading line by line; nothing when it cannot be opened.
std::optional<LineReader> OpenTextFile(
    const std::string& host_path, std::size_t max_line_length = LineReader::kDefaultMaxLineLength);

}  // namespace vantolis
