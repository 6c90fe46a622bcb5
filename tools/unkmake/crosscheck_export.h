#pragma once
// What the compiler computes from each compound's own input, written as JSON
// for the cross-check against published packages (tests/crosscheck): the
// formula with the molecular ion's isotope pattern, and the proton spin
// system with the lines the compiler's simulation gives for it.

#include <string>
#include <vector>

#include "tools/unkmake/compound_source.h"

namespace vantolis::unkmake {

std::string CrosscheckJson(const std::vector<CompoundSource>& compounds);

}  // namespace vantolis::unkmake
