#pragma once
// The proton spin system of a compound, built from its structure: each
// signal's hydrogens split into magnetically equivalent spin groups, and the
// couplings between every two groups from the bond path between them, with
// the source's couplings in place of the defaults it overrides.

#include <cstddef>
#include <string>
#include <vector>

#include "tools/unkmake/compound_source.h"
#include "tools/unkmake/spin_system.h"
#include "tools/unkmake/structure.h"

namespace vantolis::unkmake {

struct ProtonSpins {
  std::vector<SpinGroup> groups;  // shifts in Hz at the spectrometer frequency
  std::vector<SpinCoupling> couplings;
  std::vector<std::size_t> signal_of_group;
};

// The default J (Hz) between a hydrogen on atom a and one on atom b (a == b:
// the two hydrogens of one carbon). NaN where the structure does not say
// (across a C=C whose geometry the SMILES leaves open).
double DefaultCoupling(const Structure& structure, int a, int b);

// Checks each signal's atoms and hydrogens against the structure and builds
// the spins of the signals on the scale (off-scale signals are left out).
// Throws CompileError naming the source, the field and the reason.
ProtonSpins BuildProtonSpins(const CompoundSource& compound, double spectrometer_mhz);

}  // namespace vantolis::unkmake
