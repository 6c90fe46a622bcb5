#pragma once
// The mouse driver interface over the host's pointer. (Filled in by the mouse Part.)

#include "common/console_presenter.h"

namespace vantolis {

class Mouse {
 public:
  explicit Mouse(ConsolePresenter& presenter) : presenter_(presenter) {}

 private:
  ConsolePresenter& presenter_;
};

}  // namespace vantolis
