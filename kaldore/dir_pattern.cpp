/*
 * Turns a directory pattern and one student into a concrete path. The placeholders are filled in
 * first, so ~{login} has become ~LOGIN by the time the leading tilde is resolved through the
 * lookup passed in; SystemAccount is one such lookup. The result holds either a directory or an
 * error text, and an owner only where the pattern led to a named user's home.
 */
#include "kaldore/dir_pattern.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace kaldore {
namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that itself contains the
  // placeholder is not expanded again and the loop ends.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string PathSafeName(const std::string& name) {
  std::string safe;
  for (const char c : name) safe.push_back((c == ' ' || c == '/' || c == '\t') ? '_' : c);
  if (safe == "." || safe == "..") safe = "_";
  return safe;
}

}  // namespace

std::optional<Account> SystemAccount(const std::string& login) {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  const int status = login.empty()
                         ? getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)
                         : getpwnam_r(login.c_str(), &entry, buffer.data(), buffer.size(), &found);
  if (status != 0 || found == nullptr || found->pw_dir == nullptr) return std::nullopt;
  // The passwd strings point into buffer, so the home has to be copied out before this function
  // returns.
  return Account{found->pw_dir, found->pw_uid, found->pw_gid};
}

bool NamesEachStudent(const std::string& pattern) {
  return pattern.find("{login}") != std::string::npos ||
         pattern.find("{name}") != std::string::npos;
}

Expansion ExpandDirPattern(const std::string& pattern, const Student& student,
                           const AccountLookup& lookup) {
  std::string path = ReplaceAll(pattern, "{login}", student.login);
  path = ReplaceAll(path, "{name}", PathSafeName(student.name));
  std::optional<Account> owner;
  if (path.starts_with('~')) {
    const auto slash = path.find('/');
    // In ~anna/work the slash is at 5, so the login is the 4 characters from 1; without a slash,
    // npos takes the rest.
    const std::string login = path.substr(1, slash == std::string::npos ? slash : slash - 1);
    const std::optional<Account> account = lookup(login);
    if (!account) {
      return {std::nullopt, "no user \"" + login + "\" for " + pattern};
    }
    path = account->home + (slash == std::string::npos ? "" : path.substr(slash));
    if (!login.empty()) owner = account;
  }
  if (path.empty()) return {std::nullopt, "the directory pattern names nothing"};
  return {StudentDir{path, owner}, {}};
}

}  // namespace kaldore
