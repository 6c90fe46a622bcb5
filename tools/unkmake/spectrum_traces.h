#pragma once
// The four spectra reduced to the tutor's data lines: one character per trace
// point, bar, line or label, each character standing for its value + 32
// (the mass bar's m/z is its own character code).

#include <array>
#include <string>
#include <vector>

namespace vantolis::unkmake {

inline constexpr double kProtonMHz = 60.0;
inline constexpr double kCarbonMHz = 15.1;  // carbon-13 on a 60 MHz (1.41 T) magnet

// ---- proton NMR -------------------------------------------------------------

struct ProtonLine {
  double ppm = 0;
  double intensity = 0;  // in protons: a group's lines sum to its proton count
  double width_hz = 1;
};

// One integral label: the protons of the signals whose lines fall in the range.
struct IntegralRange {
  double low_ppm = 0;
  double high_ppm = 0;
  int protons = 0;
};

struct ProtonData {
  std::array<std::string, 4> lines;  // ProtonData[1..4]
};

// The main trace (626 points, 8.5 to -0.2 ppm at 72 pixels per ppm), the
// integral labels and, when a line lies beyond 8.5 ppm, the offset trace of
// 11 to 8.5 ppm. TMS is added at 0 ppm.
ProtonData EncodeProtonSpectrum(const std::vector<ProtonLine>& lines,
                                const std::vector<IntegralRange>& integrals);

// The trace value (0 top .. 200 bottom) of main point i (1..626) and its ppm.
double ProtonPointPpm(int point);
double OffsetPointPpm(int point);

// ---- infrared ---------------------------------------------------------------

struct InfraredBand {
  double wavenumber = 0;  // cm-1
  double absorbance = 0;  // at the band centre
  double width = 15;      // full width at half height, cm-1
};

// 505 points: line 1 holds points 1-255, line 2 points 256-505.
std::array<std::string, 2> EncodeInfraredSpectrum(const std::vector<InfraredBand>& bands);
// The wavenumber of point i (0..505) on the two-slope scale of the plot.
double InfraredPointWavenumber(double point);

// ---- mass -------------------------------------------------------------------

struct MassBar {
  int mz = 0;
  double intensity = 0;  // relative
};

// Bars scaled so the tallest is 180 pixels, in m/z order; bars below half a
// pixel are left out. m/z must lie in 30..230.
std::string EncodeMassSpectrum(const std::vector<MassBar>& bars);

// ---- carbon-13 --------------------------------------------------------------

struct CarbonLine {
  double ppm = 0;
  double weight = 1;  // relative height
  char letter = ' ';  // q t d s, or a blank for a solvent line
};

// Groups of three characters: shift in whole ppm, height, letter. The tallest
// line is 130 pixels.
std::string EncodeCarbonSpectrum(const std::vector<CarbonLine>& lines);

}  // namespace vantolis::unkmake
