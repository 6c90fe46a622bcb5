#pragma once
// What a reader or writer of the tutor's files answers: nothing when all went
// well, else the message that ends the run (the session shows it).

#include <optional>
#include <string>

namespace vantolis {

using FileProblem = std::optional<std::string>;

}  // namespace vantolis
