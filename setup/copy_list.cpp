#include "setup/copy_list.h"

namespace vantolis {
namespace {

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

bool IsUnknownDataFileName(std::string_view name) {
  constexpr std::string_view kStem = "unk";
  constexpr std::string_view kExtension = ".txt";
  if (name.size() < kStem.size() + kExtension.size()) return false;
  if (!EqualsIgnoringCase(name.substr(0, kStem.size()), kStem)) return false;
  if (!EqualsIgnoringCase(name.substr(name.size() - kExtension.size()), kExtension)) return false;
  const std::string_view wild =
      name.substr(kStem.size(), name.size() - kStem.size() - kExtension.size());
  return wild.size() <= 2 && wild.find('.') == std::string_view::npos;
}

}  // namespace vantolis
