#include "tutor/graphics/screen_dump.h"
#include "tutor/tutor.h"

namespace vantolis {

void PrinterProblemBox(Tutor& tutor) {
  (void)tutor;
}

}  // namespace vantolis
