// OpenWindowPresenter: loads the window module beside the program and opens
// its window. The module is never unloaded: its presenter may live to the end.
#include <dlfcn.h>

#include "host/host_paths.h"
#include "host/terminal_signals.h"
#include "host/window_module.h"
#include "host/window_presenter.h"

namespace vantolis {
namespace {

// Only where the module is missing or damaged: kept small.
[[gnu::cold]] void SayWhy(std::string& error, const char* before, const std::string& what,
                          const char* after) {
  error.assign(before).append(what).append(after);
}

}  // namespace

std::unique_ptr<ConsolePresenter> OpenWindowPresenter(std::string& error, std::string_view title,
                                                      const std::string& module_path) {
  const std::string path =
      module_path.empty() ? ExecutableDirectory() + kWindowModuleName : module_path;
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* reason = ::dlerror();
    SayWhy(error, "the window module cannot be loaded (", reason != nullptr ? reason : path, ")");
    return nullptr;
  }
  auto* open = reinterpret_cast<OpenWindowFunction>(::dlsym(module, kWindowModuleEntry));
  if (open == nullptr) {
    SayWhy(error, "the window module ", path, " has no entry point");
    return nullptr;
  }
  static constexpr WindowModuleHost kHost{&InstallSessionSignals, &CloseSignalled, &SignalWakeFd,
                                          &DrainSignalWake};
  return std::unique_ptr<ConsolePresenter>(open(kHost, std::string(title).c_str(), error));
}

}  // namespace vantolis
