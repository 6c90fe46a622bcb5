#pragma once
// A compound source and the knowledge base compiled into the lines of the
// compound's unknown data file, unkNN.txt.

#include <string>
#include <string_view>
#include <vector>

#include "tools/unkmake/catalogue_source.h"
#include "tools/unkmake/compound_source.h"
#include "tools/unkmake/knowledge_base.h"

namespace vantolis::unkmake {

// The reference table for the possible compounds: the knowledge base's
// compounds and every unknown (from its own source). Throws CompileError when
// a reference compound repeats an unknown's first name.
std::vector<ReferenceCompound> ReferenceTable(const KnowledgeBase& knowledge,
                                              const std::vector<CompoundSource>& unknowns);

// The file's lines in code page 437, without line ends. Every check on the
// compound throws CompileError naming the source, the field and the reason.
std::vector<std::string> CompileUnknown(const CompoundSource& compound,
                                        const KnowledgeBase& knowledge, const Catalogue& catalogue,
                                        const std::vector<ReferenceCompound>& references,
                                        std::string_view name_key);

}  // namespace vantolis::unkmake
