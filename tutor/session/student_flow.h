#pragma once
// The student's way through the assigned unknowns: the move to the next
// unknown after a correct name, the offer of advanced unknowns when none is
// left, and the erasing of a student's record to start again: the dialogues,
// and the choices of tutor/rules/unknown_flow.h applied to the record.

namespace vantolis {

struct Tutor;

// After a correct name and its completion record: the finished unknown moves
// to CompletedUnknowns and the next one begins (or the offer is made).
void AdvanceToNextUnknown(Tutor& tutor);

// With AssignedUnknowns empty: asks whether the student wants more and
// assigns up to three advanced unknowns not yet completed; saves and ends the
// run when the student declines or none are left.
void OfferMoreUnknowns(Tutor& tutor);

// After confirmation: a fresh record with one random unknown from each group,
// an empty completion log; saves and ends the run. When some group has no
// unknown left to draw, the student is told and nothing is changed.
void EraseStudentRecord(Tutor& tutor);

}  // namespace vantolis
