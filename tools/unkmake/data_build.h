#pragma once
// The whole data build: the sources of a data directory compiled into the
// files of the program directory.

#include <string>
#include <string_view>
#include <vector>

namespace vantolis::unkmake {

struct DataBuildResult {
  std::vector<std::string> written;  // file names, in the order written
  std::vector<std::string> errors;   // one message per failed source
};

// Compiles data_dir/catalogue, data_dir/knowledge/*.toml and
// data_dir/compounds/unkNN.toml into out_dir, and copies data_dir/vantolis.ini
// and data_dir/user.txt with CR LF line ends. Nothing is written when any
// source fails.
DataBuildResult BuildData(const std::string& data_dir, const std::string& out_dir,
                          std::string_view name_key);

// Text with its line ends made CR LF (a final line end added when missing).
std::string WithCrLfLineEnds(std::string_view text);

}  // namespace vantolis::unkmake
