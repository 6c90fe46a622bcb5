#include "host/virtual_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/text_writer.h"
#include "host/png_image.h"

namespace vantolis {
namespace {

constexpr std::uint8_t kPaper = 15;
constexpr std::uint8_t kInk = 0;

// Nothing when `directory` is there (made if need be) and writable, else why not.
std::string DirectoryProblem(const std::string& directory) {
  if (directory.empty()) return "no home directory for a printer target in ~/";
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (!std::filesystem::is_directory(directory, error)) {
    return directory + ": " + (error ? error.message() : "not a directory");
  }
  if (::access(directory.c_str(), W_OK | X_OK) != 0) {
    const int why = errno;
    return directory + ": " + std::error_code(why, std::generic_category()).message();
  }
  return {};
}

// The number of a file named PORT-NNNN.EXT, or -1.
int FileNumber(const std::string& name, const std::string& port_name) {
  const std::string prefix = port_name + "-";
  if (!name.starts_with(prefix) || name.size() < prefix.size() + 5) return -1;
  int number = 0;
  std::size_t i = prefix.size();
  for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
    number = std::min(number * 10 + (name[i] - '0'), 1'000'000);
  }
  return i > prefix.size() && i < name.size() && name[i] == '.' ? number : -1;
}

}  // namespace

IndexedPicture PagePicture(const PrintedRaster& raster) {
  const int dpi = std::max({raster.dpi_x, raster.dpi_y, 1});
  const int dpi_x = std::max(raster.dpi_x, 1);
  const int dpi_y = std::max(raster.dpi_y, 1);
  IndexedPicture picture;
  picture.width = static_cast<int>(static_cast<long>(raster.width) * dpi / dpi_x);
  picture.height = static_cast<int>(static_cast<long>(raster.height) * dpi / dpi_y);
  picture.pixels.assign(
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height), kPaper);
  for (int y = 0; y < picture.height; ++y) {
    const int dot_y = static_cast<int>(static_cast<long>(y) * dpi_y / dpi);
    for (int x = 0; x < picture.width; ++x) {
      const int dot_x = static_cast<int>(static_cast<long>(x) * dpi_x / dpi);
      if (raster.At(dot_x, dot_y)) {
        picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                       static_cast<std::size_t>(x)] = kInk;
      }
    }
  }
  return picture;
}

VirtualPrinter::VirtualPrinter(std::string directory, std::string port_name)
    : directory_(std::move(directory)), port_name_(std::move(port_name)) {
  if (!directory_.empty() && directory_.back() != '/') directory_.push_back('/');
}

std::uint8_t VirtualPrinter::PrintByte(std::uint8_t byte) {
  if (job_.size() >= kMaxJobBytes) {
    overflow_ = true;
    return printer_status::kNotBusy | printer_status::kIoError;
  }
  job_.push_back(static_cast<char>(byte));
  return printer_status::kIdle;
}

bool VirtualPrinter::DirectoryUsable() {
  std::string problem = DirectoryProblem(directory_);
  if (problem.empty()) return true;
  problem_ = std::move(problem);
  return false;
}

std::uint8_t VirtualPrinter::ReadStatus() {
  return DirectoryUsable() ? printer_status::kIdle
                           : printer_status::kNotBusy | printer_status::kIoError;
}

// The next number after every one in the directory (another tutor may print
// into it too), taken by making the file empty with O_EXCL, so that no two
// printers ever file a page under one name; the page then replaces it whole.
std::optional<std::string> VirtualPrinter::ReserveName(const char* extension) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
    last_number_ = std::max(last_number_, FileNumber(entry.path().filename().string(), port_name_));
  }
  constexpr int kTries = 1000;
  for (int i = 0; i < kTries && last_number_ < kLastNumber; ++i) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", ++last_number_);
    std::string path = directory_ + port_name_ + "-" + number + extension;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// Writes one page under a name of its own; a page that cannot be written
// leaves no empty file behind.
bool VirtualPrinter::FilePage(const char* extension,
                              const std::function<bool(const std::string&)>& write) {
  const std::optional<std::string> path = ReserveName(extension);
  if (!path) return false;
  if (!write(*path)) {
    ::unlink(path->c_str());
    return false;
  }
  files_.push_back(*path);
  return true;
}

bool VirtualPrinter::EndJob() {
  std::string job;
  job.swap(job_);
  const bool overflow = overflow_;
  overflow_ = false;
  if (job.empty()) return !overflow;
  if (overflow || !DirectoryUsable()) return false;
  const DecodedJob decoded = DecodePrinterJob(job);
  // A text job is filed as the bytes it was sent, form feed and line ends
  // included, as a file or a printer device records it.
  if (decoded.rasters.empty() && decoded.unsupported_graphics == 0) {
    if (decoded.text_pages.empty()) return true;  // nothing but line ends and form feeds
    return FilePage(".txt",
                    [&](const std::string& path) { return ReplaceFileAtomically(path, job).ok; });
  }
  bool written = true;
  for (const PrintedRaster& raster : decoded.rasters) {
    written =
        FilePage(".png",
                 [&](const std::string& path) { return WritePng(PagePicture(raster), path); }) &&
        written;
  }
  for (const std::string& page : decoded.text_pages) {
    written =
        FilePage(".txt",
                 [&](const std::string& path) { return ReplaceFileAtomically(path, page).ok; }) &&
        written;
  }
  return written;
}

}  // namespace vantolis
