/*
 * Carries out drive, directory and file requests with POSIX calls, after translating the program's
 * path texts into host paths. Calls that take a path go through `paths_` first, and one with no
 * host equivalent is turned down before the disk is touched. Failures come back as values: -1,
 * false, an empty list or a result holding the system's error text. That text is taken from
 * `errno`, so it has to be read before another call can change it. Entering a directory moves the
 * whole process, which shifts the meaning of relative host paths used afterwards.
 */
#include "host/disk_services.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/line_reader.h"
#include "common/text_writer.h"

namespace vantolis {
namespace {

std::string Reason(int error) {
  return std::strerror(error);
}

// Call this straight after the failing call. In `return Failure();` the text is built before local
// descriptors close, so their `close` cannot replace the error.
DiskResult Failure() {
  return DiskResult::Failed(Reason(errno));
}

constexpr const char* kNoSuchPlace = "No such drive";

// The host path of a file inside a directory.
std::string Inside(std::string directory, std::string_view name) {
  // "/" gives "/name" rather than "//name", and an empty directory gives the bare name, which the
  // system looks up in the current directory.
  if (!directory.empty() && directory.back() != '/') directory.push_back('/');
  return directory + std::string(name);
}

// Closes a descriptor when it leaves scope.
class Descriptor {
 public:
  // Takes ownership of `fd`. A negative value from a failed open is accepted and never closed by
  // the destructor.
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  [[nodiscard]] int get() const { return fd_; }
  // Closes now, reporting the outcome.
  bool Close() {
    const int fd = fd_;
    // Forgotten before closing, so the destructor cannot close the number again after it may have
    // been reused.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// `write` may take only part of the data: if 1000 of 4096 bytes go out, the next round starts at
// byte 1000 with 3096 left.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no error, yet callers report `errno`, so one is supplied.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Copies the whole of `from` into `to`; false with errno set on failure.
bool CopyContents(int from, int to) {
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!WriteAll(to, buffer, static_cast<std::size_t>(n))) return false;
  }
}

}  // namespace

HostDiskServices::HostDiskServices(HostConfig config, std::string home_dir,
                                   const std::string& base_dir)
    : paths_(std::move(config), std::move(home_dir), base_dir) {}

// Drives count from 1: drive 3 reads `drives[2]`.
std::optional<std::string> HostDiskServices::DriveDirectory(int drive) const {
  if (drive < 1 || drive > 26) return std::nullopt;
  return paths_.config().drives[static_cast<std::size_t>(drive - 1)];
}

std::int64_t HostDiskServices::DriveSize_bytes(int drive) {
  const auto dir = DriveDirectory(drive);
  struct statvfs info {};
  if (!dir || ::statvfs(dir->c_str(), &info) != 0) return -1;
  // `f_blocks` is counted in units of `f_frsize`, not `f_bsize`.
  return static_cast<std::int64_t>(info.f_blocks) * static_cast<std::int64_t>(info.f_frsize);
}

std::int64_t HostDiskServices::DriveFree_bytes(int drive) {
  const auto dir = DriveDirectory(drive);
  struct statvfs info {};
  if (!dir || ::statvfs(dir->c_str(), &info) != 0) return -1;
  // `f_bavail` leaves out blocks reserved for the superuser, so this can be less than the total
  // free space.
  return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
}

bool HostDiskServices::CanOpenForReading(std::string_view path) {
  const auto host = paths_.ToHost(path);
  if (!host) return false;
  // `O_NONBLOCK` keeps a FIFO with no writer from hanging the open; the type check then rejects
  // it.
  Descriptor fd(::open(host->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat info {};
  return fd.get() >= 0 && ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode);
}

EnterResult HostDiskServices::EnterDirectory(std::string_view path) {
  const auto host = paths_.ToHost(path);
  if (!host) return {EnterOutcome::kFailed, kNoSuchPlace};
  if (::chdir(host->c_str()) == 0) return {EnterOutcome::kEntered, {}};
  // A missing parent directory also ends up here, since `chdir` reports `ENOENT` for any absent
  // component.
  if (errno == ENOENT) return {EnterOutcome::kNotFound, {}};
  return {EnterOutcome::kFailed, Reason(errno)};
}

DiskResult HostDiskServices::MakeDirectory(std::string_view path) {
  const auto host = paths_.ToHost(path);
  if (!host) return DiskResult::Failed(kNoSuchPlace);
  // Makes one level only; an existing directory counts as a failure.
  if (::mkdir(host->c_str(), 0755) != 0) return Failure();
  return DiskResult::Ok();
}

std::vector<std::string> HostDiskServices::ListFiles(std::string_view directory) {
  std::vector<std::string> names;
  const auto host = paths_.ToHost(directory);
  if (!host) return names;
  // `opendir` fails on an empty name, so the current directory is named explicitly.
  DIR* dir = ::opendir(host->empty() ? "." : host->c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    struct stat info {};
    // Flags of 0 follow symbolic links, so a link to a regular file is listed and a dangling one
    // is skipped.
    if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode)) {
      names.emplace_back(entry->d_name);
    }
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

DiskResult HostDiskServices::ReadTextFile(std::string_view path, std::string& bytes) {
  const auto host = paths_.ToHost(path);
  if (!host) return DiskResult::Failed(kNoSuchPlace);
  Descriptor fd(::open(host->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return Failure();
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return Failure();
  if (!S_ISREG(info.st_mode)) return DiskResult::Failed("Not a regular file");
  bytes.clear();
  char buffer[16384];
  // The last read may overshoot the limit by less than one buffer; the excess is trimmed below,
  // and a longer file still returns Ok with only its beginning.
  while (bytes.size() < kMaxTextFileBytes) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure();
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  if (bytes.size() > kMaxTextFileBytes) bytes.resize(kMaxTextFileBytes);
  return DiskResult::Ok();
}

DiskResult HostDiskServices::ReplaceFile(std::string_view path, std::string_view bytes) {
  const auto host = paths_.ToHost(path);
  if (!host) return DiskResult::Failed(kNoSuchPlace);
  const WriteResult written = ReplaceFileAtomically(*host, bytes);
  return written.ok ? DiskResult::Ok() : DiskResult::Failed(written.error);
}

DiskResult HostDiskServices::CopyFile(std::string_view from_directory, std::string_view file_name,
                                      std::string_view to_directory) {
  const auto from_dir = paths_.ToHost(from_directory);
  const auto to_dir = paths_.ToHost(to_directory);
  if (!from_dir || !to_dir) return DiskResult::Failed(kNoSuchPlace);
  const std::string source = Inside(*from_dir, file_name);
  const std::string target = Inside(*to_dir, file_name);

  Descriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (from.get() < 0) return Failure();
  struct stat info {};
  if (::fstat(from.get(), &info) != 0) return Failure();
  if (!S_ISREG(info.st_mode)) return DiskResult::Failed("Not a regular file");

  // Into a temporary file beside the target, renamed over it once complete,
  // so that a full disk never leaves a torn copy in place of a good file.
  std::string temp;
  Descriptor to(MakeSaveTemporary(target, temp));
  if (to.get() < 0) return Failure();
  // The steps stop at the first failure, leaving its `errno`. Permission bits are copied without
  // set-id or sticky bits, and the data is flushed before the rename can expose it.
  const bool complete = CopyContents(from.get(), to.get()) &&
                        ::fchmod(to.get(), info.st_mode & 0777) == 0 && ::fsync(to.get()) == 0;
  const int copy_error = errno;
  if (!complete || !to.Close()) {
    // If the copy was complete, `Close` failed and `errno` is its own; otherwise the saved value
    // applies. Either is kept before `unlink` can overwrite it.
    const int error = complete ? errno : copy_error;
    ::unlink(temp.c_str());
    return DiskResult::Failed(Reason(error));
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return DiskResult::Failed(Reason(error));
  }
  return DiskResult::Ok();
}

}  // namespace vantolis
