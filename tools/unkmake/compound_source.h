#pragma once
// One compound as a chemist describes it (data/compounds/unkNN.toml): what is
// known of it and nothing that the compiler works out.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/unknown_numbers.h"
#include "tools/unkmake/formula.h"
#include "tools/unkmake/knowledge_base.h"
#include "tools/unkmake/structure.h"

namespace vantolis::unkmake {

// A melting or boiling point: one value or a range, kept as written too.
struct Constant {
  double low = 0;
  double high = 0;
  std::string text;
  [[nodiscard]] double Middle() const { return (low + high) / 2; }
};

struct ProtonSignal {
  std::string id;
  std::vector<int> atoms;  // 1-based heavy atoms of the SMILES whose hydrogens it holds
  double shift = 0;        // ppm
  int protons = 0;
  std::string multiplicity;
  double width_hz = 1.0;
  bool off_scale = false;
};

// A coupling the source gives in place of the structure's default.
struct ProtonCouplingSource {
  std::size_t a = 0;  // signal indices
  std::size_t b = 0;
  double j_hz = 0;
  std::string field;  // where it was written, for messages
};

struct ProtonSource {
  std::optional<std::string> solvent;
  std::optional<std::string> caption;
  std::optional<std::string> help;
  std::vector<ProtonSignal> signals;
  std::vector<ProtonCouplingSource> couplings;
};

struct InfraredSource {
  std::optional<std::string> medium;
  std::optional<std::string> caption;
  std::optional<std::string> help;
  struct Band {
    double wavenumber;
    double absorbance;
    double width;
  };
  std::vector<Band> bands;
};

struct MassSource {
  int molecular_ion = 0;
  std::optional<std::string> caption;
  std::optional<std::string> help;
  struct Peak {
    int mz;
    double intensity;
    std::optional<Formula> formula;
  };
  std::vector<Peak> peaks;
};

struct CarbonSource {
  std::optional<std::string> solvent;
  std::optional<std::string> caption;
  std::optional<std::string> help;
  struct Signal {
    double shift;
    char multiplicity;
    int carbons;
    std::vector<int> atoms;  // 1-based heavy atoms of the SMILES
    bool overlap;            // holds more than one symmetry class by accident
  };
  std::vector<Signal> signals;
};

struct DerivativeSource {
  int item = 0;
  Constant mp;
  std::optional<std::string> product;
  std::optional<std::string> text;
};

struct Solubility {
  std::string water;
  std::string ether;
  bool naoh = false;
  bool nahco3 = false;
  bool hcl = false;
  bool h2so4 = false;
  std::string litmus;
};

struct CompoundSource {
  std::string source;  // file name, for messages
  int number = 0;      // from the file name
  std::vector<std::string> names;
  std::string smiles;  // the structure as written
  std::shared_ptr<const Structure> structure;
  Formula formula;
  int class_number = 0;
  std::optional<std::string> class_text;
  std::optional<std::string> description;
  std::set<std::string> features;  // as written
  PhysicalState state = PhysicalState::kLiquid;
  std::string state_text;
  std::string colour;
  std::string odour;
  std::optional<Constant> mp;
  std::optional<Constant> bp;
  std::map<std::string, int> equivalents;
  std::optional<std::vector<int>> essential_all;
  std::optional<std::vector<int>> essential_one_of;
  std::map<int, std::string> outcomes;
  Solubility solubility;
  std::vector<DerivativeSource> derivatives;
  std::optional<ProtonSource> proton;
  std::optional<InfraredSource> infrared;
  std::optional<MassSource> mass;
  std::optional<CarbonSource> carbon;

  [[nodiscard]] int Group() const { return UnknownGroup(number); }
};

// Reads data/compounds/unkNN.toml; the number comes from the file name.
CompoundSource LoadCompoundSource(const std::string& path, const KnowledgeBase& knowledge);

}  // namespace vantolis::unkmake
