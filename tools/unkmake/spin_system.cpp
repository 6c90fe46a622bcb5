#include "tools/unkmake/spin_system.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace vantolis::unkmake {

namespace {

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
  UnionFind sets(groups.size());
  for (const auto& c : couplings) {
    const double difference = std::abs(groups[c.a].shift_hz - groups[c.b].shift_hz);
    if (difference < ratio * std::abs(c.j_hz)) sets.Join(c.a, c.b);
  }
  std::vector<std::vector<std::size_t>> clusters;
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

int SpinsOf(const std::vector<std::size_t>& cluster, const std::vector<SpinGroup>& groups) {
  int spins = 0;
  for (auto g : cluster) spins += groups[g].spins;
  return spins;
}

double Binomial(int n, int k) {
  double value = 1;
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

// One block of the Hamiltonian: the basis states with `down` spins lowered.
struct Block {
  std::vector<unsigned> states;  // bit i set: spin i has m = -1/2
  Eigen::VectorXd energies;
  Eigen::MatrixXd vectors;  // columns are eigenvectors
};

class ClusterSolver {
 public:
  ClusterSolver(const std::vector<std::size_t>& members, const std::vector<SpinGroup>& groups,
                const std::vector<SpinCoupling>& couplings)
      : members_(members), groups_(groups) {
    std::vector<long> member_index(groups.size(), -1);
    for (std::size_t m = 0; m < members.size(); ++m) {
      member_index[members[m]] = static_cast<long>(m);
      for (int s = 0; s < groups[members[m]].spins; ++s) spin_member_.push_back(m);
    }
    n_ = static_cast<int>(spin_member_.size());
    j_ = Eigen::MatrixXd::Zero(n_, n_);
    for (const auto& c : couplings) {
      const long ia = member_index[c.a];
      const long ib = member_index[c.b];
      if (ia >= 0 && ib >= 0) {
        for (int s = 0; s < n_; ++s) {
          for (int t = 0; t < n_; ++t) {
            const auto ms = static_cast<long>(spin_member_[static_cast<std::size_t>(s)]);
            const auto mt = static_cast<long>(spin_member_[static_cast<std::size_t>(t)]);
            if ((ms == ia && mt == ib) || (ms == ib && mt == ia)) j_(s, t) = c.j_hz;
          }
        }
      } else if (ia >= 0 || ib >= 0) {
        const auto inside = static_cast<std::size_t>(ia >= 0 ? ia : ib);
        const auto outside = ia >= 0 ? c.b : c.a;
        AddExternal(outside, inside, c.j_hz);
      }
    }
    const auto size = static_cast<std::size_t>(n_) + 1;
    blocks_.resize(size);
    for (unsigned state = 0; state < (1U << static_cast<unsigned>(n_)); ++state) {
      blocks_[static_cast<std::size_t>(__builtin_popcount(state))].states.push_back(state);
    }
    BuildLoweringOperators();
  }

  void Solve(std::vector<SpectralLine>& out) {
    std::vector<int> down(externals_.size(), 0);
    long combinations = 1;
    for (const auto& e : externals_) combinations *= groups_[e.group].spins + 1;
    if (combinations > 200000) throw std::runtime_error("too many weakly coupled neighbours");
    for (long c = 0; c < combinations; ++c) {
      long rest = c;
      double weight = 1;
      std::vector<double> shifts(members_.size());
      for (std::size_t m = 0; m < members_.size(); ++m) shifts[m] = groups_[members_[m]].shift_hz;
      for (std::size_t e = 0; e < externals_.size(); ++e) {
        const int spins = groups_[externals_[e].group].spins;
        const int k = static_cast<int>(rest % (spins + 1));
        rest /= spins + 1;
        weight *= Binomial(spins, k) / std::pow(2.0, spins);
        const double total_m = spins / 2.0 - k;
        for (std::size_t m = 0; m < members_.size(); ++m) {
          shifts[m] += externals_[e].j_to_member[m] * total_m;
        }
      }
      SolveWithShifts(shifts, weight, out);
    }
  }

 private:
  struct External {
    std::size_t group;
    std::vector<double> j_to_member;
  };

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

  // lowering_[k][m]: the lowering operator of member m from block k to k + 1.
  void BuildLoweringOperators() {
    lowering_.resize(blocks_.size());
    for (std::size_t k = 0; k + 1 < blocks_.size(); ++k) {
      const auto& from = blocks_[k].states;
      const auto& to = blocks_[k + 1].states;
      for (std::size_t m = 0; m < members_.size(); ++m) {
        Eigen::MatrixXd op = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(to.size()),
                                                   static_cast<Eigen::Index>(from.size()));
        for (std::size_t col = 0; col < from.size(); ++col) {
          for (int s = 0; s < n_; ++s) {
            if (spin_member_[static_cast<std::size_t>(s)] != m) continue;
            const unsigned bit = 1U << static_cast<unsigned>(s);
            if ((from[col] & bit) != 0) continue;
            const auto row = std::lower_bound(to.begin(), to.end(), from[col] | bit) - to.begin();
            op(row, static_cast<Eigen::Index>(col)) += 1.0;
          }
        }
        lowering_[k].push_back(std::move(op));
      }
    }
  }

  void SolveWithShifts(const std::vector<double>& shifts, double weight,
                       std::vector<SpectralLine>& out) {
    for (auto& block : blocks_) {
      const auto d = static_cast<Eigen::Index>(block.states.size());
      Eigen::MatrixXd h = Eigen::MatrixXd::Zero(d, d);
      for (Eigen::Index r = 0; r < d; ++r) {
        const unsigned state = block.states[static_cast<std::size_t>(r)];
        double diagonal = 0;
        for (int s = 0; s < n_; ++s) {
          const double ms = (state >> static_cast<unsigned>(s) & 1U) != 0 ? -0.5 : 0.5;
          diagonal += shifts[spin_member_[static_cast<std::size_t>(s)]] * ms;
          for (int t = s + 1; t < n_; ++t) {
            if (j_(s, t) == 0.0) continue;
            const double mt = (state >> static_cast<unsigned>(t) & 1U) != 0 ? -0.5 : 0.5;
            diagonal += j_(s, t) * ms * mt;
            const unsigned pair =
                (1U << static_cast<unsigned>(s)) | (1U << static_cast<unsigned>(t));
            const unsigned bits = state & pair;
            if (bits != 0 && bits != pair) {
              const auto c =
                  std::lower_bound(block.states.begin(), block.states.end(), state ^ pair) -
                  block.states.begin();
              h(r, c) += j_(s, t) / 2.0;
            }
          }
        }
        h(r, r) = diagonal;
      }
      Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(h);
      block.energies = solver.eigenvalues();
      block.vectors = solver.eigenvectors();
    }
    const double norm = weight / std::pow(2.0, n_ - 1);
    for (std::size_t k = 0; k + 1 < blocks_.size(); ++k) {
      const auto& from = blocks_[k];
      const auto& to = blocks_[k + 1];
      std::vector<Eigen::MatrixXd> parts;
      Eigen::MatrixXd total = Eigen::MatrixXd::Zero(to.vectors.cols(), from.vectors.cols());
      for (std::size_t m = 0; m < members_.size(); ++m) {
        parts.push_back(to.vectors.transpose() * lowering_[k][m] * from.vectors);
        total += parts.back();
      }
      for (Eigen::Index b = 0; b < total.rows(); ++b) {
        for (Eigen::Index a = 0; a < total.cols(); ++a) {
          const double intensity = total(b, a) * total(b, a) * norm;
          if (intensity < 1e-12) continue;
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
  std::vector<std::size_t> spin_member_;
  int n_ = 0;
  Eigen::MatrixXd j_;
  std::vector<External> externals_;
  std::vector<Block> blocks_;
  std::vector<std::vector<Eigen::MatrixXd>> lowering_;
};

std::vector<SpectralLine> MergeLines(std::vector<SpectralLine> lines) {
  std::sort(lines.begin(), lines.end(), [](const SpectralLine& x, const SpectralLine& y) {
    if (x.frequency_hz != y.frequency_hz) return x.frequency_hz < y.frequency_hz;
    return x.group < y.group;
  });
  std::vector<SpectralLine> merged;
  for (const auto& line : lines) {
    if (!merged.empty() && line.frequency_hz - merged.back().frequency_hz < 1e-3) {
      auto& last = merged.back();
      const double total = last.intensity + line.intensity;
      last.width_hz = (last.width_hz * last.intensity + line.width_hz * line.intensity) / total;
      if (line.intensity > last.intensity) last.group = line.group;
      last.intensity = total;
    } else {
      merged.push_back(line);
    }
  }
  return merged;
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
    if (c.j_hz != 0.0) active.push_back(c);
  }
  for (const auto& g : groups) {
    if (g.spins < 1) throw std::runtime_error("a spin group has no protons");
  }
  static constexpr double kRatios[] = {std::numeric_limits<double>::infinity(),
                                       200,
                                       100,
                                       50,
                                       20,
                                       10,
                                       6,
                                       4,
                                       3,
                                       2,
                                       1.5,
                                       1,
                                       0};  // at last every group alone, to first order
  for (const double ratio : kRatios) {
    const auto clusters = FormClusters(groups, active, ratio);
    bool fits = true;
    for (const auto& cluster : clusters) {
      if (SpinsOf(cluster, groups) > limits.max_cluster_spins) fits = false;
    }
    if (!fits) continue;
    std::vector<SpectralLine> lines;
    for (const auto& cluster : clusters) ClusterSolver(cluster, groups, active).Solve(lines);
    return MergeLines(std::move(lines));
  }
  throw std::runtime_error("a signal has more protons than one calculation takes (" +
                           std::to_string(limits.max_cluster_spins) + ")");
}

}  // namespace vantolis::unkmake
