#pragma once
// Runs independent pieces of work on a few threads, keeping what callers see
// the same as a loop: results go to their own index, and an exception that is
// not handled inside the work is rethrown from the lowest index that threw.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace vantolis::unkmake {

// Calls work(i) once for each i in [0, count), on up to the machine's
// hardware threads. work must touch only what belongs to its index.
template <typename Work>
void ParallelEach(std::size_t count, Work work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next{0};
  auto run = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  const std::size_t threads =
      std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency()));
  std::vector<std::jthread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(run);
  run();
  pool.clear();  // joins
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace vantolis::unkmake
