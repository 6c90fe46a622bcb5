/*
 * Turns the text file of one unknown into the tables of UnknownData. LoadUnknown builds the file
 * name from the first two characters of the assigned list, reads the bytes and hands them to
 * ParseUnknown, which takes the lines strictly in file order. Parsing goes into a local copy that
 * replaces the caller's data only when no fault is reported.
 */
#include "tutor/records/load_unknown.h"

#include "common/line_reader.h"
#include "common/name_key.h"
#include "common/number_rule.h"

namespace vantolis {
namespace {

bool IsTwoDigits(std::string_view nn) {
  return nn.size() == 2 && nn[0] >= '0' && nn[0] <= '9' && nn[1] >= '0' && nn[1] <= '9';
}

}  // namespace

std::string ParseUnknown(UnknownData& d, const std::string& file_bytes, std::string_view name_key) {
  // Entries past a count are not valid; they are cleared, not left over from
  // the previous unknown.
  const std::uint8_t group = d.Group;
  d = UnknownData{};
  d.Group = group;
  LineReader lines(file_bytes);
  for (int i = 1; i <= kUnknownResultItems; ++i) {
    d.ResultText[i] = lines.ReadLine();
    // Lines carry no labels, so position alone gives them meaning. Four items have extra data
    // lines between their result and their Precludes line; reading one too many or too few shifts
    // every field after it.
    if (i == kProtonItem) {
      for (int k = 1; k <= 4; ++k) d.ProtonData[k] = lines.ReadLine();
    } else if (i == kMassItem) {
      d.MassData = lines.ReadLine();
    } else if (i == kInfraredItem) {
      for (int k = 1; k <= 2; ++k) d.InfraredData[k] = lines.ReadLine();
    } else if (i == kCarbonItem) {
      d.CarbonData = lines.ReadLine();
    }
    d.Precludes[i] = lines.ReadLine();
    d.ResultHelp[i] = lines.ReadLine();
  }
  d.Description = lines.ReadLine();
  d.EssentialAll = lines.ReadLine();
  d.EssentialOneOf = lines.ReadLine();
  d.Derivatives = lines.ReadLine();

  // The number of result lines is not stored in the file but follows from the list just read. It
  // is tested before the loop because it becomes an index into DerivativeResult.
  const int derivatives = ItemListCount(d.Derivatives.view());
  if (derivatives > kMaxDerivatives) {
    return "it lists " + std::to_string(derivatives) + " derivatives (at most " +
           std::to_string(kMaxDerivatives) + ")";
  }
  for (int k = 1; k <= derivatives; ++k) d.DerivativeResult[k] = lines.ReadLine();

  d.AcceptedNameCount = Low8(ParseNumber(lines.ReadLine()));
  if (d.AcceptedNameCount > kMaxAcceptedNames) {
    return "it has " + std::to_string(d.AcceptedNameCount) + " accepted names (at most " +
           std::to_string(kMaxAcceptedNames) + ")";
  }
  for (int k = 1; k <= d.AcceptedNameCount; ++k) {
    const std::string stored = lines.ReadLine();
    // The length is tested on the stored form, before UnscrambleName sees it. Names before the
    // faulty one are already in the table.
    if (stored.size() > kMaxAcceptedNameLength) {
      return "accepted name " + std::to_string(k) + " is longer than " +
             std::to_string(kMaxAcceptedNameLength) + " characters";
    }
    d.AcceptedName[k] = UnscrambleName(stored, name_key);
  }

  d.ClassText = lines.ReadLine();
  d.PossibleCount = Low8(ParseNumber(lines.ReadLine()));
  if (d.PossibleCount > kMaxPossible) {
    return "it has " + std::to_string(d.PossibleCount) + " possible compounds (at most " +
           std::to_string(kMaxPossible) + ")";
  }
  for (int k = 1; k <= d.PossibleCount; ++k) d.Possible[k] = lines.ReadLine();
  return {};
}

FileProblem LoadUnknown(UnknownData& data, std::string_view assigned_unknowns,
                        std::string_view program_dir, const PathMapping& paths) {
  const std::string nn(assigned_unknowns.substr(0, 2));
  // Group is set before any check can return, so it follows the assigned number even when the load
  // fails.
  data.Group = static_cast<std::uint8_t>(UnknownGroup(ParseNumber(nn)));
  // substr gives a shorter text when the list is short, so an empty list or a single "7" is
  // refused here too.
  if (!IsTwoDigits(nn)) {
    // The number becomes part of a file name: only two digits may.
    return "The current unknown \"" + nn + "\" in user.txt is not a two-digit unknown number";
  }
  const std::string file_name = std::string(program_dir) + "unk" + nn + ".txt";
  const auto host_path = paths.ToHost(file_name);
  const auto bytes = host_path ? ReadFileBytes(*host_path) : std::nullopt;
  if (!bytes) return "File " + file_name + " can not be found";
  // ParseUnknown clears its target first and may stop halfway, so it works on a copy and the
  // caller's data survives a damaged file.
  UnknownData loaded;
  loaded.Group = data.Group;
  const std::string fault = ParseUnknown(loaded, *bytes, NameKey());
  // Group is set; the rest still holds the previous unknown, as when a file is missing.
  if (!fault.empty()) return "File " + file_name + " is damaged: " + fault;
  data = std::move(loaded);
  return std::nullopt;
}

}  // namespace vantolis
