#pragma once
// The one failure of the data compiler: a source that cannot be compiled. The
// message names the source file, the field and the reason, so that whoever
// edits the data can go straight to the line at fault.

#include <stdexcept>
#include <string>

namespace vantolis::unkmake {

class CompileError : public std::runtime_error {
 public:
  CompileError(const std::string& source, const std::string& field, const std::string& reason)
      : std::runtime_error(source + ": " + field + ": " + reason),
        source_(source),
        field_(field),
        reason_(reason) {}

  [[nodiscard]] const std::string& source() const { return source_; }
  [[nodiscard]] const std::string& field() const { return field_; }
  [[nodiscard]] const std::string& reason() const { return reason_; }

 private:
  std::string source_;
  std::string field_;
  std::string reason_;
};

}  // namespace vantolis::unkmake
