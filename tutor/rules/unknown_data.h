#pragma once
// The current unknown's data, from unkNN.txt. (Filled in by the unknown reader.)

namespace vantolis {

struct UnknownData {};

}  // namespace vantolis
