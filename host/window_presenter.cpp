#include "host/window_presenter.h"

namespace vantolis {

std::unique_ptr<ConsolePresenter> OpenWindowPresenter(std::string& error) {
  error = "not built";
  return nullptr;
}

}  // namespace vantolis
