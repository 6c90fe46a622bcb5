#include "tools/unkmake/proton_spins.h"

#include "tools/unkmake/spectrum_traces.h"

namespace vantolis::unkmake {

ProtonSpins ProtonSpinsOf(const ProtonSource& proton) {
  ProtonSpins spins;
  std::vector<long> group_of_signal(proton.signals.size(), -1);
  for (std::size_t s = 0; s < proton.signals.size(); ++s) {
    const auto& signal = proton.signals[s];
    if (signal.off_scale) continue;
    group_of_signal[s] = static_cast<long>(spins.groups.size());
    spins.groups.push_back({signal.shift * kProtonMHz, signal.protons, signal.width_hz});
    spins.signal_of_group.push_back(s);
  }
  for (const auto& coupling : proton.couplings) {
    if (group_of_signal[coupling.a] < 0 || group_of_signal[coupling.b] < 0) continue;
    spins.couplings.push_back({static_cast<std::size_t>(group_of_signal[coupling.a]),
                               static_cast<std::size_t>(group_of_signal[coupling.b]),
                               coupling.j_hz});
  }
  return spins;
}

}  // namespace vantolis::unkmake
