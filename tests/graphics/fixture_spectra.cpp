#include "tests/graphics/fixture_spectra.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace vantolis::testing_graphics {
namespace {

char Code(int v) {
  return static_cast<char>(v + 32);
}

// A Lorentzian-like peak sum, as trace values: 0 is the top of the area.
double Peak(double x, double centre, double width, double height) {
  const double d = (x - centre) / width;
  return height / (1.0 + d * d);
}

FixtureSpectra MakeFixture() {
  FixtureSpectra f;
  // Proton NMR: point i at x = 7 + i; 0 ppm at point 612, 72 points per ppm.
  std::string trace;
  for (int i = 1; i <= 626; ++i) {
    const double ppm = (612.0 - i) / 72.0;
    double signal = 0.0;
    signal += Peak(ppm, 2.0, 0.02, 150);
    for (int k = 0; k < 4; ++k)
      signal += Peak(ppm, 4.05 + 0.12 * (k - 1.5), 0.015, 60 + 30 * (k == 1 || k == 2));
    for (int k = 0; k < 3; ++k)
      signal += Peak(ppm, 1.2 + 0.12 * (k - 1), 0.015, 80 + 60 * (k == 1));
    signal += Peak(ppm, 0.0, 0.01, 40);
    trace += Code(195 - static_cast<int>(std::min(signal, 190.0)));
  }
  f.pmr1 = trace.substr(0, 255);
  f.pmr2 = trace.substr(255, 255);
  f.pmr3 = trace.substr(510, 116);
  // Integral labels: x = 3a, y = b, the number c.
  for (const auto& [a, b, c] :
       {std::tuple{95, 30, 2}, std::tuple{145, 10, 3}, std::tuple{185, 20, 3}}) {
    f.pmr3 += Code(a);
    f.pmr3 += Code(b);
    f.pmr3 += Code(c);
  }
  // An offset trace with one small peak near 9.7 ppm, inset on the left.
  for (int i = 1; i <= 180; ++i) {
    const double ppm = 11.0 - (i - 1) / 72.0;
    f.pmr4 += Code(195 - static_cast<int>(Peak(ppm, 9.7, 0.02, 50)));
  }
  f.pmr4 += 'L';

  // Mass: m/z then height.
  for (const auto& [m, h] :
       {std::pair{29, 60}, std::pair{43, 180}, std::pair{45, 40}, std::pair{61, 30},
        std::pair{70, 31}, std::pair{73, 25}, std::pair{88, 50}}) {
    f.mass += static_cast<char>(m);
    f.mass += Code(h);
  }

  // Infrared: 505 points from 4000 (point 1) to 400 per cm.
  std::string ir;
  for (int i = 1; i <= 505; ++i) {
    const double wn =
        i <= 195 ? 4000.0 - (i - 1) * 500.0 / 49.0 : 2000.0 - (i - 195) * 200.0 / 39.0;
    double absorb = 8.0 + Peak(wn, 2980, 30, 60) + Peak(wn, 1740, 15, 180) +
                    Peak(wn, 1370, 12, 90) + Peak(wn, 1240, 25, 160) + Peak(wn, 1045, 15, 110);
    ir += Code(static_cast<int>(std::min(absorb, 198.0)));
  }
  f.ir1 = ir.substr(0, 255);
  f.ir2 = ir.substr(255, 250);

  // Carbon: shift, height, multiplicity.
  for (const auto& [s, h, letter] : {std::tuple{171, 40, 's'}, std::tuple{60, 90, 't'},
                                     std::tuple{21, 100, 'q'}, std::tuple{14, 95, 'q'}}) {
    f.carbon += Code(s);
    f.carbon += Code(h);
    f.carbon += letter;
  }
  return f;
}

}  // namespace

const FixtureSpectra& Fixture() {
  static const FixtureSpectra fixture = MakeFixture();
  return fixture;
}

}  // namespace vantolis::testing_graphics
