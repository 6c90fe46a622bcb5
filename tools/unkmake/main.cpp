// unkmake: compiles the data sources into the tutor's data files.
//   unkmake --data DIR --out DIR
#include <cstdio>
#include <string>

#include "common/name_key.h"
#include "tools/unkmake/data_build.h"

int main(int argc, char** argv) {
  std::string data_dir;
  std::string out_dir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data" && i + 1 < argc) {
      data_dir = argv[++i];
    } else if (arg == "--out" && i + 1 < argc) {
      out_dir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: unkmake --data DIR --out DIR\n");
      return 2;
    }
  }
  if (data_dir.empty() || out_dir.empty()) {
    std::fprintf(stderr, "usage: unkmake --data DIR --out DIR\n");
    return 2;
  }
  const auto result = vantolis::unkmake::BuildData(data_dir, out_dir, vantolis::NameKey());
  for (const auto& error : result.errors) std::fprintf(stderr, "unkmake: %s\n", error.c_str());
  return result.errors.empty() ? 0 : 1;
}
