#pragma once
// DOS names are case-blind: C:\VANTOLIS must find /srv/lab/vantolis. Each
// component of the part of a drive-form path below the drive's directory is
// matched against what exists: an exact match first, else the one entry that
// differs only by case. The first component that matches nothing ends the
// matching (a file or directory about to be made keeps the name as typed).

#include <optional>
#include <string>
#include <string_view>

namespace vantolis {

struct CaseBlindMatch {
  std::optional<std::string> path;  // the host path, or nothing when refused
  std::string problem;              // why it was refused
};

// `base` is the drive's directory ending in "/"; `rest` the components below
// it, separated by "/". Two entries that differ only by case, where neither is
// an exact match, are refused: which one was meant cannot be known.
CaseBlindMatch MatchCaseBlind(const std::string& base, std::string_view rest);

}  // namespace vantolis
