// namekey: scrambles accepted names with this build's NameKey, as they are
// stored in the unknown data files, or unscrambles stored lines.
//
//   namekey NAME...          each name scrambled, one line each (CR LF)
//   namekey                  the same for each line of standard input
//   namekey --unscramble     each stored line of standard input, plain
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/line_reader.h"
#include "common/name_key.h"

namespace {

constexpr std::string_view kUsage =
    "usage: namekey [NAME...]       scramble names (or the lines of standard input)\n"
    "       namekey --unscramble    unscramble the stored lines of standard input\n";

std::vector<std::string> StandardInputLines() {
  std::string bytes{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  vantolis::LineReader reader(std::move(bytes));
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool unscramble = !args.empty() && args.front() == "--unscramble";
  if (!args.empty() && (args.front() == "--help" || (unscramble && args.size() > 1))) {
    std::cout << kUsage;
    return args.front() == "--help" ? 0 : 2;
  }
  const std::vector<std::string> names = (args.empty() || unscramble) ? StandardInputLines() : args;
  int status = 0;
  for (const std::string& name : names) {
    if (unscramble) {
      std::cout << vantolis::UnscrambleName(name) << '\n';
      continue;
    }
    const std::string fault = vantolis::ScrambledNameFault(name);
    if (!fault.empty()) {
      std::cerr << "namekey: \"" << name << "\" cannot be stored: " << fault << '\n';
      status = 1;
      continue;
    }
    std::cout << vantolis::ScrambleName(name) << "\r\n";
  }
  return status;
}
