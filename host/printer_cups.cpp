/*
 * Gathers printed bytes in memory and hands them to `lp` as one job when EndJob is called. Nothing
 * reaches the spooler before that, so PrintByte reports only whether the byte was stored.
 * ReadStatus asks `lpstat` about the queue and keeps the answer for a short while, and a failed
 * submission discards it.
 */
#include "host/printer_cups.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

#include "host/printer_spawn.h"

namespace vantolis {
namespace {

constexpr std::uint8_t kQueueMissing = printer_status::kIoError | printer_status::kTimeOut;

// The job in an unnamed temporary file (removed at once; the descriptor keeps
// it) that becomes the standard input of `lp`.
int JobFile(const std::string& bytes) {
  char name[] = "/tmp/vantolis-job-XXXXXX";
  const int fd = ::mkostemp(name, O_CLOEXEC);
  if (fd < 0) return -1;
  ::unlink(name);
  // A write may take only part of the bytes, so the loop resumes at `done`; an interrupted call is
  // repeated.
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      return -1;
    }
    done += static_cast<std::size_t>(n);
  }
  // Writing left the file offset at the end, where `lp` would read an empty job.
  if (::lseek(fd, 0, SEEK_SET) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool PrinterCupsQueue::ValidQueueName(std::string_view queue) {
  if (queue.empty() || queue.size() > 127 || queue.front() == '-') return false;
  for (const char c : queue) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127 || c == '/' || c == '#' || c == '\\' || c == '\'' || c == '"') {
      return false;
    }
  }
  return true;
}

PrinterCupsQueue::PrinterCupsQueue(std::string queue, CupsPrograms programs, int time_limit_ms)
    : queue_(std::move(queue)), programs_(std::move(programs)), time_limit_ms_(time_limit_ms) {}

std::uint8_t PrinterCupsQueue::PrintByte(std::uint8_t byte) {
  // The byte that does not fit is dropped, and the flag makes EndJob refuse the whole job rather
  // than print a truncated one.
  if (job_.size() >= kMaxJobBytes) {
    overflow_ = true;
    return printer_status::kIoError;
  }
  job_.push_back(static_cast<char>(byte));
  return printer_status::kIdle;
}

std::uint8_t PrinterCupsQueue::ReadStatus() {
  const auto now = std::chrono::steady_clock::now();
  if (status_ && now - status_time_ < std::chrono::milliseconds(kStatusLifetime_ms)) {
    return *status_;
  }
  std::uint8_t status = kQueueMissing;
  if (ValidQueueName(queue_) && ProgramExists(programs_.lp)) {
    const auto code = RunProgram({programs_.lpstat, "-p", queue_}, -1, time_limit_ms_);
    if (code && *code == 0) status = printer_status::kIdle;
  }
  status_ = status;
  // Taken after `lpstat` has finished, so a slow answer still lasts its full lifetime.
  status_time_ = std::chrono::steady_clock::now();
  return status;
}

bool PrinterCupsQueue::EndJob() {
  // Emptying the members before the early returns lets the next job start clean, whatever becomes
  // of this one.
  std::string job;
  job.swap(job_);
  const bool overflow = overflow_;
  overflow_ = false;
  if (job.empty()) return !overflow;
  if (overflow || !ValidQueueName(queue_)) return false;
  const int fd = JobFile(job);
  if (fd < 0) return false;
  const auto code = RunProgram({programs_.lp, "-d", queue_, "-o", "raw", "-t", "vantolis", "-s"},
                               fd, time_limit_ms_);
  ::close(fd);
  if (!code || *code != 0) status_.reset();  // ask the spooler afresh next time
  return code && *code == 0;
}

}  // namespace vantolis
