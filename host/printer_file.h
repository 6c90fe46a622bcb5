#pragma once
// A raw printer file: every byte printed is appended to the file, which is
// made (with its directory) when first needed. Ready whenever the file can
// be opened for appending; a write that fails (a full disk) answers "error,
// not selected", so a dump stops there.

#include <cstdint>
#include <string>

#include "common/printer_port.h"

namespace vantolis {

class PrinterFile : public PrinterPort {
 public:
  explicit PrinterFile(std::string host_path) : path_(std::move(host_path)) {}
  ~PrinterFile() override;
  PrinterFile(const PrinterFile&) = delete;
  PrinterFile& operator=(const PrinterFile&) = delete;

  std::uint8_t PrintByte(std::uint8_t byte) override;
  std::uint8_t ReadStatus() override;
  // Writes what is pending and closes the file, so the job is complete on disk.
  bool EndJob() override;

 private:
  bool Open();
  bool WritePending();
  // EndJob's work, not virtual, so the destructor finishes this class's job.
  bool FinishJob();

  std::string path_;
  int fd_ = -1;
  bool failed_ = false;  // a write of this job failed
  std::string pending_;
};

// Makes the directory a file is to be written in, with its parents.
bool MakeParentDirectories(const std::string& file_path);

}  // namespace vantolis
