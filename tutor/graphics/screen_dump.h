#pragma once
// Printing the graphics screen: a LaserJet raster image or Epson bit-image
// bands, sent through DumpChannel, and the box that says the printer failed.

#include <cstdint>
#include <span>
#include <string_view>

#include "common/indexed_image.h"
#include "tutor/graphics/printers.h"
#include "tutor/records/settings.h"

namespace vantolis {

class GraphicsSurface;

enum class PrintOutcome : std::uint8_t {
  kPrinted,
  kNotReady,       // busy, off or unable to take the test line end: nothing sent
  kFailedMidDump,  // the printer stopped taking bytes, or the spooler refused the job
};

// The LaserJet dump of a picture w pixels wide (rows 0 to 331, each twice).
// Stops at the first write that fails and answers its error.
IoResult HpDump(DumpChannel& channel, const IndexedImage& picture, int width_px = kGraphicsWidth);

// The Epson dump (rows 0 to 330 in 42 bands of 8) with the mode command that
// opens each band: ESC "*" 1 for 8-pin, ESC "L" for 24-pin printers.
IoResult EpsonDump(DumpChannel& channel, const IndexedImage& picture,
                   std::span<const std::uint8_t> mode_command, int width_px = kGraphicsWidth);

inline constexpr std::uint8_t kEpson8PinMode[] = {27, '*', 1};
inline constexpr std::uint8_t kEpson24PinMode[] = {27, 'L'};

// Sends the picture to the printer on the port in the language of the printer
// type (none sends only the readiness test's line end), and ends the job; on
// no port the printer is never ready.
PrintOutcome DumpPicture(DumpChannel& channel, const IndexedImage& picture, Lpt lpt,
                         GraphicsPrinter printer_type);

// The blue "printer problem" box over the picture.
void DrawPrinterProblemBox(GraphicsSurface& surface);

}  // namespace vantolis
