#include "tutor/screen/spectrum_view.h"

#include "tutor/screen/plot_prompt.h"
#include "tutor/screen/spectrum_plots.h"
#include "tutor/screen/tutor.h"

namespace vantolis {

void ShowSpectrum(Tutor& tutor, int item, const std::string& help_text, bool& help_shown) {
  const UnknownData& u = tutor.unknown;
  const PromptOptions prompt = PromptOptionsFor(tutor, help_text);
  const std::string_view caption = u.ResultText[item].view();
  switch (item) {
    case kProtonItem:
      DrawPmrSpectrum(tutor, caption, u.ProtonData[1].view(), u.ProtonData[2].view(),
                      u.ProtonData[3].view(), u.ProtonData[4].view(), prompt, help_shown);
      break;
    case kMassItem:
      DrawMassSpectrum(tutor, caption, u.MassData.view(), prompt, help_shown);
      break;
    case kInfraredItem:
      DrawIrSpectrum(tutor, caption, u.InfraredData[1].view(), u.InfraredData[2].view(), prompt,
                     help_shown);
      break;
    case kCarbonItem:
      DrawCnmrSpectrum(tutor, caption, u.CarbonData.view(), prompt, help_shown);
      break;
    default:
      break;
  }
}

}  // namespace vantolis
