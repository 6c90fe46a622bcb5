// kaldore, the supervisor's program: assigns unknowns and reports on a class.
#include <chrono>
#include <ctime>
#include <iostream>
#include <random>

#include "host/host_paths.h"
#include "kaldore/command_line.h"

namespace {

kaldore::RunTime Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char when[32];
  char stamp[32];
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::random_device device;
  // Each device() call yields 32 bits, so two of them fill the 64. The remainder below keeps the
  // seed to nine digits at most, 0 to 999999999, short enough to copy by hand.
  const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32U) ^ device();
  return {when, stamp, seed % 1000000000ULL};
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Starts behind argv[0], so the first element is the first word after the program's name.
  const std::vector<std::string> args(argv + 1, argv + argc);
  const kaldore::Environment env{vantolis::ExecutableDirectory(), Now(), kaldore::SystemAccount};
  return kaldore::RunKaldore(args, env, std::cout, std::cerr);
}
