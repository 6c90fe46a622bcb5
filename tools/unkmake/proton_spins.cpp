/*
 * Derives the spin groups and coupling constants for the simulator from a compound's structure and
 * its listed signals. BuildProtonSpins first has SignalSites check the signals against the
 * structure and break them into sites. SiteCouplings then fills a matrix of J values, with
 * defaults from the bond paths overridden by the source's own, and SpinClasses joins the sites of
 * a signal that behave alike. A site's position in the list is also its row in the matrix, so the
 * list must keep its order through all the steps.
 */
#include "tools/unkmake/proton_spins.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <set>

#include "tools/unkmake/compile_error.h"

namespace vantolis::unkmake {

namespace {

// Marks a coupling that the structure leaves open. NaN can be told from every real J, 0 included;
// SiteCouplings must see it replaced by a source coupling or report it before SpinClasses compares
// values.
constexpr double kUnknownJ = std::numeric_limits<double>::quiet_NaN();
constexpr double kSameJ = 0.05;  // Hz: couplings this close count as equal

bool IsAldehydeCarbon(const Structure& s, int atom) {
  if (s.atom(atom).element != "C" || s.atom(atom).hydrogens == 0) return false;
  for (int n : s.Neighbours(atom)) {
    const auto* bond = s.BondBetween(atom, n);
    if (s.atom(n).element == "O" && bond->kind == BondKind::kDouble) return true;
  }
  return false;
}

// The element of an aromatic heteroatom next to `atom` in its five-membered
// ring, or "" when there is none.
std::string RingHeteroNeighbour(const Structure& s, int atom) {
  for (int n : s.Neighbours(atom)) {
    if (s.atom(n).aromatic && s.atom(n).element != "C" && s.ShareRing(atom, n, 5)) {
      return s.atom(n).element;
    }
  }
  return "";
}

bool NextToAromaticNitrogen(const Structure& s, int atom) {
  const auto n = s.Neighbours(atom);
  return std::any_of(n.begin(), n.end(),
                     [&](int k) { return s.atom(k).aromatic && s.atom(k).element == "N"; });
}

// The atoms must be bonded, since the bond is dereferenced unchecked; DefaultCoupling calls this
// only at distance 1.
double VicinalCoupling(const Structure& s, int a, int b) {
  const StructureBond& bond = *s.BondBetween(a, b);
  switch (bond.kind) {
    case BondKind::kAromatic:
      if (s.ShareRing(a, b, 5)) {
        // The two results are joined, so a single letter means that just one of the carbons has a
        // heteroatom beside it. C2 and C3 of furan give "O" and 1.8 Hz; C3 and C4 give "" and C4
        // and C5 of thiazole give "NS", and both end at 3.5 Hz.
        const auto hetero = RingHeteroNeighbour(s, a) + RingHeteroNeighbour(s, b);
        if (hetero == "O") return 1.8;
        if (hetero == "S") return 5.0;
        if (hetero == "N") return 2.6;
        return 3.5;
      }
      // In pyridine H2 and H3 get 4.9 Hz because C2 touches the nitrogen; H3 and H4 get 7.8 Hz.
      return NextToAromaticNitrogen(s, a) || NextToAromaticNitrogen(s, b) ? 4.9 : 7.8;
    case BondKind::kDouble:
      // Each carbon carries a hydrogen, so each has at most one other
      // neighbour: the hydrogens stand as the neighbours the SMILES places.
      if (bond.geometry == BondGeometry::kCis) return 10.5;
      if (bond.geometry == BondGeometry::kTrans) return 16.5;
      return kUnknownJ;
    case BondKind::kTriple:
      return 0;
    case BondKind::kSingle:
      break;
  }
  return IsAldehydeCarbon(s, a) || IsAldehydeCarbon(s, b) ? 2.5 : 7.0;
}

double FourBondCoupling(const Structure& s, int a, int b) {
  int middle = -1;
  for (int n : s.Neighbours(a)) {
    if (s.Distance(n, b) == 1) middle = n;
  }
  if (middle < 0) return 0;
  const bool aromatic = s.atom(a).aromatic && s.atom(b).aromatic;
  if (aromatic && s.ShareRing(a, b, 6)) return 1.5;  // meta
  if (aromatic && s.ShareRing(a, b, 5)) {
    // The atom between the two carbons decides: H2 and H5 of furan meet across O and get 1.5 Hz,
    // H2 and H4 meet across a carbon and get 1.0 Hz.
    const auto& across = s.atom(middle).element;
    if (across == "O") return 1.5;
    if (across == "S") return 2.8;
    if (across == "N") return 2.0;
    return 1.0;
  }
  const auto first = s.BondBetween(a, middle)->kind;
  const auto second = s.BondBetween(middle, b)->kind;
  // Exactly one of the two bonds must be double, as in H-C=C-C-H. Two double bonds in a row, or an
  // aromatic bond beside a single one, give 0.
  const bool allylic = (first == BondKind::kDouble && second == BondKind::kSingle) ||
                       (first == BondKind::kSingle && second == BondKind::kDouble);
  return allylic ? 1.5 : 0;
}

// ---- which atoms' hydrogens a signal may hold ----

// The substituents of `atom` other than `except`, as symmetry classes (-1 a hydrogen).
std::multiset<int> Substituents(const Structure& s, int atom, int except) {
  std::multiset<int> out;
  for (int n : s.Neighbours(atom)) {
    if (n != except) out.insert(s.atom(n).symmetry_class);
  }
  for (int h = 0; h < s.atom(atom).hydrogens; ++h) out.insert(-1);
  return out;
}

bool HasStereocentre(const Structure& s) {
  for (int a = 0; a < s.AtomCount(); ++a) {
    if (s.atom(a).element != "C" || s.atom(a).sp2) continue;
    const auto subs = Substituents(s, a, -1);
    // Four different classes are needed, hydrogen counting as one of them, so a CH2 or a carbon
    // with two equivalent branches does not qualify.
    std::set<int> distinct(subs.begin(), subs.end());
    if (subs.size() == 4 && distinct.size() == 4) return true;
  }
  return false;
}

// The two hydrogens of a CH2 differ where one stands cis and one trans to
// different substituents across a C=C, or beside a stereocentre.
bool HydrogensMayDiffer(const Structure& s, int atom) {
  if (s.atom(atom).element != "C" || s.atom(atom).hydrogens != 2) return false;
  for (int n : s.Neighbours(atom)) {
    if (s.BondBetween(atom, n)->kind != BondKind::kDouble) continue;
    const auto far = Substituents(s, n, atom);
    // The multiset is sorted, so its ends differ exactly when the two substituents do. The far
    // carbon of CH2=CHR holds a hydrogen and R, which allows a split; that of CH2=C(CH3)2 holds
    // the same class twice, which does not.
    return far.size() == 2 && *far.begin() != *far.rbegin();
  }
  // The search covers the whole structure, not just the neighbouring atoms: one stereocentre
  // anywhere lets any CH2 that is not sp2 be split.
  return !s.atom(atom).sp2 && HasStereocentre(s);
}

// The hydrogens of one atom within one signal. A CH3 is one site of 3; a CH2 split between two
// signals becomes two sites of 1 on the same atom.
struct Site {
  std::size_t signal = 0;
  int atom = 0;  // 0-based
  int hydrogens = 0;
};

std::string SignalField(std::size_t s) {
  return "proton.signal[" + std::to_string(s + 1) + "]";
}

std::string AtomName(const Structure& s, int atom) {
  return "atom " + std::to_string(atom + 1) + " (" + s.atom(atom).element + ")";
}

// Every signal's atoms checked against the structure and turned into sites.
std::vector<Site> SignalSites(const CompoundSource& c, const Structure& s) {
  const auto& signals = c.proton->signals;
  auto fail = [&](std::size_t k, const std::string& key, const std::string& reason) {
    throw CompileError(c.source, SignalField(k) + "." + key, reason);
  };
  std::map<int, std::vector<std::size_t>> signals_of_atom;
  for (std::size_t k = 0; k < signals.size(); ++k) {
    if (signals[k].atoms.empty()) fail(k, "atoms", "name the atoms whose hydrogens it holds");
    for (int number : signals[k].atoms) {
      const int atom = number - 1;
      if (atom >= s.AtomCount()) {
        fail(k, "atoms",
             "atom " + std::to_string(number) + ": the structure has only " +
                 std::to_string(s.AtomCount()) + " atoms");
      }
      if (s.atom(atom).hydrogens == 0) fail(k, "atoms", AtomName(s, atom) + " has no hydrogen");
      signals_of_atom[atom].push_back(k);
    }
  }
  for (const auto& [atom, in] : signals_of_atom) {
    if (in.size() > 1 && (in.size() > 2 || !HydrogensMayDiffer(s, atom))) {
      fail(in.back(), "atoms",
           AtomName(s, atom) + " is named by signals " + std::to_string(in.front() + 1) + " and " +
               std::to_string(in.back() + 1) +
               "; only the two hydrogens of a =CH2 on an unsymmetrical C=C or of a CH2 beside a "
               "stereocentre may be split between two signals");
    }
  }
  for (int atom = 0; atom < s.AtomCount(); ++atom) {
    if (s.atom(atom).hydrogens > 0 && signals_of_atom.count(atom) == 0) {
      throw CompileError(c.source, "proton.signal",
                         "the hydrogens of " + AtomName(s, atom) + " are in no signal");
    }
  }
  std::vector<Site> sites;
  for (std::size_t k = 0; k < signals.size(); ++k) {
    int hydrogens = 0;
    for (int number : signals[k].atoms) {
      const int atom = number - 1;
      const bool split = signals_of_atom.at(atom).size() > 1;
      sites.push_back({k, atom, split ? 1 : s.atom(atom).hydrogens});
      hydrogens += sites.back().hydrogens;
      for (int other = 0; other < s.AtomCount(); ++other) {
        if (other == atom || s.atom(other).symmetry_class != s.atom(atom).symmetry_class) continue;
        // The lists of signals must be equal, so when a split CH2 has an equivalent partner, that
        // one must be split between the same two signals. The lookup relies on the loop above,
        // which made sure that every atom with hydrogens has an entry.
        if (signals_of_atom.at(other) != signals_of_atom.at(atom)) {
          fail(k, "atoms",
               "holds " + AtomName(s, atom) + " but not atom " + std::to_string(other + 1) +
                   ", which the structure makes equivalent: a signal holds whole symmetry "
                   "classes");
        }
      }
    }
    if (hydrogens != signals[k].protons) {
      fail(k, "protons",
           "is " + std::to_string(signals[k].protons) + " but its atoms carry " +
               std::to_string(hydrogens) + " hydrogen" + (hydrogens == 1 ? "" : "s"));
    }
  }
  return sites;
}

using Matrix = std::vector<std::vector<double>>;

int PathLength(const Structure& s, const Site& x, const Site& y) {
  return x.atom == y.atom ? 0 : s.Distance(x.atom, y.atom);
}

// Defaults from the bond paths, then the source's couplings for the closest
// pairs of the two signals they join.
Matrix SiteCouplings(const CompoundSource& c, const Structure& s, const std::vector<Site>& sites) {
  const std::size_t n = sites.size();
  Matrix j(n, std::vector<double>(n, 0));
  for (std::size_t x = 0; x < n; ++x) {
    for (std::size_t y = x + 1; y < n; ++y) {
      j[x][y] = j[y][x] = DefaultCoupling(s, sites[x].atom, sites[y].atom);
    }
  }
  for (const auto& given : c.proton->couplings) {
    // Only the closest pairs take the given value; the others keep their defaults. In a
    // para-substituted ring with atoms 2 and 6 in one signal and 3 and 5 in the other, a given 8.5
    // Hz goes to 2-3 and 6-5 (distance 1), while 2-5 and 6-3 (distance 3) stay at 0.7 Hz.
    int closest = std::numeric_limits<int>::max();
    for (const auto& x : sites) {
      for (const auto& y : sites) {
        if (x.signal == given.a && y.signal == given.b) {
          closest = std::min(closest, PathLength(s, x, y));
        }
      }
    }
    for (std::size_t x = 0; x < n; ++x) {
      for (std::size_t y = 0; y < n; ++y) {
        if (sites[x].signal == given.a && sites[y].signal == given.b &&
            PathLength(s, sites[x], sites[y]) == closest) {
          j[x][y] = j[y][x] = given.j_hz;
        }
      }
    }
  }
  // Comes after the source's couplings, so that a J given there settles a double bond of unstated
  // geometry.
  for (std::size_t x = 0; x < n; ++x) {
    for (std::size_t y = 0; y < n; ++y) {
      if (!std::isnan(j[x][y])) continue;
      const auto& other = c.proton->signals[sites[y].signal];
      throw CompileError(
          c.source, SignalField(sites[x].signal) + ".coupled",
          "the coupling to signal " + std::to_string(sites[y].signal + 1) +
              (other.id.empty() ? "" : " (\"" + other.id + "\")") +
              " crosses a C=C whose geometry the SMILES does not give: write it with / and \\ "
              "or give the coupling (cis about 10.5 Hz, trans about 16.5 Hz)");
    }
  }
  return j;
}

// Sites of one signal are one spin group when they couple alike to every
// other site.
std::vector<std::vector<std::size_t>> SpinClasses(const std::vector<Site>& sites, const Matrix& j) {
  const std::size_t n = sites.size();
  std::vector<std::size_t> root(n);
  std::iota(root.begin(), root.end(), 0);
  // Follows the links to the site that stands for the whole set. Joining is transitive: x with y
  // and y with z puts all three in one group.
  auto find = [&](std::size_t x) {
    while (root[x] != x) x = root[x];
    return x;
  };
  for (std::size_t x = 0; x < n; ++x) {
    for (std::size_t y = x + 1; y < n; ++y) {
      if (sites[x].signal != sites[y].signal) continue;
      bool alike = true;
      for (std::size_t k = 0; k < n && alike; ++k) {
        // The coupling between x and y themselves is left out, as it does not tell them apart. The
        // two CH3 of an isopropyl group both see the CH at 7.0 Hz and become one group of 6 spins,
        // which makes the CH a "sept". Atoms 2 and 6 of the para ring see atom 3 at 8.5 and 0.7 Hz
        // and stay separate.
        if (k != x && k != y) alike = std::abs(j[x][k] - j[y][k]) < kSameJ;
      }
      if (alike) root[find(y)] = find(x);
    }
  }
  std::map<std::size_t, std::vector<std::size_t>> classes;
  for (std::size_t x = 0; x < n; ++x) classes[find(x)].push_back(x);
  std::vector<std::vector<std::size_t>> out;
  out.reserve(classes.size());
  for (auto& [first, members] : classes) out.push_back(members);
  return out;
}

}  // namespace

double DefaultCoupling(const Structure& s, int a, int b) {
  // The same atom comes twice when a CH2 is split between two signals: 1.5 Hz for a =CH2, 12.0 Hz
  // for a saturated one.
  if (a == b) return s.atom(a).sp2 ? 1.5 : 12.0;
  // Hydrogens on O, N and S exchange too fast to couple.
  if (s.atom(a).element != "C" || s.atom(b).element != "C") return 0;
  switch (s.Distance(a, b)) {
    case 1:
      return VicinalCoupling(s, a, b);
    case 2:
      return FourBondCoupling(s, a, b);
    case 3:
      return s.atom(a).aromatic && s.atom(b).aromatic && s.ShareRing(a, b, 6) ? 0.7 : 0;
    default:
      return 0;
  }
}

ProtonSpins BuildProtonSpins(const CompoundSource& c, double spectrometer_mhz) {
  const Structure& s = *c.structure;
  const auto sites = SignalSites(c, s);
  const auto j = SiteCouplings(c, s, sites);
  const auto classes = SpinClasses(sites, j);
  ProtonSpins spins;
  std::vector<std::size_t> first_site;
  for (const auto& members : classes) {
    const auto& signal = c.proton->signals[sites[members.front()].signal];
    // The sites of an off-scale signal took part in the checks and the grouping, but without a
    // group they split nothing, so a partner's stated multiplicity must leave them out.
    if (signal.off_scale) continue;
    int hydrogens = 0;
    for (std::size_t m : members) hydrogens += sites[m].hydrogens;
    spins.groups.push_back({signal.shift * spectrometer_mhz, hydrogens, signal.width_hz});
    spins.signal_of_group.push_back(sites[members.front()].signal);
    first_site.push_back(members.front());
  }
  for (std::size_t g = 0; g < first_site.size(); ++g) {
    for (std::size_t h = g + 1; h < first_site.size(); ++h) {
      // One site speaks for its group, since the members were joined for coupling alike. g and h
      // are positions in spins.groups, not matrix rows; the two differ once a group holds several
      // sites or a signal is skipped, and first_site translates between them.
      const double coupling = j[first_site[g]][first_site[h]];
      if (coupling != 0) spins.couplings.push_back({g, h, coupling});
    }
  }
  return spins;
}

}  // namespace vantolis::unkmake
