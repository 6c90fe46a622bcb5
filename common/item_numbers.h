#pragma once
// The numbers of the data items, shared by the tutor and the data compiler:
// items 1 to 60 are tests and physical properties whose results an unknown's
// file holds (four of them spectra), items 61 to 99 derivatives.

namespace vantolis {

inline constexpr int kFirstItem = 1;
inline constexpr int kLastResultItem = 60;
inline constexpr int kFirstDerivativeItem = 61;
inline constexpr int kLastItem = 99;
inline constexpr int kDerivativeCount = kLastItem - kFirstDerivativeItem + 1;

// The four spectra.
inline constexpr int kProtonItem = 2;
inline constexpr int kMassItem = 3;
inline constexpr int kInfraredItem = 8;
inline constexpr int kCarbonItem = 15;

[[nodiscard]] constexpr bool IsSpectrumItem(int item) {
  return item == kProtonItem || item == kMassItem || item == kInfraredItem || item == kCarbonItem;
}

// A test or physical property (a spectrum among them).
[[nodiscard]] constexpr bool IsResultItem(int item) {
  return item >= kFirstItem && item <= kLastResultItem;
}

[[nodiscard]] constexpr bool IsDerivativeItem(int item) {
  return item >= kFirstDerivativeItem && item <= kLastItem;
}

// The derivative number (1..39) of a derivative item, as the progress flags
// of derivatives are indexed.
[[nodiscard]] constexpr int DerivativeNumber(int item) {
  return item - kFirstDerivativeItem + 1;
}

}  // namespace vantolis
