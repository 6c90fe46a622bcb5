#pragma once
// A made-up unknown's spectra (ethyl acetate-like) in the data files' form:
// one character a value, its code less 32. Used by the graphics tests and
// benchmarks.

#include <string>

namespace vantolis::testing_graphics {

struct FixtureSpectra {
  std::string pmr1, pmr2, pmr3, pmr4;
  std::string mass;
  std::string ir1, ir2;
  std::string carbon;
  std::string pmr_caption = "Singlet 2.0 (3H), quartet 4.1 (2H), triplet 1.2 (3H)";
  std::string mass_caption = "Molecular ion at m/z 88; base peak at m/z 43";
  std::string ir_caption = "Strong C=O stretch at 1740 and C-O at 1240 per cm";
  std::string carbon_caption = "Four signals: 171, 60, 21 and 14 ppm";
};

[[nodiscard]] const FixtureSpectra& Fixture();

}  // namespace vantolis::testing_graphics
