#pragma once
// The mass and carbon-13 spectra of a compound source as data lines: the bars
// with the molecular ion's isotope peaks, the carbon lines with the solvent's.

#include <string>

#include "tools/unkmake/compound_source.h"
#include "tools/unkmake/knowledge_base.h"

namespace vantolis::unkmake {

// Both throw CompileError naming the source, the field and the reason.
std::string CompileMass(const CompoundSource& compound);
std::string CompileCarbon(const CompoundSource& compound, const KnowledgeBase& knowledge);

}  // namespace vantolis::unkmake
