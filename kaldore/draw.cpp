#include "kaldore/draw.h"

#include <algorithm>
#include <set>

namespace kaldore {

std::uint64_t SeededRandom::Next() {
  // SplitMix64.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31U);
}

std::uint64_t SeededRandom::Below(std::uint64_t n) {
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  std::uint64_t value = Next();
  while (value >= limit) value = Next();
  return value % n;
}

namespace {

struct Candidate {
  bool neighbour_holds = false;
  int uses = 0;
  std::uint64_t rank = 0;  // the seat's random order, to break ties
  int unknown = 0;
  // clang-tidy 14 takes the defaulted comparison for a 0 used as a pointer.
  auto operator<=>(const Candidate&) const = default;  // NOLINT(modernize-use-nullptr)
};

// Picks `count` unknowns of one group for one seat: first those the neighbour
// does not hold, among them the least used, ties in the seat's random order.
std::vector<int> PickFromGroup(const GroupPool& pool, const std::set<int>& neighbour,
                               std::map<int, int>& uses, SeededRandom& random) {
  std::vector<Candidate> candidates;
  candidates.reserve(pool.unknowns.size());
  for (const int u : pool.unknowns) {
    candidates.push_back({neighbour.contains(u), uses[u], random.Next(), u});
  }
  std::sort(candidates.begin(), candidates.end());
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(pool.per_student, 0)),
                                           candidates.size());
  std::vector<int> picked;
  for (std::size_t i = 0; i < count; ++i) {
    picked.push_back(candidates[i].unknown);
    ++uses[candidates[i].unknown];
  }
  return picked;
}

}  // namespace

std::vector<std::vector<int>> DrawUnknowns(const DrawInput& input) {
  SeededRandom random(input.seed);
  std::map<int, int> uses = input.uses;
  std::vector<std::vector<int>> drawn;
  drawn.reserve(input.seats.size());
  std::set<int> before;  // what the seat before holds
  for (std::size_t s = 0; s < input.seats.size(); ++s) {
    const Seat& seat = input.seats[s];
    std::vector<int> holds;
    if (!seat.draw) {
      holds = seat.holds;
    } else {
      // Neighbours are the seat before and a settled seat after.
      std::set<int> neighbour = before;
      if (s + 1 < input.seats.size() && !input.seats[s + 1].draw) {
        neighbour.insert(input.seats[s + 1].holds.begin(), input.seats[s + 1].holds.end());
      }
      for (const GroupPool& pool : input.groups) {
        const std::vector<int> picked = PickFromGroup(pool, neighbour, uses, random);
        holds.insert(holds.end(), picked.begin(), picked.end());
      }
    }
    before = std::set<int>(holds.begin(), holds.end());
    drawn.push_back(std::move(holds));
  }
  return drawn;
}

}  // namespace kaldore
