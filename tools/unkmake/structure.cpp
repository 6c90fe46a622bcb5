/*
 * Turns a SMILES string into plain tables of atoms, bonds, rings, composition and pairwise
 * distances, and answers questions from them. The constructor does all the work in a fixed order:
 * parse, copy rings and atoms, copy bonds, then search the bonds for shortest paths. Later steps
 * read what earlier ones stored, so the order matters. After construction the tables do not
 * change; only substructure matching goes back to the RDKit molecule. Parsing of SMILES and SMARTS
 * takes a process-wide lock, because the reason for a failure is read from RDKit's global log.
 */
#include "tools/unkmake/structure.h"

#include <GraphMol/GraphMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>
#include <GraphMol/Substruct/SubstructMatch.h>
#include <GraphMol/new_canon.h>
#include <RDGeneral/RDLog.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace vantolis::unkmake {

namespace {

// RDKit reports why a SMILES or SMARTS cannot be read on its error log; the
// log is turned to a string for the one call, so the reason reaches the
// message that names the source and field instead of a bare stderr line.
// The log is the process's own, so one reader holds it at a time while
// compounds are compiled on several threads.
class CapturedErrorLog {
 public:
  // hold_ is declared first, so the lock is taken before the log is touched and released only
  // after the destructor has put the old destination back. The mutex is not recursive: a thread
  // must not create a second capture while one is alive.
  CapturedErrorLog() : hold_(Mutex()) {
    RDLog::InitLogs();
    if (rdErrorLog) {
      saved_ = rdErrorLog->dp_dest;
      rdErrorLog->dp_dest = &text_;
    }
  }
  // The log holds a bare pointer to text_, so it must be pointed elsewhere before text_ is
  // destroyed. This also runs when a parse throws.
  ~CapturedErrorLog() {
    if (rdErrorLog) rdErrorLog->dp_dest = saved_;
  }
  CapturedErrorLog(const CapturedErrorLog&) = delete;
  CapturedErrorLog& operator=(const CapturedErrorLog&) = delete;

  // The last message without its time stamp and line end.
  [[nodiscard]] std::string Reason() const {
    // With "[12:00:00] bad ring\n" in the log, the line end goes first, then the bracketed stamp,
    // then the space, leaving "bad ring". An empty log gives an empty string, which callers test
    // for.
    std::string all = text_.str();
    while (!all.empty() && (all.back() == '\n' || all.back() == ' ')) all.pop_back();
    auto line = all.substr(all.rfind('\n') == std::string::npos ? 0 : all.rfind('\n') + 1);
    // Without a closing bracket, find gives npos, and npos + 1 wraps to 0, so nothing is erased.
    if (!line.empty() && line.front() == '[') line.erase(0, line.find(']') + 1);
    while (!line.empty() && line.front() == ' ') line.erase(0, 1);
    return line;
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }

  std::lock_guard<std::mutex> hold_;
  std::ostringstream text_;
  std::ostream* saved_ = nullptr;
};

// A failed read shows up either as an exception or as a null molecule, and both become
// std::invalid_argument. What is returned has at least one atom, no wildcards and no hydrogen
// atoms.
std::shared_ptr<const RDKit::ROMol> ParseSmiles(const std::string& smiles) {
  if (smiles.empty()) throw std::invalid_argument("the structure is empty");
  CapturedErrorLog log;
  std::unique_ptr<RDKit::RWMol> mol;
  try {
    // Hydrogens written as atoms are kept, so that they can be refused: the
    // reader would drop them and number the atoms after them differently.
    RDKit::SmilesParserParams params;
    params.removeHs = false;
    mol.reset(RDKit::SmilesToMol(smiles, params));
  } catch (const std::exception& e) {
    throw std::invalid_argument(std::string("cannot be read: ") + e.what());
  }
  if (!mol) {
    // The null result carries no reason itself, so it is fetched while the capture still holds the
    // text.
    const auto reason = log.Reason();
    throw std::invalid_argument("cannot be read" + (reason.empty() ? "" : ": " + reason));
  }
  if (mol->getNumAtoms() == 0) throw std::invalid_argument("holds no atoms");
  for (const auto* atom : mol->atoms()) {
    if (atom->getAtomicNum() == 0) throw std::invalid_argument("a * atom is not a structure");
    // Isotopes share the atomic number, so [2H] is refused too.
    if (atom->getAtomicNum() == 1) {
      throw std::invalid_argument("write hydrogens implicitly, not as [H] atoms");
    }
  }
  return std::shared_ptr<const RDKit::ROMol>(mol.release());
}

// The aromatic flag is tested before the type, so a flagged bond counts as aromatic even if its
// type is single or double. Types not listed, such as dative bonds, come out as single.
BondKind KindOf(const RDKit::Bond& bond) {
  if (bond.getIsAromatic()) return BondKind::kAromatic;
  switch (bond.getBondType()) {
    case RDKit::Bond::DOUBLE:
      return BondKind::kDouble;
    case RDKit::Bond::TRIPLE:
      return BondKind::kTriple;
    case RDKit::Bond::AROMATIC:
      return BondKind::kAromatic;
    default:
      return BondKind::kSingle;
  }
}

// Cis or trans has meaning only relative to one neighbour at each end; the constructor stores that
// pair beside it.
BondGeometry GeometryOf(const RDKit::Bond& bond) {
  switch (bond.getStereo()) {
    case RDKit::Bond::STEREOZ:
    case RDKit::Bond::STEREOCIS:
      return BondGeometry::kCis;
    case RDKit::Bond::STEREOE:
    case RDKit::Bond::STEREOTRANS:
      return BondGeometry::kTrans;
    default:
      return BondGeometry::kNone;
  }
}

// The hill-order text of a composition: C, H, then the rest alphabetically.
std::string HillText(const std::map<std::string, int>& atoms) {
  std::string text;
  auto add = [&](const std::string& element, int count) {
    text += element;
    if (count > 1) text += std::to_string(count);
  };
  if (atoms.count("C") != 0) add("C", atoms.at("C"));
  if (atoms.count("C") != 0 && atoms.count("H") != 0) add("H", atoms.at("H"));
  for (const auto& [element, count] : atoms) {
    // The map iterates alphabetically, so without carbon the hydrogen takes its ordinary place:
    // one H and one Br give "BrH".
    if (element == "C" || (element == "H" && atoms.count("C") != 0)) continue;
    add(element, count);
  }
  return text;
}

}  // namespace

Structure::Structure(const std::string& smiles) : mol_(ParseSmiles(smiles)) {
  const RDKit::ROMol& mol = *mol_;
  std::vector<unsigned int> ranks;
  // With ties left unbroken, equivalent atoms keep the same rank, which serves as their symmetry
  // class. Breaking ties would put each atom in a class of its own.
  RDKit::Canon::rankMolAtoms(mol, ranks, /*breakTies=*/false);
  const RDKit::RingInfo* rings = mol.getRingInfo();
  for (const auto& ring : rings->atomRings()) rings_.emplace_back(ring.begin(), ring.end());
  std::map<std::string, int> composition;
  for (const auto* a : mol.atoms()) {
    StructureAtom atom;
    atom.element = a->getSymbol();
    // Hydrogen atoms were refused while parsing, so this count covers all hydrogens on the atom.
    atom.hydrogens = static_cast<int>(a->getTotalNumHs());
    atom.symmetry_class = static_cast<int>(ranks[a->getIdx()]);
    atom.aromatic = a->getIsAromatic();
    atom.sp2 = a->getIsAromatic() || a->getHybridization() == RDKit::Atom::SP2;
    for (const auto& ring : rings_) {
      if (std::find(ring.begin(), ring.end(), static_cast<int>(a->getIdx())) == ring.end()) {
        continue;
      }
      const int size = static_cast<int>(ring.size());
      // Zero means no ring seen yet, so the first ring is taken as it is. An atom shared by a six-
      // and a five-membered ring ends with 5.
      if (atom.smallest_ring == 0 || size < atom.smallest_ring) atom.smallest_ring = size;
    }
    composition[atom.element] += 1;
    // The guard keeps a zero entry out of the map: HillText omits the count below 2 but still
    // writes the element, so CCl4 would read "CHCl4".
    if (atom.hydrogens > 0) composition["H"] += atom.hydrogens;
    atoms_.push_back(atom);
  }
  formula_.atoms = composition;
  formula_.text = HillText(composition);
  for (const auto* b : mol.bonds()) {
    StructureBond bond;
    bond.a = static_cast<int>(b->getBeginAtomIdx());
    bond.b = static_cast<int>(b->getEndAtomIdx());
    bond.kind = KindOf(*b);
    bond.geometry = GeometryOf(*b);
    // Geometry is kept only with both reference neighbours, so any value other than kNone
    // guarantees that stereo_a and stereo_b are set.
    if (bond.geometry != BondGeometry::kNone && b->getStereoAtoms().size() == 2) {
      bond.stereo_a = b->getStereoAtoms()[0];
      bond.stereo_b = b->getStereoAtoms()[1];
    } else {
      bond.geometry = BondGeometry::kNone;
    }
    bonds_.push_back(bond);
  }
  // Shortest paths by breadth-first search from every atom: molecules here
  // have a few dozen atoms at most.
  const int n = AtomCount();
  // The -1 serves both as the unvisited mark during the search and as the final answer for atoms
  // in separate fragments. Neighbours reads bonds_, which must be complete by now. For "CCO", the
  // search from atom 0 gives 0, 1, 2.
  distance_.assign(n, std::vector<int>(n, -1));
  for (int from = 0; from < n; ++from) {
    std::deque<int> queue = {from};
    distance_[from][from] = 0;
    while (!queue.empty()) {
      const int at = queue.front();
      queue.pop_front();
      for (int next : Neighbours(at)) {
        if (distance_[from][next] >= 0) continue;
        distance_[from][next] = distance_[from][at] + 1;
        queue.push_back(next);
      }
    }
  }
}

// The order of a and b does not matter. The pointer refers into bonds_, so it must not outlive
// this Structure.
const StructureBond* Structure::BondBetween(int a, int b) const {
  for (const auto& bond : bonds_) {
    if ((bond.a == a && bond.b == b) || (bond.a == b && bond.b == a)) return &bond;
  }
  return nullptr;
}

std::vector<int> Structure::Neighbours(int index) const {
  std::vector<int> out;
  for (const auto& bond : bonds_) {
    if (bond.a == index) out.push_back(bond.b);
    if (bond.b == index) out.push_back(bond.a);
  }
  return out;
}

// The size must equal that of a listed ring. In naphthalene, two atoms of different six-membered
// rings do not share a ring of size 10, since the outer perimeter is not listed.
bool Structure::ShareRing(int a, int b, int size) const {
  return std::any_of(rings_.begin(), rings_.end(), [&](const std::vector<int>& ring) {
    return static_cast<int>(ring.size()) == size &&
           std::find(ring.begin(), ring.end(), a) != ring.end() &&
           std::find(ring.begin(), ring.end(), b) != ring.end();
  });
}

std::vector<std::vector<int>> Structure::Matches(const std::string& smarts) const {
  std::unique_ptr<RDKit::RWMol> query;
  {
    // The inner block ends the capture before matching starts, so the lock covers only the reading
    // of the pattern and other threads can parse while this one matches.
    CapturedErrorLog log;
    try {
      query.reset(RDKit::SmartsToMol(smarts));
    } catch (const std::exception& e) {
      throw std::invalid_argument("SMARTS \"" + smarts + "\" cannot be read: " + e.what());
    }
    if (!query) {
      const auto reason = log.Reason();
      throw std::invalid_argument("SMARTS \"" + smarts + "\" cannot be read" +
                                  (reason.empty() ? "" : ": " + reason));
    }
  }
  std::vector<RDKit::MatchVectType> found;
  // Uniquify keeps one match for each set of atoms: "CC" on ethane gives one result, not one for
  // each direction.
  RDKit::SubstructMatch(*mol_, *query, found, /*uniquify=*/true);
  std::vector<std::vector<int>> out;
  out.reserve(found.size());
  for (const auto& match : found) {
    std::vector<int> atoms;
    atoms.reserve(match.size());
    for (const auto& [query_atom, atom] : match) atoms.push_back(atom);
    out.push_back(atoms);
  }
  return out;
}

std::string AtomTable(const Structure& s) {
  std::string out;
  for (int a = 0; a < s.AtomCount(); ++a) {
    // The class is shown as its first member's number, not as RDKit's rank. In "CC(C)O" the two
    // methyls are atoms 1 and 3, so atom 3 prints class 1.
    int first = a;
    for (int b = 0; b < a; ++b) {
      if (s.atom(b).symmetry_class == s.atom(a).symmetry_class) {
        first = b;
        break;
      }
    }
    const auto& atom = s.atom(a);
    char hydrogens[16] = "";
    if (atom.hydrogens == 1) std::snprintf(hydrogens, sizeof hydrogens, "H");
    if (atom.hydrogens > 1) std::snprintf(hydrogens, sizeof hydrogens, "H%d", atom.hydrogens);
    char line[96];
    std::snprintf(line, sizeof line, "%3d  %-2s %-3s %-9s class %d\n", a + 1, atom.element.c_str(),
                  hydrogens, atom.aromatic ? "aromatic" : "", first + 1);
    out += line;
  }
  return out;
}

}  // namespace vantolis::unkmake
