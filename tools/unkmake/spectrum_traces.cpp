#include "tools/unkmake/spectrum_traces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace vantolis::unkmake {

namespace {

constexpr double kPi = 3.14159265358979323846;

char Encode(int value) {
  return static_cast<char>(std::clamp(value, 0, 223) + 32);
}

int Round(double x) {
  return static_cast<int>(std::lround(x));
}

// ---- proton ----

constexpr int kProtonPoints = 626;
constexpr int kOffsetPoints = 180;
constexpr double kPixelsPerPpm = 72.0;
constexpr double kBaselineV = 192.0;
constexpr double kMainPeakPx = 165.0;
constexpr double kOffsetPeakPx = 115.0;  // the offset trace is drawn 60 pixels higher
constexpr double kTmsPeakPx = 45.0;
constexpr double kOffsetStartPpm = 8.5;

// Area-normalised Lorentzian in hertz.
double Lorentzian(double delta_hz, double width_hz) {
  const double half = width_hz / 2;
  return half / kPi / (delta_hz * delta_hz + half * half);
}

// The spectrum as a sum of Lorentzians, with each line's constants worked out
// once: it is evaluated a few thousand times for every line.
class ProtonSum {
 public:
  explicit ProtonSum(const std::vector<ProtonLine>& lines) {
    for (const auto& line : lines) {
      const double half = line.width_hz / 2;
      ppm_.push_back(line.ppm);
      half_squared_.push_back(half * half);
      amplitude_.push_back(line.intensity * half / kPi);
    }
  }

  // The spectrum at each of `at` (ppm). Line by line, each point summing its
  // lines in the same order as a point-by-point sum would, so the loop over
  // points can run several points at once with the very same result.
  [[nodiscard]] std::vector<double> At(const std::vector<double>& at) const {
    std::vector<double> sums(at.size(), 0.0);
    double* const sum = sums.data();
    const double* const where = at.data();
    const std::size_t count = at.size();
    for (std::size_t k = 0; k < ppm_.size(); ++k) {
      const double centre = ppm_[k], half_squared = half_squared_[k], amplitude = amplitude_[k];
      for (std::size_t g = 0; g < count; ++g) {
        const double delta_hz = (where[g] - centre) * kProtonMHz;
        sum[g] += amplitude / (delta_hz * delta_hz + half_squared);
      }
    }
    return sums;
  }

  [[nodiscard]] const std::vector<double>& LinePpm() const { return ppm_; }

 private:
  std::vector<double> ppm_;
  std::vector<double> half_squared_;
  std::vector<double> amplitude_;
};

// The highest value of the spectrum over each pixel of a trace, so a sharp
// line shows its full height wherever it falls within a pixel: nine samples
// across the pixel (the outer two shared with the neighbouring pixels) and
// every line centre inside it. Pixel i (1..count) is centred on
// first_ppm - (i - 1) / 72.
std::vector<double> PeaksOverPixels(const ProtonSum& sum, double first_ppm, int count) {
  constexpr int kSteps = 8;
  const double step_ppm = 1.0 / kPixelsPerPpm / kSteps;
  const double half_pixel_ppm = 0.5 / kPixelsPerPpm;
  std::vector<double> where(static_cast<std::size_t>(count * kSteps + 1));
  for (std::size_t g = 0; g < where.size(); ++g) {
    where[g] = first_ppm + half_pixel_ppm - static_cast<double>(g) * step_ppm;
  }
  const std::vector<double> samples = sum.At(where);
  std::vector<double> peaks(static_cast<std::size_t>(count) + 1, 0.0);
  for (int i = 1; i <= count; ++i) {
    const auto first = samples.begin() + (i - 1) * kSteps;
    peaks[static_cast<std::size_t>(i)] = *std::max_element(first, first + kSteps + 1);
  }
  // The pixels whose half-pixel neighbourhood holds a line (at most two a line).
  std::vector<double> centres;
  std::vector<std::size_t> pixel_of;
  for (const double line_ppm : sum.LinePpm()) {
    const double at = (first_ppm - line_ppm) * kPixelsPerPpm + 1;
    for (int i = static_cast<int>(std::floor(at - 0.5)); i <= static_cast<int>(std::ceil(at + 0.5));
         ++i) {
      if (i < 1 || i > count) continue;
      const double centre_ppm = first_ppm - (i - 1) / kPixelsPerPpm;
      if (std::abs(line_ppm - centre_ppm) > half_pixel_ppm) continue;
      centres.push_back(line_ppm);
      pixel_of.push_back(static_cast<std::size_t>(i));
    }
  }
  const std::vector<double> at_lines = sum.At(centres);
  for (std::size_t q = 0; q < centres.size(); ++q) {
    peaks[pixel_of[q]] = std::max(peaks[pixel_of[q]], at_lines[q]);
  }
  return peaks;
}

double TmsAt(double ppm) {
  const double delta_hz = ppm * kProtonMHz;
  const double half_pixel_hz = 0.5 / kPixelsPerPpm * kProtonMHz;
  const double nearest = std::max(0.0, std::abs(delta_hz) - half_pixel_hz);
  return kTmsPeakPx * Lorentzian(nearest, 1.0) / Lorentzian(0, 1.0);
}

std::string Digits(int value) {
  return std::to_string(value);
}

}  // namespace

double ProtonPointPpm(int point) {
  return (612.0 - point) / kPixelsPerPpm;
}
double OffsetPointPpm(int point) {
  return 11.0 - (point - 1) / kPixelsPerPpm;
}

namespace {

// The two traces in trace values (0 top .. 200 bottom) on one scale: the main
// trace (points 1..626, TMS added) and the offset trace of 11 to 8.5 ppm
// (points 1..180), drawn only when a line lies beyond 8.5 ppm.
struct ScaledTraces {
  std::vector<int> main;
  std::vector<int> inset;
  bool offset = false;
};

ScaledTraces ScaleTraces(const std::vector<ProtonLine>& lines) {
  const ProtonSum sum(lines);
  ScaledTraces traces;
  const std::vector<double> main = PeaksOverPixels(sum, ProtonPointPpm(1), kProtonPoints);
  for (const auto& line : lines) {
    if (line.ppm > kOffsetStartPpm && line.intensity > 0.01) traces.offset = true;
  }
  const std::vector<double> inset = traces.offset
                                        ? PeaksOverPixels(sum, OffsetPointPpm(1), kOffsetPoints)
                                        : std::vector<double>(kOffsetPoints + 1, 0.0);
  const double main_max = *std::max_element(main.begin(), main.end());
  const double inset_max = *std::max_element(inset.begin(), inset.end());
  double scale = main_max > 0 ? kMainPeakPx / main_max : 0;
  if (inset_max > 0) scale = std::min(scale > 0 ? scale : 1e9, kOffsetPeakPx / inset_max);

  traces.main.resize(kProtonPoints + 1);
  for (int i = 1; i <= kProtonPoints; ++i) {
    traces.main[i] =
        std::clamp(Round(kBaselineV - scale * main[i] - TmsAt(ProtonPointPpm(i))), 0, 200);
  }
  traces.inset.resize(kOffsetPoints + 1);
  for (int j = 1; j <= kOffsetPoints; ++j) {
    traces.inset[j] = std::clamp(Round(kBaselineV - scale * inset[j]), 0, 200);
  }
  return traces;
}

// The offset trace goes over the quieter end of the main trace: its left
// pixel, 0 or 396.
int InsetLeft(const std::vector<int>& main_v) {
  auto tallest = [&](int from) {
    int top = 200;
    for (int x = std::max(from, 1); x <= std::min(from + 215, kProtonPoints); ++x) {
      top = std::min(top, main_v[x]);
    }
    return 200 - top;
  };
  return tallest(0) < tallest(396) ? 0 : 396;
}

// An integral label at text cell column a (three pixels each) and row b.
struct Label {
  int a;
  int b;
  int width_px;
  int value;
};

// A range's label above the highest point of the trace it falls on.
Label LabelOver(const ScaledTraces& traces, int inset_left, const IntegralRange& range) {
  const double centre = (range.low_ppm + range.high_ppm) / 2;
  double x = 0;
  int top = 200;
  if (traces.offset && centre > kOffsetStartPpm) {
    x = inset_left + (11.0 - centre) * kPixelsPerPpm;
    for (int j = 1; j <= kOffsetPoints; ++j) {
      const double ppm = OffsetPointPpm(j);
      if (ppm >= range.low_ppm && ppm <= range.high_ppm) top = std::min(top, traces.inset[j]);
    }
    top -= 60;
  } else {
    x = 612.0 - centre * kPixelsPerPpm;
    for (int i = 1; i <= kProtonPoints; ++i) {
      const double ppm = ProtonPointPpm(i);
      if (ppm >= range.low_ppm && ppm <= range.high_ppm) top = std::min(top, traces.main[i]);
    }
  }
  const int digits = static_cast<int>(Digits(range.protons).size());
  return {std::clamp(Round((x - 4.0 * digits) / 3.0), 0, 223), std::max(top - 5, 4), 8 * digits,
          range.protons};
}

// The labels of the ranges that hold protons, each moved up clear of a label
// already placed close by.
std::vector<Label> PlaceLabels(const ScaledTraces& traces, int inset_left,
                               const std::vector<IntegralRange>& integrals) {
  std::vector<Label> labels;
  for (const auto& range : integrals) {
    if (range.protons <= 0) continue;
    Label label = LabelOver(traces, inset_left, range);
    for (bool moved = true; moved;) {
      moved = false;
      for (const auto& other : labels) {
        const bool overlap_x = 3 * label.a < 3 * other.a + other.width_px + 2 &&
                               3 * other.a < 3 * label.a + label.width_px + 2;
        if (overlap_x && std::abs(label.b - other.b) < 10) {
          label.b = other.b - 10;
          moved = true;
        }
      }
    }
    label.b = std::max(label.b, 4);
    labels.push_back(label);
  }
  return labels;
}

}  // namespace

ProtonData EncodeProtonSpectrum(const std::vector<ProtonLine>& lines,
                                const std::vector<IntegralRange>& integrals) {
  const ScaledTraces traces = ScaleTraces(lines);
  ProtonData data;
  for (int i = 1; i <= kProtonPoints; ++i) {
    data.lines[i <= 255 ? 0 : (i <= 510 ? 1 : 2)].push_back(Encode(traces.main[i]));
  }
  int inset_left = 396;
  if (traces.offset) {
    inset_left = InsetLeft(traces.main);
    for (int j = 1; j <= kOffsetPoints; ++j) data.lines[3].push_back(Encode(traces.inset[j]));
    data.lines[3].push_back(inset_left == 0 ? 'L' : 'R');
  }
  for (const auto& label : PlaceLabels(traces, inset_left, integrals)) {
    data.lines[2].push_back(Encode(label.a));
    data.lines[2].push_back(Encode(label.b));
    data.lines[2].push_back(Encode(label.value));
  }
  return data;
}

// ---- infrared ----

namespace {

struct Tick {
  double point;
  double wavenumber;
};

// The plot's own ticks: a point lies at x = 66 + point.
constexpr Tick kInfraredTicks[] = {{0, 4000},   {49, 3500},  {98, 3000},  {146, 2500}, {195, 2000},
                                   {234, 1800}, {273, 1600}, {312, 1400}, {351, 1200}, {390, 1000},
                                   {429, 800},  {468, 600},  {507, 400}};

constexpr double kInfraredBaselineAbsorbance = 0.02;
// Sharp bands have Lorentzian wings; the broad bands of hydrogen-bonded O-H
// and N-H are nearly Gaussian, and die away within a few widths.
double LorentzianShare(double width) {
  return std::clamp(0.4 - 0.3 * (width - 40) / 60, 0.1, 0.4);
}

double BandShape(double delta, double width) {
  const double u = 2 * delta / width;
  const double share = LorentzianShare(width);
  return share / (1 + u * u) + (1 - share) * std::exp(-std::log(2.0) * u * u);
}

double AbsorbanceAt(const std::vector<InfraredBand>& bands, double wavenumber) {
  double sum = kInfraredBaselineAbsorbance;
  for (const auto& band : bands) {
    sum += band.absorbance * BandShape(wavenumber - band.wavenumber, band.width);
  }
  return sum;
}

}  // namespace

double InfraredPointWavenumber(double point) {
  const auto count = std::size(kInfraredTicks);
  for (std::size_t k = 0; k + 1 < count; ++k) {
    const auto& a = kInfraredTicks[k];
    const auto& b = kInfraredTicks[k + 1];
    if (point <= b.point || k + 2 == count) {
      return a.wavenumber + (point - a.point) * (b.wavenumber - a.wavenumber) / (b.point - a.point);
    }
  }
  return 400;
}

std::array<std::string, 2> EncodeInfraredSpectrum(const std::vector<InfraredBand>& bands) {
  std::array<std::string, 2> out;
  for (int i = 1; i <= 505; ++i) {
    const double high = InfraredPointWavenumber(i - 0.5);
    const double low = InfraredPointWavenumber(i + 0.5);
    double absorbance = 0;
    for (int s = 0; s <= 8; ++s) {
      absorbance = std::max(absorbance, AbsorbanceAt(bands, high + (low - high) * s / 8));
    }
    for (const auto& band : bands) {
      if (band.wavenumber <= high && band.wavenumber >= low) {
        absorbance = std::max(absorbance, AbsorbanceAt(bands, band.wavenumber));
      }
    }
    const double transmittance = std::pow(10.0, -absorbance);
    out[i <= 255 ? 0 : 1].push_back(Encode(std::clamp(Round(200 * (1 - transmittance)), 0, 200)));
  }
  return out;
}

// ---- mass ----

std::string EncodeMassSpectrum(const std::vector<MassBar>& bars) {
  std::map<int, double> by_mz;
  for (const auto& bar : bars) {
    if (bar.mz >= 30 && bar.mz <= 230) by_mz[bar.mz] += bar.intensity;
  }
  double tallest = 0;
  for (const auto& [mz, intensity] : by_mz) tallest = std::max(tallest, intensity);
  std::string out;
  for (const auto& [mz, intensity] : by_mz) {
    const int height = tallest > 0 ? Round(180 * intensity / tallest) : 0;
    if (height < 1) continue;
    out.push_back(static_cast<char>(mz));
    out.push_back(Encode(height));
  }
  return out;
}

// ---- carbon ----

std::string EncodeCarbonSpectrum(const std::vector<CarbonLine>& lines) {
  // Lines that fall on the same whole ppm with the same letter are one line.
  std::vector<std::pair<std::pair<int, char>, double>> merged;
  for (const auto& line : lines) {
    const std::pair<int, char> key{Round(line.ppm), line.letter};
    auto found = std::find_if(merged.begin(), merged.end(),
                              [&](const auto& entry) { return entry.first == key; });
    if (found == merged.end()) {
      merged.push_back({key, line.weight});
    } else {
      found->second += line.weight;
    }
  }
  double tallest = 0;
  for (const auto& entry : merged) tallest = std::max(tallest, entry.second);
  std::string out;
  for (const auto& [key, weight] : merged) {
    out.push_back(Encode(key.first));
    out.push_back(Encode(std::max(1, Round(130 * weight / tallest))));
    out.push_back(key.second);
  }
  return out;
}

}  // namespace vantolis::unkmake
