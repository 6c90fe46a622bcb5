#pragma once
// The spin system of a compound's proton spectrum: one spin group per signal
// that is drawn (signals beyond the offset trace are counted but not drawn),
// with the couplings between drawn signals.

#include <cstddef>
#include <vector>

#include "tools/unkmake/compound_source.h"
#include "tools/unkmake/spin_system.h"

namespace vantolis::unkmake {

struct ProtonSpins {
  std::vector<SpinGroup> groups;
  std::vector<SpinCoupling> couplings;
  std::vector<std::size_t> signal_of_group;  // index into ProtonSource::signals
};

ProtonSpins ProtonSpinsOf(const ProtonSource& proton);

}  // namespace vantolis::unkmake
