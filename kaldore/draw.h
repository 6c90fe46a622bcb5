#pragma once
// The draw of unknowns for a class: each student gets a number of unknowns
// from each group, neighbours in the list share none where the group is large
// enough, and the unknowns of a group are used as evenly as possible, counting
// what earlier draws handed out. The same seed and input give the same draw.

#include <cstdint>
#include <map>
#include <vector>

namespace kaldore {

struct GroupPool {
  std::vector<int> unknowns;  // the unknowns that may be given, ascending
  int per_student = 1;
};

// One place in the class list: a student to draw for, or one whose unknowns
// are already settled (a neighbour the draw must keep away from).
struct Seat {
  bool draw = true;
  std::vector<int> holds;  // the settled unknowns when !draw
};

struct DrawInput {
  std::vector<GroupPool> groups;  // in group order
  std::map<int, int> uses;        // students already holding each unknown
  std::vector<Seat> seats;        // in list order
  std::uint64_t seed = 0;
};

// For each seat, its unknowns in group order (the settled ones unchanged).
std::vector<std::vector<int>> DrawUnknowns(const DrawInput& input);

// A small generator of its own, so a seed draws the same on every system.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // Uniform in 0 .. n - 1 (n > 0), without modulo bias.
  std::uint64_t Below(std::uint64_t n);

 private:
  std::uint64_t state_;
};

}  // namespace kaldore
