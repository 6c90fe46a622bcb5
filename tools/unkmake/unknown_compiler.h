#pragma once
// A compound source and the knowledge base compiled into the lines of the
// compound's unknown data file, unkNN.txt.

#include <string>
#include <string_view>
#include <vector>

#include "tools/unkmake/catalogue_source.h"
#include "tools/unkmake/compound_source.h"
#include "tools/unkmake/knowledge_base.h"
#include "tools/unkmake/possible_compounds.h"

namespace vantolis::unkmake {

// The file's lines in code page 437, without line ends. Every check on the
// compound throws CompileError naming the source, the field and the reason.
// `answer_place`, when given, receives the unknown's place in its list of
// possible compounds (0 first).
std::vector<std::string> CompileUnknown(const CompoundSource& compound,
                                        const KnowledgeBase& knowledge, const Catalogue& catalogue,
                                        const std::vector<ReferenceCompound>& references,
                                        std::string_view name_key,
                                        std::size_t* answer_place = nullptr);

}  // namespace vantolis::unkmake
