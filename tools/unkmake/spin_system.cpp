/*
 * Computes the lines of a coupled spin system by exact diagonalisation where couplings are strong
 * and to first order where they are weak. SimulateSpinSystem groups the spins into clusters,
 * starting with the whole network and splitting at ever lower ratios until each cluster's largest
 * block fits the limit. A ClusterSolver then runs through the total spins its members can take and
 * the spin states of its outside neighbours, diagonalises the Hamiltonian block by block and reads
 * the lines from transitions between adjacent blocks. The clusters append to one list, which
 * MergeLines sorts and condenses at the end.
 */
#include "tools/unkmake/spin_system.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace vantolis::unkmake {

namespace {

// Disjoint sets of group indices. A parent's index is never above its child's, so the chains
// cannot form a cycle, and Find shortens the chains it walks.
class UnionFind {
 public:
  explicit UnionFind(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }
  std::size_t Find(std::size_t x) {
    while (parent_[x] != x) x = parent_[x] = parent_[parent_[x]];
    return x;
  }
  void Join(std::size_t a, std::size_t b) {
    a = Find(a);
    b = Find(b);
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<std::size_t> parent_;
};

// Groups joined by couplings that count as strong: |shift difference| < ratio * |J|.
std::vector<std::vector<std::size_t>> FormClusters(const std::vector<SpinGroup>& groups,
                                                   const std::vector<SpinCoupling>& couplings,
                                                   double ratio) {
  // With shifts 60 Hz apart and J = 7, ratio 10 joins the two groups (60 < 70) and ratio 6 does
  // not (60 < 42 fails). Joining is transitive, so a weakly coupled pair still shares a cluster
  // when other couplings link it.
  UnionFind sets(groups.size());
  for (const auto& c : couplings) {
    const double difference = std::abs(groups[c.a].shift_hz - groups[c.b].shift_hz);
    if (difference < ratio * std::abs(c.j_hz)) sets.Join(c.a, c.b);
  }
  std::vector<std::vector<std::size_t>> clusters;
  // Maps a set's root to its cluster, so clusters come in the order of their first group and list
  // their members in ascending order.
  std::vector<long> cluster_of_root(groups.size(), -1);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const auto root = sets.Find(g);
    if (cluster_of_root[root] < 0) {
      cluster_of_root[root] = static_cast<long>(clusters.size());
      clusters.emplace_back();
    }
    clusters[static_cast<std::size_t>(cluster_of_root[root])].push_back(g);
  }
  return clusters;
}

double Binomial(int n, int k) {
  // The zero for k = -1 lets TotalSpinMultiplicity give 1 at k = 0.
  if (k < 0 || k > n) return 0;
  double value = 1;
  // Multiplying before dividing keeps each intermediate value a whole number: for n = 4, k = 2 it
  // goes 1, 3, 6.
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

// n spin-1/2 nuclei combine into total spins I = n/2 - k (k = 0 .. n/2); this
// many independent copies of spin n/2 - k occur.
double TotalSpinMultiplicity(int n, int k) {
  // Three protons give 1 copy of spin 3/2 and 3 - 1 = 2 copies of spin 1/2, which account for 1 *
  // 4 + 2 * 2 = 8 = 2^3 states.
  return Binomial(n, k) - Binomial(n, k - 1);
}

// The sizes of the blocks of equal total down count when each member takes
// `levels[m]` states (2I + 1).
std::vector<long> BlockSizes(const std::vector<int>& levels) {
  // Adds one member at a time by convolution. Levels {3, 4}, a group of two protons and one of
  // three, give sizes 1, 2, 3, 3, 2, 1, which sum to 12 states.
  std::vector<long> sizes = {1};
  for (const int level : levels) {
    std::vector<long> next(sizes.size() + static_cast<std::size_t>(level) - 1, 0);
    for (std::size_t k = 0; k < sizes.size(); ++k) {
      for (std::size_t d = 0; d < static_cast<std::size_t>(level); ++d) next[k + d] += sizes[k];
    }
    sizes = std::move(next);
  }
  return sizes;
}

// The largest block a cluster needs: every group at its highest total spin.
long LargestBlock(const std::vector<std::size_t>& cluster, const std::vector<SpinGroup>& groups) {
  std::vector<int> levels;
  levels.reserve(cluster.size());
  for (auto g : cluster) levels.push_back(groups[g].spins + 1);
  const auto sizes = BlockSizes(levels);
  return *std::max_element(sizes.begin(), sizes.end());
}

// F+ and F- of a spin I between m and m -/+ 1: sqrt(I(I + 1) - m(m -/+ 1)).
double Ladder(double spin, double m_from, double m_to) {
  // The product m_from * m_to is the same in both directions, so one formula serves raising and
  // lowering. The two values must differ by one and lie within -spin..spin.
  return std::sqrt(spin * (spin + 1) - m_from * m_to);
}

// One block of the Hamiltonian: the composite states with `down` steps
// lowered in all. A state is a list of lowered steps per member.
struct Block {
  std::vector<std::vector<int>> states;
  Eigen::VectorXd energies;
  Eigen::MatrixXd vectors;  // columns are eigenvectors
};

// One choice of total spin for every member of a cluster, in the basis of the
// members' composite spins.
class CompositeBasis {
 public:
  explicit CompositeBasis(std::vector<double> spin) : spin_(std::move(spin)) {
    std::vector<int> levels;
    // Twice a half-integer spin is a whole number; rounding keeps the conversion to int from
    // cutting it short.
    for (const double s : spin_) levels.push_back(static_cast<int>(std::lround(2 * s)) + 1);
    const auto sizes = BlockSizes(levels);
    blocks_.resize(sizes.size());
    std::vector<int> state(spin_.size(), 0);
    for (;;) {
      const int down = std::accumulate(state.begin(), state.end(), 0);
      blocks_[static_cast<std::size_t>(down)].states.push_back(state);
      // Counts like an odometer: a member that reaches its number of levels goes back to 0 and
      // carries into the next. The loop ends when the last member wraps, with each state visited
      // once.
      std::size_t m = 0;
      while (m < state.size() && ++state[m] == levels[m]) state[m++] = 0;
      if (m == state.size()) break;
    }
    // IndexIn finds states by binary search and depends on this order.
    for (auto& block : blocks_) std::sort(block.states.begin(), block.states.end());
  }

  [[nodiscard]] double M(std::size_t member, int down) const { return spin_[member] - down; }
  [[nodiscard]] double Spin(std::size_t member) const { return spin_[member]; }
  std::vector<Block>& Blocks() { return blocks_; }

  // The state must belong to the block; for another one this would return an insertion point, not
  // an error.
  [[nodiscard]] Eigen::Index IndexIn(const Block& block, const std::vector<int>& state) const {
    return std::lower_bound(block.states.begin(), block.states.end(), state) - block.states.begin();
  }

 private:
  std::vector<double> spin_;
  std::vector<Block> blocks_;
};

class ClusterSolver {
 public:
  // Sorts the couplings by where their ends lie: both inside the cluster go into the symmetric
  // matrix, one inside becomes a first-order neighbour, none inside is ignored. The groups are
  // kept by reference and must outlive the solver.
  ClusterSolver(const std::vector<std::size_t>& members, const std::vector<SpinGroup>& groups,
                const std::vector<SpinCoupling>& couplings)
      : members_(members), groups_(groups) {
    std::vector<long> member_index(groups.size(), -1);
    for (std::size_t m = 0; m < members.size(); ++m) {
      member_index[members[m]] = static_cast<long>(m);
      total_spins_ += groups[members[m]].spins;
    }
    const auto count = static_cast<Eigen::Index>(members.size());
    j_ = Eigen::MatrixXd::Zero(count, count);
    for (const auto& c : couplings) {
      const long ia = member_index[c.a];
      const long ib = member_index[c.b];
      if (ia >= 0 && ib >= 0) {
        j_(ia, ib) = c.j_hz;
        j_(ib, ia) = c.j_hz;
      } else if (ia >= 0 || ib >= 0) {
        const auto inside = static_cast<std::size_t>(ia >= 0 ? ia : ib);
        const auto outside = ia >= 0 ? c.b : c.a;
        AddExternal(outside, inside, c.j_hz);
      }
    }
  }

  void Solve(std::vector<SpectralLine>& out) {
    // Bounds the work before any is done, since the basis is diagonalised once per combination.
    // Eleven neighbours of two protons give 3^11 = 177147 and pass; twelve are refused.
    long combinations = 1;
    for (const auto& e : externals_) combinations *= groups_[e.group].spins + 1;
    if (combinations > 200000) throw std::runtime_error("too many weakly coupled neighbours");
    // Every choice of total spins, each weighted by how often it occurs.
    std::vector<int> lowered(members_.size(), 0);
    for (;;) {
      double multiplicity = 1;
      std::vector<double> spin;
      for (std::size_t m = 0; m < members_.size(); ++m) {
        const int n = groups_[members_[m]].spins;
        // Identical copies of a total spin give identical lines, so the basis is solved once and
        // the number of copies goes into the weight.
        multiplicity *= TotalSpinMultiplicity(n, lowered[m]);
        spin.push_back(n / 2.0 - lowered[m]);
      }
      CompositeBasis basis(std::move(spin));
      SolveWithNeighbours(basis, multiplicity, out);
      std::size_t m = 0;
      while (m < lowered.size() && ++lowered[m] > groups_[members_[m]].spins / 2) lowered[m++] = 0;
      if (m == lowered.size()) break;
    }
  }

 private:
  struct External {
    std::size_t group;
    std::vector<double> j_to_member;
  };

  // A neighbour coupled to several members keeps a single entry, so that one spin state of it
  // shifts all of them together. Separate entries would combine its states with themselves as if
  // they were independent.
  void AddExternal(std::size_t outside, std::size_t inside, double j_hz) {
    for (auto& e : externals_) {
      if (e.group == outside) {
        e.j_to_member[inside] = j_hz;
        return;
      }
    }
    External e{outside, std::vector<double>(members_.size(), 0.0)};
    e.j_to_member[inside] = j_hz;
    externals_.push_back(std::move(e));
  }

  // Each spin state of the weakly coupled neighbours shifts the members to
  // first order; the basis is solved once for each.
  void SolveWithNeighbours(CompositeBasis& basis, double multiplicity,
                           std::vector<SpectralLine>& out) {
    // Without neighbours the product stays 1, and the loop runs once with the unchanged shifts.
    long combinations = 1;
    for (const auto& e : externals_) combinations *= groups_[e.group].spins + 1;
    for (long c = 0; c < combinations; ++c) {
      long rest = c;
      double weight = multiplicity;
      std::vector<double> shifts(members_.size());
      for (std::size_t m = 0; m < members_.size(); ++m) shifts[m] = groups_[members_[m]].shift_hz;
      for (const auto& e : externals_) {
        const int spins = groups_[e.group].spins;
        // Reads c as a mixed-radix number whose digit for this neighbour is its count of down
        // spins.
        const int k = static_cast<int>(rest % (spins + 1));
        rest /= spins + 1;
        // The share of the neighbour's 2^n states with k spins down; over all k the shares sum to
        // 1, so the total intensity is unchanged. Three protons give 1/8, 3/8, 3/8, 1/8, and with
        // J = 7 they shift a member by 10.5, 3.5, -3.5 and -10.5 Hz, a quartet.
        weight *= Binomial(spins, k) / std::pow(2.0, spins);
        const double total_m = spins / 2.0 - k;
        for (std::size_t m = 0; m < members_.size(); ++m) shifts[m] += e.j_to_member[m] * total_m;
      }
      SolveWithShifts(basis, shifts, weight, out);
    }
  }

  // Fills in the block's energies and eigenvectors, replacing those of the previous shifts. Two
  // single protons with equal shifts have J/2 off the diagonal and -J/4 on it in the middle block,
  // hence energies J/4 and -3J/4.
  void Diagonalise(const CompositeBasis& basis, Block& block, const std::vector<double>& shifts) {
    const auto d = static_cast<Eigen::Index>(block.states.size());
    Eigen::MatrixXd h = Eigen::MatrixXd::Zero(d, d);
    const std::size_t count = members_.size();
    for (Eigen::Index r = 0; r < d; ++r) {
      const auto& state = block.states[static_cast<std::size_t>(r)];
      double diagonal = 0;
      for (std::size_t g = 0; g < count; ++g) {
        const double mg = basis.M(g, state[g]);
        diagonal += shifts[g] * mg;
        for (std::size_t k = 0; k < count; ++k) {
          const double j = j_(static_cast<Eigen::Index>(g), static_cast<Eigen::Index>(k));
          // Also skips k == g, because the matrix has a zero diagonal.
          if (j == 0.0) continue;
          const double mk = basis.M(k, state[k]);
          // The diagonal term takes each pair once. The exchange term below needs both orders of g
          // and k, since each fills one of two mirrored elements and so keeps h symmetric, as the
          // eigensolver requires.
          if (k > g) diagonal += j * mg * mk;
          // J/2 (F+ of g)(F- of k): g one step up, k one step down.
          if (state[g] == 0 || mk <= -basis.Spin(k)) continue;
          auto other = state;
          --other[g];
          ++other[k];
          const Eigen::Index c = basis.IndexIn(block, other);
          // One step up and one step down leave the total down count unchanged, so the target
          // state is in this same block.
          h(r, c) += j / 2 * Ladder(basis.Spin(g), mg, mg + 1) * Ladder(basis.Spin(k), mk, mk - 1);
        }
      }
      h(r, r) = diagonal;
    }
    Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(h);
    block.energies = solver.eigenvalues();
    block.vectors = solver.eigenvectors();
  }

  // F- of member m from block `from` to block `to`, in the state basis.
  Eigen::MatrixXd Lowering(const CompositeBasis& basis, const Block& from, const Block& to,
                           std::size_t m) const {
    Eigen::MatrixXd op = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(to.states.size()),
                                               static_cast<Eigen::Index>(from.states.size()));
    for (std::size_t col = 0; col < from.states.size(); ++col) {
      const double mm = basis.M(m, from.states[col][m]);
      // A member already at its lowest state, or with total spin 0, cannot be lowered, and its
      // column stays zero.
      if (mm <= -basis.Spin(m)) continue;
      auto lowered = from.states[col];
      ++lowered[m];
      op(basis.IndexIn(to, lowered), static_cast<Eigen::Index>(col)) =
          Ladder(basis.Spin(m), mm, mm - 1);
    }
    return op;
  }

  void SolveWithShifts(CompositeBasis& basis, const std::vector<double>& shifts, double weight,
                       std::vector<SpectralLine>& out) {
    auto& blocks = basis.Blocks();
    // Every block is solved before the loop below, which uses the eigenvectors of two neighbouring
    // blocks at once.
    for (auto& block : blocks) Diagonalise(basis, block, shifts);
    // Scales the lines so that, before negligible ones are dropped, a cluster's intensities sum to
    // its proton count over all spin choices and neighbour states. A lone proton gives one line of
    // intensity 1.
    const double norm = weight / std::pow(2.0, total_spins_ - 1);
    for (std::size_t k = 0; k + 1 < blocks.size(); ++k) {
      const auto& from = blocks[k];
      const auto& to = blocks[k + 1];
      std::vector<Eigen::MatrixXd> parts;
      Eigen::MatrixXd total = Eigen::MatrixXd::Zero(to.vectors.cols(), from.vectors.cols());
      for (std::size_t m = 0; m < members_.size(); ++m) {
        // Each member's amplitude is kept apart to assign the line and its width, while the sum
        // gives the intensity. Amplitudes are added before squaring, so members can reinforce or
        // cancel each other.
        parts.push_back(to.vectors.transpose() * Lowering(basis, from, to, m) * from.vectors);
        total += parts.back();
      }
      for (Eigen::Index b = 0; b < total.rows(); ++b) {
        for (Eigen::Index a = 0; a < total.cols(); ++a) {
          const double intensity = total(b, a) * total(b, a) * norm;
          if (intensity < kNegligibleIntensity) continue;
          // Starting below zero lets the first member take the line even when its share is 0; on a
          // tie the earlier member keeps it.
          double best = -1;
          double width_sum = 0;
          double part_sum = 0;
          std::size_t dominant = 0;
          for (std::size_t m = 0; m < members_.size(); ++m) {
            const double share = parts[m](b, a) * parts[m](b, a);
            width_sum += share * groups_[members_[m]].width_hz;
            part_sum += share;
            if (share > best) {
              best = share;
              dominant = members_[m];
            }
          }
          SpectralLine line;
          // Energies grow with +shift * m, so higher minus lower m gives a positive frequency: a
          // lone spin at 100 Hz has 50 - (-50) = 100.
          line.frequency_hz = from.energies(a) - to.energies(b);
          line.intensity = intensity;
          line.width_hz = part_sum > 0 ? width_sum / part_sum : groups_[dominant].width_hz;
          line.group = dominant;
          out.push_back(line);
        }
      }
    }
  }

  std::vector<std::size_t> members_;
  const std::vector<SpinGroup>& groups_;
  int total_spins_ = 0;
  Eigen::MatrixXd j_;  // between members
  std::vector<External> externals_;
};

// Joins lines closer than 0.001 Hz to one line with the summed intensity and the
// intensity-weighted mean width.
std::vector<SpectralLine> MergeLines(std::vector<SpectralLine> lines) {
  std::sort(lines.begin(), lines.end(), [](const SpectralLine& x, const SpectralLine& y) {
    if (x.frequency_hz != y.frequency_hz) return x.frequency_hz < y.frequency_hz;
    return x.group < y.group;
  });
  std::vector<SpectralLine> merged;
  for (const auto& line : lines) {
    // The merged line keeps the frequency of its first line, so a chain cannot drift: of 10.0000,
    // 10.0006 and 10.0012 Hz the third starts a new line.
    if (!merged.empty() && line.frequency_hz - merged.back().frequency_hz < 1e-3) {
      auto& last = merged.back();
      const double total = last.intensity + line.intensity;
      // Both this mean and the group choice need the intensity from before the addition, so it is
      // updated last. The group changes only when one line outweighs everything merged so far.
      last.width_hz = (last.width_hz * last.intensity + line.width_hz * line.intensity) / total;
      if (line.intensity > last.intensity) last.group = line.group;
      last.intensity = total;
    } else {
      merged.push_back(line);
    }
  }
  return merged;
}

std::string TooLargeMessage(const std::vector<std::size_t>& cluster,
                            const std::vector<SpinGroup>& groups, const SpinLimits& limits) {
  int spins = 0;
  for (auto g : cluster) spins += groups[g].spins;
  return "a strongly coupled network of " + std::to_string(cluster.size()) + " signals (" +
         std::to_string(spins) + " protons) needs blocks of " +
         std::to_string(LargestBlock(cluster, groups)) + " states, more than the " +
         std::to_string(limits.max_block_states) +
         " one calculation takes, and none of its couplings is weak enough (shift difference at "
         "least " +
         std::to_string(static_cast<int>(limits.min_weak_ratio)) + " J) to split it there";
}

}  // namespace

std::vector<SpectralLine> SimulateSpinSystem(const std::vector<SpinGroup>& groups,
                                             const std::vector<SpinCoupling>& couplings,
                                             const SpinLimits& limits) {
  std::vector<SpinCoupling> active;
  for (const auto& c : couplings) {
    if (c.a >= groups.size() || c.b >= groups.size() || c.a == c.b) {
      throw std::runtime_error("a coupling joins a group to itself or to no group");
    }
    // A zero coupling would still make its group a neighbour, multiplying the combinations to
    // solve without shifting anything.
    if (c.j_hz != 0.0) active.push_back(c);
  }
  for (const auto& g : groups) {
    if (g.spins < 1) throw std::runtime_error("a spin group has no protons");
  }
  // The whole network first; then split at ever stronger couplings, down to
  // the weakest coupling first order still treats well.
  static constexpr double kRatios[] = {
      std::numeric_limits<double>::infinity(), 200, 100, 50, 20, 10, 6, 4, 3, 2, 1.5, 1};
  // Lives outside the loop because the error after it describes an oversized cluster from the last
  // ratio tried.
  std::vector<std::size_t> too_large;
  for (const double ratio : kRatios) {
    if (ratio < limits.min_weak_ratio) break;
    // An infinite ratio joins every coupled pair whatever its shifts, so the first pass treats
    // each connected network exactly.
    const auto clusters = FormClusters(groups, active, ratio);
    too_large.clear();
    for (const auto& cluster : clusters) {
      // One oversized cluster rejects the whole division, and all clusters are formed again at the
      // next ratio.
      if (LargestBlock(cluster, groups) > limits.max_block_states) too_large = cluster;
    }
    if (!too_large.empty()) continue;
    std::vector<SpectralLine> lines;
    // A coupling cut by the split acts from both sides: each of its two clusters sees the other's
    // group as a neighbour, and each group's lines come from its own cluster only.
    for (const auto& cluster : clusters) ClusterSolver(cluster, groups, active).Solve(lines);
    return MergeLines(std::move(lines));
  }
  throw std::runtime_error(TooLargeMessage(too_large, groups, limits));
}

}  // namespace vantolis::unkmake
