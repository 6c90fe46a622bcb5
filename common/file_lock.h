#pragma once
// An advisory lock (flock) on a file, held for as long as the object lives.
// Used so that two runs never work on the same progress file at once.

#include <optional>
#include <string>

namespace vantolis {

enum class LockOutcome {
  kLocked,  // the file is ours until the FileLock goes
  kBusy,    // another process holds it
  kNoFile,  // it cannot be opened, or is not a regular file
};

class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  FileLock(FileLock&& other) noexcept : fd_(other.fd_), identity_(other.identity_) {
    other.fd_ = -1;
  }
  FileLock& operator=(FileLock&& other) noexcept;

  // Locks `host_path` without waiting. When the file is replaced by a rename
  // while the lock is being taken, the lock is taken again on the new file, so
  // the lock always holds the file that the path names.
  LockOutcome Acquire(const std::string& host_path);
  void Release();
  [[nodiscard]] bool Held() const { return fd_ >= 0; }

  // Whether `host_path` still names the file that was locked (its device and
  // inode). A file renamed over it (a new assignment, another disk in the
  // drive) or removed is not the file the run read, and must not be
  // overwritten by the run's save. True when nothing was locked.
  [[nodiscard]] bool StillNamedBy(const std::string& host_path) const;

 private:
  struct Identity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
  };
  int fd_ = -1;
  std::optional<Identity> identity_;  // of the file locked, kept after Release
};

}  // namespace vantolis
