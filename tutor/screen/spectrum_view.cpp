#include "tutor/screen/spectrum_view.h"

#include "tutor/screen/plot_prompt.h"
#include "tutor/screen/spectrum_plots.h"
#include "tutor/screen/tutor.h"

namespace vantolis {

bool ShowSpectrum(Tutor& tutor, int item, const std::string& help_text) {
  const UnknownData& u = tutor.unknown;
  const PromptOptions prompt = PromptOptionsFor(tutor, help_text);
  const std::string_view caption = u.ResultText[item].view();
  switch (item) {
    case kProtonItem:
      return DrawPmrSpectrum(tutor, caption, u.ProtonData[1].view(), u.ProtonData[2].view(),
                             u.ProtonData[3].view(), u.ProtonData[4].view(), prompt);
    case kMassItem:
      return DrawMassSpectrum(tutor, caption, u.MassData.view(), prompt);
    case kInfraredItem:
      return DrawIrSpectrum(tutor, caption, u.InfraredData[1].view(), u.InfraredData[2].view(),
                            prompt);
    case kCarbonItem:
      return DrawCnmrSpectrum(tutor, caption, u.CarbonData.view(), prompt);
    default:
      return false;
  }
}

}  // namespace vantolis
