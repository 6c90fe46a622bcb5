#include "tutor/rules/spectrum_view.h"

#include "tutor/tutor.h"

namespace vantolis {

void ShowSpectrum(Tutor& /*tutor*/, int /*item*/, const std::string& /*help_text*/,
                  bool& /*help_shown*/) {
  // The plots are wired here once the spectrum drawing lands.
}

}  // namespace vantolis
