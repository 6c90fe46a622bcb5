#include "common/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vantolis {

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = other.fd_;
    identity_ = other.identity_;
    other.fd_ = -1;
  }
  return *this;
}

void FileLock::Release() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing the descriptor drops the lock
    fd_ = -1;
  }
}

LockOutcome FileLock::Acquire(const std::string& host_path) {
  Release();
  identity_.reset();
  // A writer that renames a new file over the path between our open and our
  // lock would leave us holding the old file; a few rounds settle it.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd = ::open(host_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return LockOutcome::kNoFile;
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      ::close(fd);
      return LockOutcome::kNoFile;
    }
    int rc = 0;
    do {
      rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
      const bool busy = errno == EWOULDBLOCK;
      ::close(fd);
      // A file system without locks cannot be shared safely either way; the
      // run goes on as it would have without the lock.
      if (busy) return LockOutcome::kBusy;
      identity_ = Identity{held.st_dev, held.st_ino};
      return LockOutcome::kLocked;
    }
    struct stat named {};
    if (::stat(host_path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino) {
      fd_ = fd;
      identity_ = Identity{held.st_dev, held.st_ino};
      return LockOutcome::kLocked;
    }
    ::close(fd);
  }
  return LockOutcome::kBusy;
}

bool FileLock::StillNamedBy(const std::string& host_path) const {
  if (!identity_) return true;
  struct stat named {};
  return ::stat(host_path.c_str(), &named) == 0 && named.st_dev == identity_->device &&
         named.st_ino == identity_->inode;
}

}  // namespace vantolis
