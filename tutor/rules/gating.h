#pragma once
// The tutor's rules of good practice as predicates over the current unknown
// and what the student has obtained: are the essential tests done, is a
// derivative (or what replaces one) in hand, may help about results be given.

#include "tutor/rules/unknown_work.h"

namespace vantolis {

// At least three of the four spectra (items 2, 3, 8 and 15) obtained.
[[nodiscard]] bool ThreeSpectraSeen(const UnknownWork& work);

// The unknown's essential tests are complete (all of EssentialAll and one of
// EssentialOneOf), three spectra replace them, or the rule is switched off.
[[nodiscard]] bool EssentialTestsDone(const UnknownWork& work);

// A suitable derivative obtained, or what may replace one (three spectra; the
// essential tests with the proton NMR and infrared spectra), or the unknown
// lists none, or the rule is switched off.
[[nodiscard]] bool DerivativeRequirementMet(const UnknownWork& work);

// Help about results: only when ResultHelpLevel is greater than the group.
[[nodiscard]] bool ResultHelpAllowed(const UnknownWork& work);

// The refusal every help option gives when the supervisor has switched it off.
inline constexpr char kHelpDisabledText[] =
    "This help option has been disabled by your supervisor.";

}  // namespace vantolis
