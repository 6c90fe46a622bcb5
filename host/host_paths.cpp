/*
 * Translates the DOS-style path texts of the programs into host paths, and looks up the user's
 * home and the executable's directory. Relative drive directories are joined to config_dir once,
 * in the constructor, so ToHost need not know where host.ini lay. A refusal comes back as nullopt;
 * when the case-blind match is what failed, the reason is also kept for problems().
 */
#include "host/host_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "host/case_blind_path.h"

namespace vantolis {

PathMap::PathMap(HostConfig config, std::string home_dir, const std::string& config_dir)
    : config_(std::move(config)), home_(std::move(home_dir)) {
  if (config_dir.empty()) return;
  for (auto& drive : config_.drives) {
    if (!drive || drive->empty() || drive->front() == '/') continue;
    std::string base = config_dir;
    if (base.back() != '/') base.push_back('/');
    drive = base + *drive;
  }
}

std::optional<std::string> PathMap::ToHost(std::string_view dos_path) const {
  std::string path(dos_path);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (path.size() >= 2 && path[1] == ':') {
    const char letter = path[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')))
      return std::nullopt;
    const auto& dir = config_.drives[static_cast<std::size_t>((letter & ~0x20) - 'A')];
    if (!dir) return std::nullopt;
    // Leading slashes go, so "C:\X" and "C:X" both lie directly in the drive's directory.
    std::string rest = path.substr(2);
    while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
    std::string base = *dir;
    if (base.empty() || base.back() != '/') base.push_back('/');
    CaseBlindMatch match = MatchCaseBlind(base, rest);
    if (!match.path) {
      std::string problem = std::string(dos_path) + ": " + match.problem;
      if (std::find(problems_.begin(), problems_.end(), problem) == problems_.end())
        problems_.push_back(std::move(problem));
    }
    return match.path;
  }
  if (path.rfind("~/", 0) == 0) {
    if (home_.empty()) return std::nullopt;
    std::string base = home_;
    if (base.back() != '/') base.push_back('/');
    return base + path.substr(2);
  }
  return path;
}

std::string HomeDirectoryOfUser() {
  // sysconf gives -1 when the system names no limit, and the buffer still needs a size.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  if (size <= 0) size = 16384;
  std::vector<char> buffer(static_cast<std::size_t>(size));
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir) {
    return {};
  }
  // pw_dir points into buffer, so the text is copied into the returned string before buffer goes
  // away.
  return found->pw_dir;
}

std::string ExecutableDirectory() {
  std::vector<char> buffer(4096);
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return {};
  // readlink writes no terminating zero, so the length must come from n.
  std::string path(buffer.data(), static_cast<std::size_t>(n));
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

}  // namespace vantolis
