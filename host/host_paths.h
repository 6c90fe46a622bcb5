#pragma once
// Path texts keep their DOS form ("C:\VANTOLIS\", "A:\") wherever the
// programs compute with them; they become host paths only when a file is
// opened, through this one mapping.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/path_mapping.h"
#include "host/host_config.h"

namespace vantolis {

class PathMap final : public PathMapping {
 public:
  PathMap() = default;
  // A drive mapped to a relative directory (A=students) lies in `config_dir`,
  // the directory of the host.ini that maps it, for every program alike.
  explicit PathMap(HostConfig config, std::string home_dir = {},
                   const std::string& config_dir = {});

  // "\" becomes "/"; a leading "X:" becomes drive X's directory (nothing when
  // the drive is unmapped) and each further component is matched case-blind
  // against what exists (host/case_blind_path.h); "/..." is a host path and
  // "~/..." lies in the user's home, both taken exactly; anything else is
  // relative to the current directory.
  [[nodiscard]] std::optional<std::string> ToHost(std::string_view dos_path) const override;

  [[nodiscard]] const HostConfig& config() const { return config_; }

  // Why drive-form paths were refused (two names that differ only by case),
  // each once, for the program to say after its screen is given back: the
  // screen itself shows only the message of the file that was not found.
  [[nodiscard]] const std::vector<std::string>& problems() const { return problems_; }

 private:
  HostConfig config_;
  std::string home_;
  mutable std::vector<std::string> problems_;
};

// The home directory of the user running the program, from the password
// database (not the environment).
std::string HomeDirectoryOfUser();

// The directory of the running executable, from /proc/self/exe, ending in "/".
std::string ExecutableDirectory();

}  // namespace vantolis
