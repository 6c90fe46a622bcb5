// Start-up through the program's own path (host.ini, the host services, the
// session's start), the presenter aside: to the complete welcome screen over
// a staged program directory, and to the message shown when vantolis.ini is
// missing. The baseline reads the bytes of the files start-up reads.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "common/line_reader.h"
#include "host/host_services.h"
#include "host/scripted_presenter.h"
#include "session_as_main.h"
#include "staged_program.h"

namespace vantolis {
namespace {

// Closes the session at the first wait once a picture has been presented: the
// welcome picture is complete then, and a session closed before any unknown
// is open ends without writing.
class UntilWelcomePicture : public ScriptedPresenter {
 public:
  bool WaitForInput(int timeout_ms) override {
    CloseOnceShown();
    return ScriptedPresenter::WaitForInput(timeout_ms);
  }
  bool WaitForNewInput(int timeout_ms) override {
    CloseOnceShown();
    return ScriptedPresenter::WaitForNewInput(timeout_ms);
  }
  [[nodiscard]] bool reached() const { return reached_; }

 private:
  void CloseOnceShown() {
    if (pictures_shown() == 0) return;
    reached_ = true;
    throw SessionClosed();
  }
  bool reached_ = false;
};

// What the program's main does after the presenter is open, up to the first
// picture; answers whether the welcome picture was shown.
bool StartUpOnce(const std::string& program_dir, const std::string& saved_directory) {
  UntilWelcomePicture presenter;
  try {
    benchmark::DoNotOptimize(bench::RunSessionAsMainDoes(presenter, program_dir, saved_directory));
  } catch (const ScriptExhausted&) {
    return false;  // it waited on a text screen first: a message, not the welcome
  }
  return presenter.reached();
}

void BM_StartUpToWelcomeScreen(benchmark::State& state) {
  const bench::StagedProgram program;
  const std::string here = CurrentDirectory();
  bool reached = true;
  for ([[maybe_unused]] auto _ : state) reached = StartUpOnce(program.dir(), here) && reached;
  (void)::chdir(here.c_str());
  if (!reached) state.SkipWithError("the welcome picture was not reached");
  state.SetLabel(
      "staged dir: host.ini, vantolis.ini, catalogue, user.txt; welcome picture drawn; "
      "no terminal output");
}
BENCHMARK(BM_StartUpToWelcomeScreen)->Unit(benchmark::kMicrosecond);

// The floor under the start: the same files' bytes, read and nothing more.
void BM_ReadStartUpFilesBaseline(benchmark::State& state) {
  const bench::StagedProgram program;
  for ([[maybe_unused]] auto _ : state) {
    for (const char* name :
         {"host.ini", "vantolis.ini", "mainmenu.txt", "titles.txt", "cclasses.txt", "user.txt"}) {
      benchmark::DoNotOptimize(ReadFileBytes(program.dir() + name));
    }
  }
  state.SetLabel("baseline: the bytes of the six files, read");
}
BENCHMARK(BM_ReadStartUpFilesBaseline)->Unit(benchmark::kMicrosecond);

// A program directory without vantolis.ini: the way to the message that says
// so (the program's error path, not the welcome screen).
void BM_StartUpWithoutIniToItsMessage(benchmark::State& state) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("vantolis-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string here = CurrentDirectory();
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(StartUpOnce(dir.string() + "/", here));
  }
  (void)::chdir(here.c_str());
  std::filesystem::remove_all(dir);
  state.SetLabel("error path: no vantolis.ini");
}
BENCHMARK(BM_StartUpWithoutIniToItsMessage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantolis

BENCHMARK_MAIN();
