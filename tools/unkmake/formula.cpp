/*
 * Parses formulas into element counts and derives masses and isotope patterns from one built-in
 * element table. ParseFormula is the gate: it admits only symbols that FindElement knows. The mass
 * methods and IsotopePattern use the result of that lookup without a null test, so the atoms they
 * are given must hold supported symbols only.
 */
#include "tools/unkmake/formula.h"

#include <cctype>
#include <utility>

namespace vantolis::unkmake {

namespace {

struct Isotope {
  int offset;  // mass above the most abundant isotope
  // A fraction of 1. The fractions of an element need not add up to exactly 1, because
  // IsotopePattern divides by the M entry at the end.
  double abundance;
};

struct Element {
  const char* symbol;
  int nominal_mass;
  double atomic_weight;
  std::vector<Isotope> isotopes;
};

// IUPAC abundances; offsets relative to the isotope that sets the nominal mass.
const std::vector<Element>& Elements() {
  static const std::vector<Element> elements = {
      {"C", 12, 12.011, {{0, 0.9893}, {1, 0.0107}}},
      {"H", 1, 1.008, {{0, 0.999885}, {1, 0.000115}}},
      {"N", 14, 14.007, {{0, 0.99636}, {1, 0.00364}}},
      {"O", 16, 15.999, {{0, 0.99757}, {1, 0.00038}, {2, 0.00205}}},
      {"S", 32, 32.06, {{0, 0.9499}, {1, 0.0075}, {2, 0.0425}, {4, 0.0001}}},
      {"F", 19, 18.998, {{0, 1.0}}},
      {"Cl", 35, 35.45, {{0, 0.7576}, {2, 0.2424}}},
      {"Br", 79, 79.904, {{0, 0.5069}, {2, 0.4931}}},
      {"I", 127, 126.904, {{0, 1.0}}},
      {"P", 31, 30.974, {{0, 1.0}}},
      {"Si", 28, 28.085, {{0, 0.92223}, {1, 0.04685}, {2, 0.03092}}},
      {"Na", 23, 22.990, {{0, 1.0}}},
      {"K", 39, 39.098, {{0, 0.932581}, {2, 0.067302}}},
  };
  return elements;
}

// Null for an unknown symbol. The pointer stays valid for the run, since it points into a static
// table that is never changed.
const Element* FindElement(const std::string& symbol) {
  for (const auto& element : Elements()) {
    if (symbol == element.symbol) return &element;
  }
  return nullptr;
}

}  // namespace

int Formula::Count(const std::string& element) const {
  const auto found = atoms.find(element);
  return found == atoms.end() ? 0 : found->second;
}

int Formula::NominalMass() const {
  int mass = 0;
  for (const auto& [symbol, count] : atoms) mass += FindElement(symbol)->nominal_mass * count;
  return mass;
}

double Formula::MolarMass() const {
  double mass = 0;
  for (const auto& [symbol, count] : atoms) mass += FindElement(symbol)->atomic_weight * count;
  return mass;
}

std::optional<Formula> ParseFormula(const std::string& text, std::string* reason) {
  auto fail = [&](const std::string& why) -> std::optional<Formula> {
    if (reason != nullptr) *reason = why;
    return std::nullopt;
  };
  Formula formula;
  formula.text = text;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!std::isupper(static_cast<unsigned char>(text[i]))) {
      return fail("expected an element symbol at \"" + text.substr(i) + "\"");
    }
    std::string symbol(1, text[i++]);
    // A lower-case letter directly after a capital belongs to the symbol, so "Cl" is one element
    // while "CO" is read as C and then O.
    if (i < text.size() && std::islower(static_cast<unsigned char>(text[i]))) symbol += text[i++];
    if (FindElement(symbol) == nullptr) return fail("element " + symbol + " is not supported");
    int count = 0;
    bool has_digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      count = count * 10 + (text[i++] - '0');
      has_digits = true;
      // Tested after each digit, so the count stops at four digits and cannot overflow an int.
      if (count > 999) return fail("count of " + symbol + " is too large");
    }
    if (!has_digits) count = 1;
    if (count == 0) return fail("count of " + symbol + " is 0");
    // Each element may stand once only, so a condensed formula such as "CH3CH3" fails at its
    // second C.
    if (formula.atoms.count(symbol) != 0) return fail("element " + symbol + " is given twice");
    formula.atoms[symbol] = count;
  }
  if (formula.atoms.empty()) return fail("empty formula");
  if (formula.Count("C") == 0) return fail("an organic compound has carbon");
  return formula;
}

// Folds in one atom at a time. Two chlorine atoms alone give 0.574, 0, 0.367, 0, 0.059; divided by
// the first entry, M+2 is 0.64 and M+4 is 0.10.
std::vector<double> IsotopePattern(const Formula& formula, int max_offset) {
  const auto size = static_cast<std::size_t>(max_offset) + 1;
  std::vector<double> pattern(size, 0.0);
  pattern[0] = 1.0;
  for (const auto& [symbol, count] : formula.atoms) {
    const Element& element = *FindElement(symbol);
    for (int atom = 0; atom < count; ++atom) {
      std::vector<double> next(size, 0.0);
      for (std::size_t m = 0; m < size; ++m) {
        if (pattern[m] == 0.0) continue;
        for (const auto& isotope : element.isotopes) {
          const auto target = m + static_cast<std::size_t>(isotope.offset);
          // Ions beyond the last offset are dropped. Offsets are never negative, so this cannot
          // change the entries that are kept.
          if (target < size) next[target] += pattern[m] * isotope.abundance;
        }
      }
      pattern = std::move(next);
    }
  }
  const double base = pattern[0];
  for (auto& value : pattern) value /= base;
  return pattern;
}

}  // namespace vantolis::unkmake
