#pragma once
// What the rules read: the supervisor's settings, the catalogue,
// the current unknown's data, and the student's progress on it.

#include "tutor/records/catalogue.h"
#include "tutor/records/settings.h"
#include "tutor/records/unknown_data.h"
#include "tutor/records/user_progress.h"

namespace vantolis {

struct UnknownWork {
  const Settings& settings;
  const Catalogue& catalogue;
  const UnknownData& unknown;
  const UserProgress& progress;
};

}  // namespace vantolis
