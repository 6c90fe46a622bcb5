/*
 * Writes files by two routes that share WriteAll and report system errors through Failure.
 * Replacing fills a temporary in the target's own directory, flushes and closes it, renames it
 * over the target and then flushes the directory. Appending opens the target through
 * OpenRegularFileForWriting, notes its length, then writes and flushes, cutting back to that
 * length when either step fails.
 */
#include "common/text_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vantolis {
namespace {

// Reads errno, so callers take the result before a close or unlink that could overwrite it.
WriteResult Failure() {
  return {false, std::strerror(errno)};
}

// One write may take only part of the bytes, so the loop drops what was taken and offers the rest.
// A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // For "/user.txt" the substr below would give an empty name instead of the root.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

constexpr std::string_view kSaveTag = ".vantolis-save-";
constexpr std::size_t kUniqueLength = 6;  // mkstemp's XXXXXX

std::string FileNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void RemoveStaleTemporaries(const std::string& host_path) {
  const std::string prefix = FileNameOf(host_path) + std::string(kSaveTag);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(DirectoryOf(host_path), error)) {
    const std::string name = entry.path().filename().string();
    // For user.txt the prefix has 23 bytes, so only regular files with 29-byte names that start
    // with it are removed.
    if (name.size() == prefix.size() + kUniqueLength && name.starts_with(prefix) &&
        entry.is_regular_file(error)) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

}  // namespace

int MakeSaveTemporary(const std::string& host_path, std::string& temp_path) {
  RemoveStaleTemporaries(host_path);
  temp_path = host_path + std::string(kSaveTag) + std::string(kUniqueLength, 'X');
  // mkstemp replaces the six X in place, so temp_path holds the real name afterwards.
  return ::mkstemp(temp_path.data());
}

std::string JoinCrLfLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

WriteResult ReplaceFileAtomically(const std::string& host_path, std::string_view bytes) {
  std::string temp;
  const int fd = MakeSaveTemporary(host_path, temp);
  if (fd < 0) return Failure();
  struct stat old {};
  // mkstemp creates the file readable and writable by its owner alone, so the mode must be set:
  // the old file's, or 0644 when stat finds none.
  const mode_t mode = ::stat(host_path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  // The flush has to come before the rename, or a crash could leave the target's name on data that
  // never reached the disk.
  if (::fchmod(fd, mode) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    WriteResult result = Failure();
    ::close(fd);
    ::unlink(temp.c_str());
    return result;
  }
  if (::close(fd) != 0 || ::rename(temp.c_str(), host_path.c_str()) != 0) {
    WriteResult result = Failure();
    ::unlink(temp.c_str());
    return result;
  }
  // The rename itself is made durable by flushing the directory.
  const int dir = ::open(DirectoryOf(host_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {true, {}};
}

int OpenRegularFileForWriting(const std::string& host_path, int flags, unsigned mode) {
  // O_NONBLOCK keeps the open of a FIFO without a reader from waiting for one;
  // it is taken off again once the file is known to be regular.
  const int fd = ::open(host_path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                        static_cast<mode_t>(mode));
  if (fd < 0) {
    if (errno == ENXIO) errno = EINVAL;  // a FIFO without a reader, a device without a driver
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    // close may change errno, so the reason fcntl gave is kept across it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

WriteResult AppendAndFlush(const std::string& host_path, std::string_view bytes) {
  const int fd = OpenRegularFileForWriting(host_path, O_WRONLY | O_APPEND | O_CREAT);
  if (fd < 0) {
    // OpenRegularFileForWriting uses EINVAL for the wrong kind of file, and the system's own text
    // for that code would not say so.
    if (errno == EINVAL) return {false, "not a regular file"};
    return Failure();
  }
  struct stat before {};
  if (::fstat(fd, &before) != 0) {
    WriteResult result = Failure();
    ::close(fd);
    return result;
  }
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    WriteResult result = Failure();
    // A record written in part (a full disk) is taken back, so the file
    // holds whole records only.
    (void)::ftruncate(fd, before.st_size);
    ::close(fd);
    return result;
  }
  if (::close(fd) != 0) return Failure();
  return {true, {}};
}

}  // namespace vantolis
