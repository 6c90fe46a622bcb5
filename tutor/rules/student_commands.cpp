/*
 * Decides, from the settings, the unknown's data and the student's progress alone, what the
 * student's commands offer and what a review may say; a mark to be set is handed back in the
 * outcome and not applied here.
 */
#include "tutor/rules/student_commands.h"

#include "common/item_numbers.h"
#include "common/menu_tables.h"
#include "tutor/rules/gating.h"

namespace vantolis {

std::vector<std::uint8_t> UserCommandEntries(const Settings& settings) {
  std::vector<std::uint8_t> entries;
  for (const std::uint8_t record : menu_tables::UserCommandRecords()) {
    if (record == menu_tables::kPrintRecord && settings.PrinterPort == Lpt::kNone) continue;
    if (record == menu_tables::kEraseRecord && !settings.AllowUserRestart) continue;
    entries.push_back(record);
  }
  // The 0 ends the list for its reader, so it is added even when both optional records were left
  // out.
  entries.push_back(0);
  return entries;
}

bool HasDataToShow(const Settings& settings, const UnknownData& unknown,
                   const UserProgress& progress) {
  for (int i = kFirstItem; i <= kLastResultItem; ++i) {
    if (progress.Obtained[i]) return true;
  }
  if (settings.DerivativesBeforeName) return false;
  const std::string_view derivatives = unknown.Derivatives.view();
  const int count = ItemListCount(derivatives);
  for (int k = 1; k <= count; ++k) {
    if (progress.Obtained[ItemListNumber(derivatives, k)]) return true;
  }
  return false;
}

bool ReviewPointsToUnknownHelp(const UnknownData& unknown, const UserProgress& progress) {
  int obtained = 0;
  for (const bool set : progress.Obtained) obtained += set ? 1 : 0;
  // Every set flag counts, whatever the kind of item: group 1 needs 2 of them, group 2 needs 6 and
  // group 3 needs 10.
  return obtained >= 4 * int{unknown.Group} - 2;
}

RuleOutcome ReviewExplanation(const UnknownWork& work, int item) {
  return {ResultHelpAllowed(work) ? work.unknown.ResultHelp[item].str() : kHelpDisabledText,
          {{ProgressFlag::kResultHelpUsed, item}}};
}

}  // namespace vantolis
