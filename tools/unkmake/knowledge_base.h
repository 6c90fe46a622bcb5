#pragma once
// The knowledge base: what each test detects and what it shows, what each
// derivative gives in each class, the defaults of each class, the solvents
// and the reference compounds. Read from every *.toml file of a directory.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vantolis::unkmake {

struct Outcome {
  std::string name;
  std::vector<std::string> all;
  std::vector<std::string> any;
  std::vector<std::string> none;
  std::string text;  // template
  std::string help;  // template
  std::vector<int> precludes;
};

struct TestKnowledge {
  int item = 0;
  std::string source;  // file, for messages
  bool combine = false;
  std::string joiner = " ";
  std::vector<Outcome> outcomes;
};

struct DerivativeProduct {
  int class_number = 0;
  std::string product;
  std::string text;  // template
};

struct DerivativeKnowledge {
  int item = 0;
  std::string source;
  std::vector<DerivativeProduct> products;
};

struct ClassKnowledge {
  int number = 0;
  std::string source;
  std::string class_text;
  std::string description;  // template
  std::vector<int> essential_all;
  std::vector<int> essential_one_of;
};

struct Solvent {
  std::string name;
  double proton_shift = 0;
  double proton_intensity = 0;
  int proton_deuterons = 0;
  double proton_j_hd = 0;
  double carbon_shift = 0;
  int carbon_deuterons = 0;
  double carbon_j_cd = 0;
  double carbon_intensity = 0;
  bool has_proton = false;
  bool has_carbon = false;
};

enum class PhysicalState { kSolid, kLiquid };

struct ReferenceCompound {
  std::string name;  // as shown
  std::string source;
  int class_number = 0;
  PhysicalState state = PhysicalState::kLiquid;
  double constant = 0;  // m.p. for a solid, b.p. for a liquid
  std::map<int, double> derivative_mp;
  std::string formula;     // the elements the sodium fusion shows come from it
  std::string solubility;  // solubility class; empty: the usual one of its class
};

enum class PossibleOrder { kConstant, kNearest };

struct KnowledgeBase {
  std::set<std::string> features;
  std::map<int, TestKnowledge> tests;
  std::map<int, DerivativeKnowledge> derivatives;
  std::map<int, ClassKnowledge> classes;
  std::map<std::string, Solvent> solvents;
  std::vector<ReferenceCompound> references;
  double mp_window = 10;
  double bp_window = 10;
  PossibleOrder order = PossibleOrder::kConstant;
};

// Reads and merges the given files (in the order given).
KnowledgeBase LoadKnowledgeBase(const std::vector<std::string>& files);

// The features with every dotted prefix added ("a.b.c" gives "a.b" and "a").
std::set<std::string> WithPrefixes(const std::set<std::string>& features);

// Whether an outcome's conditions hold for a compound's features (prefixes
// included): all of `all`, one of `any` when it is given, none of `none`.
bool OutcomeHolds(const Outcome& outcome, const std::set<std::string>& features);

// The outcomes of a test that a compound gets: the first that holds, or every
// one that holds when the test combines them.
std::vector<const Outcome*> HoldingOutcomes(const TestKnowledge& test,
                                            const std::set<std::string>& features);

}  // namespace vantolis::unkmake
