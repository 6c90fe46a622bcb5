#include "host/loaded_library.h"

#include <dlfcn.h>

namespace vantolis {

LoadedLibrary::LoadedLibrary(const char* soname)
    : handle_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
  if (handle_ == nullptr) NoteProblem();
}

void* LoadedLibrary::Find(const char* name) {
  if (handle_ == nullptr) return nullptr;
  void* symbol = ::dlsym(handle_, name);
  if (symbol == nullptr) NoteProblem();
  return symbol;
}

void LoadedLibrary::NoteProblem() {
  // The loader's own words name the library and what is wrong with it.
  const char* reason = ::dlerror();
  if (problem_.empty()) problem_ = reason != nullptr ? reason : "a library cannot be loaded";
}

}  // namespace vantolis
