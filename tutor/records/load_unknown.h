#pragma once
// Reading an unknown's data file, unkNN.txt, into UnknownData.

#include <string>
#include <string_view>

#include "common/path_mapping.h"
#include "tutor/records/file_problem.h"
#include "tutor/records/unknown_data.h"

namespace vantolis {

// Loads program_dir + "unk" + NN + ".txt", NN being the first two characters
// of the assigned unknowns, and sets Group. A file that cannot be opened, or
// one outside the format (more than 8 derivatives, accepted names or possible
// compounds; an accepted name longer than 57 characters), is the problem
// answered and leaves the rest of `data` as it was; Group is set in every case.
[[nodiscard]] FileProblem LoadUnknown(UnknownData& data, std::string_view assigned_unknowns,
                                      std::string_view program_dir, const PathMapping& paths);

// The file's rules on bytes already read. Returns an empty text when the file
// is in the format, or what is wrong with it; `data` is filled either way as
// far as the tables reach.
std::string ParseUnknown(UnknownData& data, const std::string& file_bytes,
                         std::string_view name_key);

}  // namespace vantolis
