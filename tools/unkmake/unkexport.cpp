// unkexport: writes, for every compound source of a data directory, the
// isotope pattern and proton spin system the compiler works from, as JSON,
// for the cross-check against published packages.
//   unkexport --data DIR --out FILE
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/text_writer.h"
#include "tools/unkmake/compile_error.h"
#include "tools/unkmake/compound_source.h"
#include "tools/unkmake/crosscheck_export.h"
#include "tools/unkmake/knowledge_base.h"

namespace {

namespace fs = std::filesystem;

// Collects the paths of the .toml files directly inside one directory whose names begin with the
// prefix. Subdirectories are not searched.
std::vector<std::string> SourcesIn(const fs::path& directory, const std::string& prefix) {
  std::vector<std::string> files;
  // Passing an error code means that a directory that cannot be opened gives an empty list instead
  // of an exception.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    const auto name = entry.path().filename().string();
    if (entry.path().extension() == ".toml" && name.rfind(prefix, 0) == 0) {
      files.push_back(entry.path().string());
    }
  }
  // Directory iteration has no set order, so the sort is what keeps the compounds of the JSON in
  // the same order from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vantolis::unkmake;
  if (argc != 5 || std::string(argv[1]) != "--data" || std::string(argv[3]) != "--out") {
    std::fprintf(stderr, "usage: unkexport --data DIR --out FILE\n");
    return 2;
  }
  const fs::path data = argv[2];
  try {
    // The knowledge base has to come first because LoadCompoundSource takes it along with each
    // path.
    const auto knowledge = LoadKnowledgeBase(SourcesIn(data / "knowledge", ""));
    std::vector<CompoundSource> compounds;
    for (const auto& path : SourcesIn(data / "compounds", "unk")) {
      compounds.push_back(LoadCompoundSource(path, knowledge));
    }
    // The output is touched only after all the sources have loaded, so a source that throws ends
    // the run with status 1 and leaves an earlier file as it was.
    const auto written = vantolis::ReplaceFileAtomically(argv[4], CrosscheckJson(compounds));
    if (!written.ok) {
      std::fprintf(stderr, "unkexport: %s: %s\n", argv[4], written.error.c_str());
      return 1;
    }
  } catch (const CompileError& e) {
    std::fprintf(stderr, "unkexport: %s\n", e.what());
    return 1;
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "unkexport: %s\n", e.what());
    return 1;
  }
  return 0;
}
