#pragma once
// The possible compounds the help lists for an unknown: a shortlist from the
// reference table of the compounds that the student's results leave (its
// class and state, the elements the sodium fusion shows, the solubility
// class) whose constant lies near the unknown's, listed by m.p. or b.p. as
// the printed tables are, so that the answer's place tells nothing.

#include <string>
#include <vector>

#include "tools/unkmake/compound_source.h"
#include "tools/unkmake/knowledge_base.h"

namespace vantolis::unkmake {

// The reference table: the knowledge base's compounds and every unknown (from
// its own source). Throws CompileError when a reference compound repeats an
// unknown's first name or gives a formula that cannot be read.
std::vector<ReferenceCompound> ReferenceTable(const KnowledgeBase& knowledge,
                                              const std::vector<CompoundSource>& unknowns);

// The solubility class the tests show: "water", "acid" (NaHCO3), "weak acid"
// (NaOH only), "base" (HCl), "neutral" (cold conc. H2SO4) or "inert".
std::string SolubilityClass(const Solubility& solubility);

// A reference compound's class where its entry gives none: the usual one of
// its compound class, for a compound insoluble in water.
std::string DefaultSolubilityClass(int class_number);

struct Shortlist {
  std::vector<std::string> names;  // compiled, in the order listed
  std::size_t answer = 0;          // the unknown's own place
};

// At most 8 compounds, the unknown among them. Throws CompileError where
// fewer than three compounds are left or a name does not fit a help cell.
Shortlist PossibleCompounds(const CompoundSource& compound, const KnowledgeBase& knowledge,
                            const std::vector<ReferenceCompound>& references);

// Fails (CompileError on the first source concerned) where the answer stands
// first in the lists of more than a third of the unknowns.
void CheckAnswerPlaces(const std::vector<std::string>& sources,
                       const std::vector<std::size_t>& answer_places);

}  // namespace vantolis::unkmake
