#pragma once
// A compound's structure read from its SMILES, reduced to what the compiler
// asks of it: the heavy atoms in the order written, their hydrogens and
// symmetry classes, the bonds between them, and substructure matches. The
// cheminformatics library stays behind this interface.

#include <memory>
#include <string>
#include <vector>

#include "tools/unkmake/formula.h"

namespace RDKit {
class ROMol;
}

namespace vantolis::unkmake {

struct StructureAtom {
  std::string element;     // "C", "O", "Br"
  int hydrogens = 0;       // implicit and explicit
  int symmetry_class = 0;  // atoms the graph makes equivalent share it
  bool aromatic = false;
  bool sp2 = false;       // takes part in a double or aromatic bond
  int smallest_ring = 0;  // size of the smallest ring holding it, 0 when in none
};

enum class BondKind { kSingle, kDouble, kTriple, kAromatic };

// The geometry of a double bond as the SMILES writes it ("/" and "\").
enum class BondGeometry { kNone, kCis, kTrans };

struct StructureBond {
  int a = 0;  // atom indices, 0-based
  int b = 0;
  BondKind kind = BondKind::kSingle;
  BondGeometry geometry = BondGeometry::kNone;
  int stereo_a = -1;  // for a double bond with geometry: the reference neighbours of a and b
  int stereo_b = -1;
};

class Structure {
 public:
  // Throws std::invalid_argument saying why the SMILES cannot be read.
  explicit Structure(const std::string& smiles);

  [[nodiscard]] int AtomCount() const { return static_cast<int>(atoms_.size()); }
  [[nodiscard]] const StructureAtom& atom(int index) const { return atoms_[index]; }
  [[nodiscard]] const std::vector<StructureBond>& bonds() const { return bonds_; }
  // The bond between two atoms, or nullptr.
  [[nodiscard]] const StructureBond* BondBetween(int a, int b) const;
  [[nodiscard]] std::vector<int> Neighbours(int index) const;
  // Number of bonds on the shortest path; -1 when not connected.
  [[nodiscard]] int Distance(int a, int b) const { return distance_[a][b]; }
  // Whether both atoms lie in one ring of the given size.
  [[nodiscard]] bool ShareRing(int a, int b, int size) const;
  [[nodiscard]] const Formula& formula() const { return formula_; }
  // Every match of a SMARTS pattern, as atom indices in the pattern's order
  // (unique sets of atoms). Throws std::invalid_argument on a bad pattern.
  [[nodiscard]] std::vector<std::vector<int>> Matches(const std::string& smarts) const;

 private:
  std::shared_ptr<const RDKit::ROMol> mol_;
  std::vector<StructureAtom> atoms_;
  std::vector<StructureBond> bonds_;
  std::vector<std::vector<int>> distance_;
  std::vector<std::vector<int>> rings_;
  Formula formula_;
};

// The atoms numbered as sources name them, one a line: number, element,
// hydrogens, aromatic or not, and the symmetry class as the number of the
// first atom of the class ("1  C  H3     class 1").
std::string AtomTable(const Structure& structure);

}  // namespace vantolis::unkmake
