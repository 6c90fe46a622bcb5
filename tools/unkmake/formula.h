#pragma once
// A molecular formula ("C9H10O2", "C7H5ClO"): its elements, masses and the
// isotope pattern of an ion of that composition.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantolis::unkmake {

struct Formula {
  std::string text;                  // as written
  std::map<std::string, int> atoms;  // element symbol -> count

  [[nodiscard]] int Count(const std::string& element) const;
  // Sum of the masses of each element's most abundant isotope, as whole numbers.
  [[nodiscard]] int NominalMass() const;
  // Sum of standard atomic weights (g/mol).
  [[nodiscard]] double MolarMass() const;
};

// Nothing when the text is not a formula of the supported elements; `reason`
// then says why.
std::optional<Formula> ParseFormula(const std::string& text, std::string* reason = nullptr);

// The relative abundances of the ions M, M+1, M+2, ... up to M+`max_offset`,
// each as a fraction of the M peak (so the first entry is 1).
std::vector<double> IsotopePattern(const Formula& formula, int max_offset = 6);

}  // namespace vantolis::unkmake
