/*
 * Turns a file on disk into lines in memory. ReadWholeFile gathers the bytes and reports the
 * outcome, ReadFileBytes reduces that to bytes or nothing, and OpenTextFile hands them to a
 * LineReader. ReadLine then moves pos_ towards end_, with Next remembering where each line end
 * lies.
 */
#include "common/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace vantolis {

LineReader::LineReader(std::string bytes, std::size_t max_line_length)
    : bytes_(std::move(bytes)), max_line_length_(max_line_length) {
  const std::size_t ctrl_z = bytes_.find('\x1a');
  end_ = ctrl_z == std::string::npos ? bytes_.size() : ctrl_z;
}

std::size_t LineReader::Next(char end_byte, std::size_t& found) const {
  // A remembered end_ is never below pos_, so a file without CR is searched for it just once.
  if (found == kNotSought || found < pos_) {
    const void* at = std::memchr(bytes_.data() + pos_, end_byte, end_ - pos_);
    found = at == nullptr ? end_
                          : static_cast<std::size_t>(static_cast<const char*>(at) - bytes_.data());
  }
  return found;
}

std::string LineReader::ReadLine() {
  // Find the line end once and copy the kept bytes in one piece.
  const std::size_t stop =
      pos_ >= end_ ? end_ : std::min(Next('\r', next_cr_), Next('\n', next_lf_));
  std::string line(bytes_, pos_, std::min(stop - pos_, max_line_length_));
  pos_ = stop;
  if (pos_ < end_) {
    // For "ab\r\ncd" pos_ goes from 2 to 3 here and to 4 below, so the pair ends one line, not
    // two.
    if (bytes_[pos_] == '\r' && pos_ + 1 < end_ && bytes_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
  return line;
}

FileBytes ReadWholeFile(const std::string& host_path, std::size_t max_bytes) {
  FileBytes file;
  // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; the fstat check then
  // turns it away.
  const int fd = ::open(host_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return file;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return file;
  }
  // Read to the end, or until more than the bound has come: the size fstat
  // gave may already be out of date.
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return file;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // Tested after the append, so a file of exactly max_bytes still passes.
    if (bytes.size() > max_bytes) {
      ::close(fd);
      file.outcome = FileRead::kTooLarge;
      return file;
    }
  }
  ::close(fd);
  file.outcome = FileRead::kRead;
  file.bytes = std::move(bytes);
  return file;
}

std::optional<std::string> ReadFileBytes(const std::string& host_path, std::size_t max_bytes) {
  FileBytes file = ReadWholeFile(host_path, max_bytes);
  if (file.outcome != FileRead::kRead) return std::nullopt;
  return std::move(file.bytes);
}

std::optional<LineReader> OpenTextFile(const std::string& host_path, std::size_t max_line_length) {
  auto bytes = ReadFileBytes(host_path);
  if (!bytes) return std::nullopt;
  return LineReader(std::move(*bytes), max_line_length);
}

}  // namespace vantolis
