#pragma once
// A compound source checked against its structure: the carbon lines against
// the carbon symmetry classes, and the features against the groups of the
// structure (data/structure/patterns.toml). The proton signals are checked
// where the spins are built (proton_spins.h).

#include <string>
#include <vector>

#include "tools/unkmake/compound_source.h"
#include "tools/unkmake/knowledge_base.h"

namespace vantolis::unkmake {

// A feature that needs groups: every SMARTS must match a structure that names it.
struct FeatureNeed {
  std::string feature;
  std::vector<std::string> smarts;
  std::string field;  // where it is written, for messages
};

// A group that must be named: a structure that matches the SMARTS names one
// of the features (or a feature under one of them).
struct NamedGroup {
  std::string about;
  std::string smarts;
  std::vector<std::string> named_by;
};

struct StructurePatterns {
  std::string source;
  std::vector<FeatureNeed> needs;
  std::vector<NamedGroup> groups;
};

// Reads the patterns file; no file gives no patterns. Every feature it names
// must be one of the knowledge base's, and every SMARTS must read. Throws
// CompileError otherwise.
StructurePatterns LoadStructurePatterns(const std::string& path, const KnowledgeBase& knowledge);

// Throws CompileError naming the source, the field and the reason.
void CheckAgainstStructure(const CompoundSource& compound, const StructurePatterns& patterns);

}  // namespace vantolis::unkmake
