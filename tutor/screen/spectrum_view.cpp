/*
 * Picks the plot for a spectrum item and hands it the unknown's data for that item, the result
 * text as caption and the prompt options; the plot's answer about the help goes straight back to
 * the caller.
 */
#include "tutor/screen/spectrum_view.h"

#include "tutor/records/unknown_data.h"
#include "tutor/screen/plot_prompt.h"
#include "tutor/screen/screen.h"
#include "tutor/screen/spectrum_plots.h"

namespace vantolis {

bool ShowSpectrum(Screen& screen, const RunState& run, const Settings& settings,
                  const UnknownData& unknown, int item, const std::string& help_text) {
  const UnknownData& u = unknown;
  const PromptOptions prompt = PromptOptionsFor(run, settings, help_text);
  const std::string_view caption = u.ResultText[item].view();
  switch (item) {
    case kProtonItem:
      return DrawPmrSpectrum(screen, caption, u.ProtonData[1].view(), u.ProtonData[2].view(),
                             u.ProtonData[3].view(), u.ProtonData[4].view(), prompt);
    case kMassItem:
      return DrawMassSpectrum(screen, caption, u.MassData.view(), prompt);
    case kInfraredItem:
      return DrawIrSpectrum(screen, caption, u.InfraredData[1].view(), u.InfraredData[2].view(),
                            prompt);
    case kCarbonItem:
      return DrawCnmrSpectrum(screen, caption, u.CarbonData.view(), prompt);
    // Any other item draws nothing and leaves the screen in text mode, so false can also mean that
    // no picture was shown.
    default:
      return false;
  }
}

}  // namespace vantolis
