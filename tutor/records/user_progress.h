#pragma once
// The student's progress: who the student is, the assigned and completed
// unknowns and, for the current unknown (the first of AssignedUnknowns),
// every result obtained, help read, request refused and the time spent.
// Read from user.txt at start-up, changed in memory, written back only by
// SaveProgressAndQuit. Flag tables are indexed as their names say (an index
// outside a table reads as clear and a write to it changes nothing).

#include <cstdint>

#include "common/bounded_text.h"
#include "common/indexed_table.h"
#include "common/item_numbers.h"

namespace vantolis {

struct UserProgress {
  BoundedText StudentName{255};        // empty until the student has typed it
  bool FirstTime = false;              // not yet introduced to the program
  BoundedText AssignedUnknowns{255};   // UnknownList; its first pair is the current unknown
  BoundedText CompletedUnknowns{255};  // UnknownList, in the order of completion

  FlagTable<1, kLastItem> Obtained;
  FlagTable<1, kLastItem> ItemHelpUsed;
  FlagTable<1, kLastResultItem> Precluded;
  FlagTable<1, kLastResultItem> PrecludedTried;
  FlagTable<1, kLastResultItem> TooSpecificTried;
  FlagTable<1, kLastResultItem> ResultHelpUsed;
  FlagTable<2, 4> UnknownHelpUsed;  // 2: asked on menu item 1 or 2, 3: item 3, 4: item 4
  FlagTable<1, 6> MenuHelpUsed;
  FlagTable<1, kDerivativeCount> DerivativeTooEarly;    // by DerivativeNumber
  FlagTable<1, kDerivativeCount> UnsuitableDerivative;  // by DerivativeNumber

  std::int16_t PrematureGuesses = 0;
  std::int16_t WrongNames = 0;
  std::int16_t RunCount = 0;
  std::int16_t MinutesUsed = 0;
};

// The run clock: taken once per run by StartRunClock, not stored.
struct RunClock {
  std::int16_t StartHour = 0;
  std::int16_t StartMinute = 0;
  std::int16_t StopHour = 0;    // of the latest reading
  std::int16_t StopMinute = 0;  // of the latest reading
};

}  // namespace vantolis
