// MessageBox over any text: the wrap never writes outside the message area
// and always ends.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/scripted_presenter.h"
#include "tests/support/plain_paths.h"
#include "tutor/screen/primitives.h"
#include "tutor/session/tutor.h"

namespace {
// A fixed time and a fixed random number make a run depend on the input bytes alone, so a failing
// input can be replayed.
struct NoClock : vantolis::Clock {
  vantolis::LocalTime Now() override { return {}; }
};
struct NoRandom : vantolis::RandomSource {
  int Below(int) override { return 0; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  vantolis::ScriptedPresenter presenter;
  NoClock clock;
  NoRandom random;
  vantolis::TutorHost host{presenter, clock, random, vantolis::testing_support::PlainPaths(),
                           "/nonexistent/"};
  vantolis::Tutor tutor(host);
  // The key is queued before the call, so that the wait inside MessageBox finds one and the call
  // can return.
  presenter.Key(' ');
  vantolis::MessageBox(tutor.screen, tutor.run, text);
  // The screen as it stood at the first wait; at() throws if there was no wait, which also fails
  // the run.
  const vantolis::TextScreen& shown = presenter.screens_at_waits().at(0);
  for (int row = 1; row <= 25; ++row) {
    // Rows 17 to 21 may hold the message; the other 20 must stay blank.
    if (row >= 17 && row <= 21) continue;
    if (shown.RowText(row) != std::string(80, ' ')) __builtin_trap();
  }
  return 0;
}
