// Key to screen through the real input pump and the real terminal presenter:
// the tutor runs in this process on a pseudo-terminal of 80 x 25 (standard
// input and output are the pty while it runs) over a staged program
// directory, a reader thread drains the terminal's output, and each
// iteration types one key and waits until the screen it changes has been
// written. The time is from the key to the last byte of that screen; start-up
// and the save at the end (the terminal is hung up) lie outside it. The
// baseline is a trivial ncurses program on a pty of its own, driven the same
// way in the same run.
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "host/host_services.h"
#include "host/terminal_presenter.h"
#include "pty_screen.h"
#include "session_as_main.h"
#include "staged_program.h"

namespace vantolis {
namespace {

using bench::PtyScreen;

constexpr std::string_view kRight = "\x1b[C";
constexpr std::string_view kDown = "\x1b[B";

// Times one key per iteration; `cpu` gives the program's processor time so
// far. Answers false when a key changed nothing on the screen.
bool TimeKeys(benchmark::State& state, PtyScreen& pty, std::string_view key,
              const std::function<std::chrono::nanoseconds()>& cpu) {
  double bytes = 0;
  std::chrono::nanoseconds own{0};
  std::vector<double> times_us;
  bool every_key_drew = true;
  for ([[maybe_unused]] auto _ : state) {
    const auto cpu_before = cpu();
    const auto sent = PtyScreen::Clock::now();
    pty.Send(key);
    const PtyScreen::Output out = pty.Settle();
    own += cpu() - cpu_before;
    if (out.bytes == 0) every_key_drew = false;
    bytes += static_cast<double>(out.bytes);
    const double seconds = std::chrono::duration<double>(out.last - sent).count();
    state.SetIterationTime(seconds);
    times_us.push_back(seconds * 1e6);
  }
  // The machine is shared: the median is steadier than the mean in Time.
  std::nth_element(times_us.begin(), times_us.begin() + std::ssize(times_us) / 2, times_us.end());
  if (!times_us.empty()) state.counters["median_us"] = times_us[times_us.size() / 2];
  state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
  state.counters["own_cpu_us"] = benchmark::Counter(static_cast<double>(own.count()) / 1e3,
                                                    benchmark::Counter::kAvgIterations);
  return every_key_drew;
}

// Standard input and output are the pty's while this lives.
class StandardStreamsOn {
 public:
  explicit StandardStreamsOn(int fd) {
    std::cout.flush();
    std::fflush(stdout);
    ::dup2(fd, STDIN_FILENO);
    ::dup2(fd, STDOUT_FILENO);
  }
  ~StandardStreamsOn() {
    std::fflush(stdout);
    ::dup2(in_, STDIN_FILENO);
    ::dup2(out_, STDOUT_FILENO);
    ::close(in_);
    ::close(out_);
  }
  StandardStreamsOn(const StandardStreamsOn&) = delete;
  StandardStreamsOn& operator=(const StandardStreamsOn&) = delete;

 private:
  int in_ = ::dup(STDIN_FILENO);
  int out_ = ::dup(STDOUT_FILENO);
};

std::chrono::nanoseconds ThreadCpu(clockid_t clock) {
  timespec t{};
  ::clock_gettime(clock, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// A returning student with unknown 2: the welcome picture, a key, the
// screen about the menus, a key, the menu line; in the box, Enter opens the
// first item's box of data and spectra.
void BM_KeyToScreenOnPty(benchmark::State& state) {
  const bool in_box = state.range(0) == 1;
  const bench::StagedProgram program;
  const std::string here = CurrentDirectory();
  ::setenv("TERM", "xterm-256color", 1);
  ::setenv("LC_ALL", "C.UTF-8", 1);
  PtyScreen pty(25, 80);
  std::string error;
  std::atomic<bool> opened{false};
  {
    const StandardStreamsOn streams(pty.slave());
    std::thread session([&] {
      auto presenter = OpenTerminalPresenter(error);
      if (!presenter) return;
      opened = true;
      (void)bench::RunSessionAsMainDoes(*presenter, program.dir(), here);
    });
    clockid_t session_clock{};
    pthread_getcpuclockid(session.native_handle(), &session_clock);
    pty.Settle(std::chrono::milliseconds(150));
    for (const std::string_view key : {"\r", " "}) {
      pty.Send(key);
      pty.Settle(std::chrono::milliseconds(150));
    }
    if (in_box) {
      pty.Send("\r");
      pty.Settle(std::chrono::milliseconds(150));
    }
    const bool drew =
        TimeKeys(state, pty, in_box ? kDown : kRight, [&] { return ThreadCpu(session_clock); });
    pty.HangUp();  // the session saves the work and ends
    session.join();
    if (!opened) state.SkipWithError(("no terminal presenter: " + error).c_str());
    if (!drew) state.SkipWithError("a key changed nothing on the screen");
  }
  state.SetLabel(in_box ? "Down in the data box" : "Right on the menu line");
}
BENCHMARK(BM_KeyToScreenOnPty)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A trivial ncurses program that moves a highlight along a menu line for
// each key (bench/baselines/trivial_curses.cpp), on a pty of its own.
void BM_KeyToScreenTrivialCursesBaseline(benchmark::State& state) {
  PtyScreen pty(25, 80);
  const pid_t child = bench::SpawnOnPty(pty, VANTOLIS_TRIVIAL_CURSES);
  pty.Settle(std::chrono::milliseconds(150));
  const bool drew = TimeKeys(state, pty, kRight, [&] { return bench::ProcessCpu(child); });
  pty.Send("q");
  pty.Settle();
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!drew) state.SkipWithError("a key changed nothing on the screen");
  state.SetLabel("baseline: trivial ncurses, Right");
}
BENCHMARK(BM_KeyToScreenTrivialCursesBaseline)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantolis

BENCHMARK_MAIN();
