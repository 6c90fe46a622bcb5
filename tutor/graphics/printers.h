#pragma once
// The text printer and the screen-dump channel. (Filled in by the printing Part.)

namespace vantolis {

struct Printers {};

}  // namespace vantolis
