#pragma once
// The loop the tutor sits in while a student works on an unknown, and what
// each main-menu item opens: the data menus, naming the compound, the
// student's own commands, and quitting.

namespace vantolis {

struct Tutor;

// Runs until QuitRequested. Called with FirstPass set.
void MainLoop(Tutor& tutor);

// Opens the highlighted item.
void DispatchMenuItem(Tutor& tutor);

// Main-menu item 4: a premature attempt is refused and counted; a wrong name
// is counted; a correct one is celebrated, logged, and the next assigned
// unknown begins.
void NameCompound(Tutor& tutor);

// Main-menu item 5: review, print, a new name, or a fresh record.
void ShowUserCommands(Tutor& tutor);

}  // namespace vantolis
