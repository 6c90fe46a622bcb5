// unkmake: compiles the data sources into the tutor's data files.
//   unkmake --data DIR --out DIR
//   unkmake --atoms SMILES     the atoms numbered as compound sources name them
#include <cstdio>
#include <stdexcept>
#include <string>

#include "common/name_key.h"
#include "tools/unkmake/data_build.h"
#include "tools/unkmake/structure.h"

namespace {

constexpr const char* kUsage = "usage: unkmake --data DIR --out DIR | unkmake --atoms SMILES\n";

// A std::invalid_argument from reading the structure or making the table becomes a message on
// stderr and exit code 1; other exceptions pass through.
int PrintAtoms(const std::string& smiles) {
  try {
    std::fputs(vantolis::unkmake::AtomTable(vantolis::unkmake::Structure(smiles)).c_str(), stdout);
    return 0;
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "unkmake: %s: %s\n", smiles.c_str(), e.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string data_dir;
  std::string out_dir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Accepted only as the sole option: argc of 3 is the program, the flag and the SMILES.
    // Together with other options it ends in the usage message.
    if (arg == "--atoms" && i + 1 < argc && argc == 3) return PrintAtoms(argv[i + 1]);
    if (arg == "--data" && i + 1 < argc) {
      // Steps over the value as well. A flag that comes last without a value falls through to the
      // usage message.
      data_dir = argv[++i];
    } else if (arg == "--out" && i + 1 < argc) {
      out_dir = argv[++i];
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (data_dir.empty() || out_dir.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const auto result = vantolis::unkmake::BuildData(data_dir, out_dir, vantolis::NameKey());
  for (const auto& error : result.errors) std::fprintf(stderr, "unkmake: %s\n", error.c_str());
  // Exit code 1 means that sources failed, as against 2 for a bad command line.
  return result.errors.empty() ? 0 : 1;
}
