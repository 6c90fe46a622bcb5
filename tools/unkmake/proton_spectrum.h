#pragma once
// The proton spectrum of a compound source: the spins from its structure, the
// lines from the spin simulator, the trace and the integral labels.

#include <vector>

#include "tools/unkmake/compound_source.h"
#include "tools/unkmake/knowledge_base.h"
#include "tools/unkmake/spectrum_traces.h"

namespace vantolis::unkmake {

// Throws CompileError naming the source, the field and the reason.
ProtonData CompileProton(const CompoundSource& compound, const KnowledgeBase& knowledge);

// The integral labels a chemist marks: one over each signal's lines, and one
// over neighbouring signals whose multiplets run into each other: their bodies
// (the lines of at least a quarter of the tallest one's height) overlap, and
// the trace between their tallest lines stays above a tenth of the smaller.
// `signal_of_line` gives each line's signal, `protons` each signal's integral.
std::vector<IntegralRange> IntegralLabels(const std::vector<ProtonLine>& lines,
                                          const std::vector<std::size_t>& signal_of_line,
                                          const std::vector<int>& protons);

// Spin-1 splitting by n deuterons: 2n + 1 lines, (1 + x + x^2)^n.
std::vector<double> DeuteriumPattern(int deuterons);

}  // namespace vantolis::unkmake
