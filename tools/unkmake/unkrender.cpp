// unkrender: draws the four spectra of a compiled unknown data file through the
// tutor's own reader and plot routines and writes each picture as a PNG file,
// so the compiled data can be looked at as a student will see them.
//   unkrender unkNN.txt OUTPUT_PREFIX   -> PREFIX-pmr.png, -mass.png, -ir.png, -cnmr.png
#include <cstdio>
#include <string>

#include "common/line_reader.h"
#include "common/name_key.h"
#include "host/png_image.h"
#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/spectra.h"
#include "tutor/records/load_unknown.h"
#include "tutor/records/unknown_data.h"

namespace {

using namespace vantolis;

bool Save(GraphicsSurface& surface, const std::string& path) {
  std::string error;
  if (!WritePng(surface.image(), path, &error)) {
    std::fprintf(stderr, "unkrender: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: unkrender unkNN.txt OUTPUT_PREFIX\n");
    return 2;
  }
  const auto bytes = ReadFileBytes(argv[1]);
  if (!bytes) {
    std::fprintf(stderr, "unkrender: %s cannot be read\n", argv[1]);
    return 1;
  }
  UnknownData data;
  const std::string fault = ParseUnknown(data, *bytes, NameKey());
  if (!fault.empty()) {
    std::fprintf(stderr, "unkrender: %s: %s\n", argv[1], fault.c_str());
    return 1;
  }
  GraphicsSurface surface;
  const std::string prefix = argv[2];
  bool ok = true;
  surface.ClearPicture();
  DrawPmrPicture(surface, data.ResultText[kProtonItem].view(), data.ProtonData[1].view(),
                 data.ProtonData[2].view(), data.ProtonData[3].view(), data.ProtonData[4].view());
  ok = Save(surface, prefix + "-pmr.png") && ok;
  surface.ClearPicture();
  DrawMassPicture(surface, data.ResultText[kMassItem].view(), data.MassData.view());
  ok = Save(surface, prefix + "-mass.png") && ok;
  surface.ClearPicture();
  DrawIrPicture(surface, data.ResultText[kInfraredItem].view(), data.InfraredData[1].view(),
                data.InfraredData[2].view());
  ok = Save(surface, prefix + "-ir.png") && ok;
  surface.ClearPicture();
  DrawCnmrPicture(surface, data.ResultText[kCarbonItem].view(), data.CarbonData.view());
  ok = Save(surface, prefix + "-cnmr.png") && ok;
  return ok ? 0 : 1;
}
