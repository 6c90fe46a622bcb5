#include "tutor/rules/menu_help.h"

#include <algorithm>

namespace vantolis {
namespace {

// Where item 5's help ends when a student may not erase the record.
constexpr std::size_t kCutItem5Help = 101;

}  // namespace

std::string MainMenuHelpText(const Catalogue& catalogue, const Settings& settings, int item) {
  std::string text = catalogue.MenuHelp[item].str();
  if (item == 5 && !settings.AllowUserRestart) {
    text.resize(std::min(text.size(), kCutItem5Help));
    text += ".";
  }
  return text;
}

ProgressMarks MainMenuHelpSeenMarks(int item) {
  return {{ProgressFlag::kMenuHelpUsed, item}};
}

ProgressMarks ItemHelpSeenMarks(int item) {
  return {{ProgressFlag::kItemHelpUsed, item}};
}

}  // namespace vantolis
