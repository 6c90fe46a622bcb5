#pragma once
// The student's progress, from and to user.txt. (Filled in by the progress
// file reader and writer.)

namespace vantolis {

struct UserProgress {};

}  // namespace vantolis
