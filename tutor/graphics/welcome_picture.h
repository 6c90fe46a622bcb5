#pragma once
// The welcome picture of every run, drawn without the prompt under it.

#include <string_view>

namespace vantolis {

class GraphicsSurface;

// Greets the student by name (empty for a new student) and shows the version
// line, on a surface just put in graphics mode.
void DrawWelcomePicture(GraphicsSurface& surface, std::string_view name,
                        std::string_view version_line);

}  // namespace vantolis
