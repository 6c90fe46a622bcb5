#pragma once
// The proton spectrum of a set of coupled spin groups, worked out quantum-
// mechanically. A group is a set of magnetically equivalent protons (a CH3, a
// CH2, one aromatic proton). Groups joined by couplings that are strong for
// their shift difference form a cluster whose spin Hamiltonian is diagonalised
// exactly; a group outside the cluster that is weakly coupled to it splits the
// cluster's lines to first order (its spin states shift the cluster's nuclei),
// which is exact in the weak-coupling limit and keeps each matrix small.

#include <cstddef>
#include <string>
#include <vector>

namespace vantolis::unkmake {

struct SpinGroup {
  double shift_hz = 0;  // from TMS, positive downfield
  int spins = 1;        // number of equivalent protons
  double width_hz = 1;  // line width (full width at half height)
};

struct SpinCoupling {
  std::size_t a = 0;  // group indices
  std::size_t b = 0;
  double j_hz = 0;
};

struct SpectralLine {
  double frequency_hz = 0;
  double intensity = 0;  // the lines of a group sum to its number of spins
  double width_hz = 1;
  std::size_t group = 0;  // the group that contributes most to the transition
};

struct SpinLimits {
  // Largest cluster diagonalised as a whole (2^n states); larger systems are
  // split where the couplings are weakest.
  int max_cluster_spins = 10;
};

// Lines sorted by frequency; lines closer than a millihertz are merged. Throws
// std::runtime_error when the system cannot be split into clusters of the
// allowed size.
std::vector<SpectralLine> SimulateSpinSystem(const std::vector<SpinGroup>& groups,
                                             const std::vector<SpinCoupling>& couplings,
                                             const SpinLimits& limits = {});

}  // namespace vantolis::unkmake
