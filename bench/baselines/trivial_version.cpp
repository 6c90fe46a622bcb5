// The baseline of --version and --help: a trivial C++ program that writes
// two lines through iostream and ends.
#include <iostream>

int main() {
  std::cout << "trivial 1.0\nA line of licence text.\n";
  return 0;
}
