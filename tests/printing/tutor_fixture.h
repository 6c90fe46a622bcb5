/*
 * Supplies a fixed clock and a random source that answers 0, so that a test varies only by what it
 * scripts on the presenter and the ports.
 */
#pragma once
// A tutor over a scripted console and two scripted printer ports.

#include "host/printer_scripted.h"
#include "host/scripted_presenter.h"
#include "tests/support/plain_paths.h"
#include "tutor/session/tutor.h"

namespace vantolis {

struct PrintingTutor {
  struct FixedClock : Clock {
    LocalTime Now() override { return {}; }
  };
  struct NoRandom : RandomSource {
    int Below(int) override { return 0; }
  };

  PrintingTutor() { tutor.screen.printers.text.Bind(1); }

  // Declaration order matters: `host` takes the members above it, and `tutor` takes `host`.
  ScriptedPresenter presenter;
  FixedClock clock;
  NoRandom random;
  ScriptedPrinterPort lpt1;
  ScriptedPrinterPort lpt2;
  TutorHost host{presenter,       clock,
                 random,          testing_support::PlainPaths(),
                 "/nonexistent/", PrinterPorts{&lpt1, &lpt2}};
  Tutor tutor{host};
};

}  // namespace vantolis
