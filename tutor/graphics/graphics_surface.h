#pragma once
// The 640 x 350 16-colour graphics surface. (Filled in by the graphics Parts.)

#include "common/console_presenter.h"
#include "common/indexed_image.h"

namespace vantolis {

class GraphicsSurface {
 public:
  explicit GraphicsSurface(ConsolePresenter& presenter) : presenter_(presenter) {}

  // The whole framebuffer, in screen coordinates.
  [[nodiscard]] const IndexedImage& image() const { return image_; }

 private:
  ConsolePresenter& presenter_;
  IndexedImage image_{};
};

}  // namespace vantolis
