#pragma once
// The proton spectrum of a set of coupled spin groups, worked out quantum-
// mechanically. A group is a set of magnetically equivalent protons (a CH3, a
// CH2, one aromatic proton): its spins act together as composite spins of total
// spin n/2, n/2 - 1, ..., each with its multiplicity, so a network is
// diagonalised exactly in a basis far smaller than 2^n. A network whose
// largest block is still too large is split where couplings are weak for their
// shift difference; a group outside a part that is weakly coupled to it splits
// the part's lines to first order (its spin states shift the part's nuclei),
// which is exact in the weak-coupling limit.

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
  // The largest block of equal total magnetic quantum number one
  // diagonalisation takes (the time grows as its cube).
  int max_block_states = 600;
  // A coupling is weak, and may be treated to first order, only when the
  // shift difference is at least this many times J.
  double min_weak_ratio = 10;
};

// Transitions weaker than this (in protons) are left out: far below a pixel.
inline constexpr double kNegligibleIntensity = 1e-8;

// Lines sorted by frequency; lines closer than a millihertz are merged. Throws
// std::runtime_error, saying how large, when a strongly coupled network is too
// large to diagonalise and cannot be split at a weak coupling.
std::vector<SpectralLine> SimulateSpinSystem(const std::vector<SpinGroup>& groups,
                                             const std::vector<SpinCoupling>& couplings,
                                             const SpinLimits& limits = {});

}  // namespace vantolis::unkmake
