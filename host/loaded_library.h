#pragma once
// A shared library opened at its first use, by its file name (soname), for
// what few runs need: a library linked to the program costs every start
// (its mapping, its relocations), even one that shows no picture at all.
// Opened once and kept to the end of the process.

#include <string>

namespace vantolis {

class LoadedLibrary {
 public:
  explicit LoadedLibrary(const char* soname);
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  // Points `function` at the library's function `name` (declared by the
  // library's header, so the type is the header's); null when the library or
  // the name is missing, with the reason in problem().
  template <typename F>
  void Bind(F& function, const char* name) {
    function = reinterpret_cast<F>(Find(name));
  }
  [[nodiscard]] const std::string& problem() const { return problem_; }

 private:
  void* Find(const char* name);
  [[gnu::cold]] void NoteProblem();  // only where something is missing

  void* handle_ = nullptr;
  std::string problem_;
};

}  // namespace vantolis
