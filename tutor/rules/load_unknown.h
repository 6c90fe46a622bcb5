#pragma once
// Reading an unknown's data file, unkNN.txt, into UnknownData.

#include <string>
#include <string_view>

#include "tutor/rules/unknown_data.h"

namespace vantolis {

struct Tutor;

// Loads ProgramDir + "unk" + NN + ".txt", NN being the first two characters
// of AssignedUnknowns, and sets Group. A file that cannot be opened, or one
// outside the format (more than 8 derivatives, accepted names or possible
// compounds; an accepted name longer than 57 characters), ends the run
// through FatalEnd; Group is set in every case.
void LoadUnknown(Tutor& tutor);

// The file's rules on bytes already read. Returns an empty text when the file
// is in the format, or what is wrong with it; `data` is filled either way as
// far as the tables reach.
std::string ParseUnknown(UnknownData& data, const std::string& file_bytes,
                         std::string_view name_key);

}  // namespace vantolis
