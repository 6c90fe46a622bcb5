#pragma once
// The printout of the data obtained so far about the unknown, on the text
// printer: a heading, each obtained result under its title between
// asterisks, the obtained derivatives, and a form feed.

namespace vantolis {

struct Tutor;

// "Can not find printer." when the text printer is not ready; "No data about
// the unknown has yet been obtained to print." when there is nothing to print.
// A printer that goes off in the middle loses the rest without a word.
void PrintObtained(Tutor& tutor);

}  // namespace vantolis
