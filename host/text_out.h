#pragma once
// Text for standard output or standard error through stdio, not iostreams: a
// program that includes <iostream> sets up its streams and their locale at
// every start, before main, even one that never writes a word.

#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace vantolis {

inline void WriteText(std::FILE* to, std::initializer_list<std::string_view> parts) {
  for (const std::string_view part : parts) std::fwrite(part.data(), 1, part.size(), to);
}

}  // namespace vantolis
