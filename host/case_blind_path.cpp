/*
 * Builds the host path component by component, looking each one up in the directory matched so
 * far, so a name corrected in case also serves everything below it. With base /srv/ holding only
 * lab, and nothing like New.txt inside, LAB/New.txt becomes /srv/lab/New.txt.
 */
#include "host/case_blind_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

#include "common/ascii_case.h"

namespace vantolis {
namespace {

bool Exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

// The entries of `directory` that equal `name` but for case.
std::vector<std::string> CaseBlindEntries(const std::string& directory, std::string_view name) {
  std::vector<std::string> found;
  // An empty path means the current directory, which opendir only accepts as ".".
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return found;
  while (const dirent* entry = ::readdir(dir)) {
    if (EqualsIgnoringAsciiCase(entry->d_name, name)) found.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return found;
}

}  // namespace

CaseBlindMatch MatchCaseBlind(const std::string& base, std::string_view rest) {
  std::string path = base;
  bool matching = true;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = rest.find('/', start);
    const std::string_view component = rest.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // Empty components, "." and ".." are copied as typed, since they are not names to match.
    if (matching && !component.empty() && component != "." && component != "..") {
      const std::string exact = path + std::string(component);
      // Trying the exact name first saves reading the directory and settles the choice when
      // entries differing only by case exist beside it.
      if (!Exists(exact)) {
        const std::vector<std::string> entries = CaseBlindEntries(path, component);
        if (entries.size() > 1) {
          return {std::nullopt, path + " holds both " + entries[0] + " and " + entries[1] +
                                    ", which differ only by case: rename one of them"};
        }
        if (entries.size() == 1) {
          path += entries.front();
        } else {
          path += std::string(component);
          matching = false;  // nothing below a missing name can exist
        }
      } else {
        path = exact;
      }
    } else {
      path += std::string(component);
    }
    if (slash == std::string_view::npos) break;
    path.push_back('/');
    // After a trailing slash, start equals rest.size(), which substr accepts; the last component
    // is then empty and the slash is kept.
    start = slash + 1;
  }
  return {path, {}};
}

}  // namespace vantolis
