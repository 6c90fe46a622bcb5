#pragma once
// An advisory lock (flock) on a file, held for as long as the object lives.
// Used so that two runs never work on the same progress file at once.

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
  FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileLock& operator=(FileLock&& other) noexcept;

  // Locks `host_path` without waiting. When the file is replaced by a rename
  // while the lock is being taken, the lock is taken again on the new file, so
  // the lock always holds the file that the path names.
  LockOutcome Acquire(const std::string& host_path);
  void Release();
  [[nodiscard]] bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace vantolis
