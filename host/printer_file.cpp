/*
 * Appends printed bytes to a file, collecting them in `pending_` and writing them in chunks.
 * PrintByte and ReadStatus open the file on demand, and it stays open until FinishJob writes the
 * remainder and closes it. A failed write or a failed open in PrintByte marks the job, and later
 * bytes are refused until it ends.
 */
#include "host/printer_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/text_writer.h"

namespace vantolis {
namespace {

constexpr std::size_t kWriteChunk = 4096;
constexpr std::uint8_t kWriteFailed = printer_status::kNotBusy | printer_status::kIoError;

}  // namespace

bool MakeParentDirectories(const std::string& file_path) {
  const std::filesystem::path parent = std::filesystem::path(file_path).parent_path();
  if (parent.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(parent, error);
  return !error;
}

PrinterFile::~PrinterFile() {
  (void)FinishJob();
}

bool PrinterFile::Open() {
  if (fd_ >= 0) return true;
  (void)MakeParentDirectories(path_);
  // A file target is a plain file: a FIFO, a device or a terminal of that
  // name is refused at once rather than waited on.
  fd_ = OpenRegularFileForWriting(path_, O_WRONLY | O_APPEND | O_CREAT);
  return fd_ >= 0;
}

bool PrinterFile::WritePending() {
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Dropping the unwritten rest keeps FinishJob from trying it again.
      pending_.clear();
      failed_ = true;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  pending_.clear();
  return true;
}

std::uint8_t PrinterFile::PrintByte(std::uint8_t byte) {
  if (failed_) return kWriteFailed;
  if (!Open()) {
    failed_ = true;
    return kWriteFailed;
  }
  pending_.push_back(static_cast<char>(byte));
  // With a chunk of 4096, bytes 1 to 4095 are only stored; a full disk shows at byte 4096 or at
  // the end of the job.
  if (pending_.size() >= kWriteChunk && !WritePending()) return kWriteFailed;
  return printer_status::kIdle;
}

std::uint8_t PrinterFile::ReadStatus() {
  // Asking for the status can create the file. A failed open here does not mark the job, so the
  // next call tries again.
  if (failed_ || !Open()) return kWriteFailed;
  return printer_status::kIdle;
}

bool PrinterFile::EndJob() {
  return FinishJob();
}

bool PrinterFile::FinishJob() {
  bool delivered = !failed_;
  if (fd_ >= 0) {
    if (!pending_.empty() && !WritePending()) delivered = false;
    // Close can report a write error that surfaced late, so its result counts towards delivery.
    if (::close(fd_) != 0) delivered = false;
    fd_ = -1;
  }
  pending_.clear();
  failed_ = false;
  return delivered;
}

}  // namespace vantolis
