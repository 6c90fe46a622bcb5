#pragma once
// Main-menu item 4, naming the compound: when an attempt is premature, and
// whether a name is one of the accepted names.

#include <optional>
#include <string>
#include <string_view>

#include "tutor/rules/unknown_work.h"

namespace vantolis {

// Why naming is refused now (the essential tests, or a derivative or what
// replaces one, are still missing), or nothing when it may be tried.
[[nodiscard]] std::optional<std::string> NamingRefusal(const UnknownWork& work);

// The unknown lists no accepted name, so no entry could ever be right.
inline constexpr char kNoAcceptedNamesText[] =
    "This unknown can not be named: its data file holds no accepted names. Please tell your "
    "supervisor.";

// The student's entry as it is compared: letters a to z made capitals,
// nothing else changed.
[[nodiscard]] std::string FoldToCapitals(std::string_view name);

// Whether the folded entry equals one of the accepted names exactly.
[[nodiscard]] bool IsAcceptedName(const UnknownData& unknown, std::string_view folded_name);

}  // namespace vantolis
