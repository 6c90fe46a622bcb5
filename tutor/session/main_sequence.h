#pragma once
// The tutor's main sequence from start to shutdown.

namespace vantolis {

struct Tutor;

// Runs the whole sequence on a Tutor whose ProgramDir and SavedDirectory are
// set; returns the process exit code (0 for every orderly end).
int RunMainSequence(Tutor& tutor);

}  // namespace vantolis
