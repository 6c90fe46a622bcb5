#pragma once
// The virtual printer: it takes every job, reads it back as the printer would
// print it and files the result in its directory: a PNG file for each page of
// LaserJet or ESC/P raster graphics (black dots on white, scaled to square
// dots), a .txt file for each page of plain text (a form feed ends a page;
// the bytes are kept as printed). Files are named after the port and
// numbered on from the highest number already there: lpt1-0001.png, ...

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/printer_port.h"
#include "host/printer_stream_decoder.h"

namespace vantolis {

struct IndexedPicture;

class VirtualPrinter : public PrinterPort {
 public:
  static constexpr std::size_t kMaxJobBytes = 16U * 1024U * 1024U;
  static constexpr int kLastNumber = 999999;

  VirtualPrinter(std::string directory, std::string port_name);

  std::uint8_t PrintByte(std::uint8_t byte) override;
  // Ready when its directory is there (it is made if need be) and writable.
  std::uint8_t ReadStatus() override;
  bool EndJob() override;
  [[nodiscard]] std::string Problem() const override { return problem_; }

  // The files written so far, as host paths.
  [[nodiscard]] const std::vector<std::string>& files() const { return files_; }

 private:
  bool DirectoryUsable();  // records the problem when not
  std::optional<std::string> ReserveName(const char* extension);
  bool FilePage(const char* extension, const std::function<bool(const std::string&)>& write);

  std::string directory_;
  std::string port_name_;
  std::string job_;
  bool overflow_ = false;
  int last_number_ = 0;  // the highest number seen or taken
  std::vector<std::string> files_;
  std::string problem_;  // why the directory was last found unusable
};

// The page as it lies on paper: white (15) with black (0) dots, each axis
// scaled so that dots are square at the higher of the two resolutions.
[[nodiscard]] IndexedPicture PagePicture(const PrintedRaster& raster);

}  // namespace vantolis
