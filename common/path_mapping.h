#pragma once
// Where a path in DOS form ("C:\VANTOLIS\", "A:\USER.TXT") lies on this host.
// Path texts keep their DOS form wherever the programs compute with them; they
// become host paths only when a file is opened, through one mapping that the
// host implements.

#include <optional>
#include <string>
#include <string_view>

namespace vantolis {

class PathMapping {
 public:
  virtual ~PathMapping() = default;

  // The host path of a file named in DOS form, or nothing when it names no
  // place on this host (an unmapped drive). Opens nothing.
  [[nodiscard]] virtual std::optional<std::string> ToHost(std::string_view dos_path) const = 0;

 protected:
  PathMapping() = default;
  PathMapping(const PathMapping&) = default;
  PathMapping& operator=(const PathMapping&) = default;
};

}  // namespace vantolis
