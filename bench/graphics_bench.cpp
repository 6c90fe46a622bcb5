// Drawing the pictures: each spectrum of the fixture unknown on a bare
// surface, the whole plot and the welcome screen through the tutor with their
// prompts (one key ends each), and a picture encoded as PNG.
#include <benchmark/benchmark.h>

#include "host/png_image.h"
#include "host/scripted_presenter.h"
#include "tests/graphics/fixture_spectra.h"
#include "tests/support/plain_paths.h"
#include "tutor/graphics/spectra.h"
#include "tutor/screen/graphics_mode.h"
#include "tutor/screen/spectrum_plots.h"
#include "tutor/session/tutor.h"

namespace vantolis {
namespace {

using testing_graphics::Fixture;

struct FixedClock : Clock {
  LocalTime Now() override { return {}; }
};
struct NoRandom : RandomSource {
  int Below(int) override { return 0; }
};

template <typename Draw>
void DrawPicture(benchmark::State& state, Draw draw) {
  GraphicsSurface surface;
  for ([[maybe_unused]] auto _ : state) {
    surface.ClearPicture();
    draw(surface);
    benchmark::DoNotOptimize(surface.image().pixels.data());
  }
}

void BM_PmrPicture(benchmark::State& state) {
  const auto& f = Fixture();
  DrawPicture(state, [&](GraphicsSurface& g) {
    DrawPmrPicture(g, f.pmr_caption, f.pmr1, f.pmr2, f.pmr3, f.pmr4);
  });
}
void BM_MassPicture(benchmark::State& state) {
  const auto& f = Fixture();
  DrawPicture(state, [&](GraphicsSurface& g) { DrawMassPicture(g, f.mass_caption, f.mass); });
}
void BM_IrPicture(benchmark::State& state) {
  const auto& f = Fixture();
  DrawPicture(state, [&](GraphicsSurface& g) { DrawIrPicture(g, f.ir_caption, f.ir1, f.ir2); });
}
void BM_CnmrPicture(benchmark::State& state) {
  const auto& f = Fixture();
  DrawPicture(state, [&](GraphicsSurface& g) { DrawCnmrPicture(g, f.carbon_caption, f.carbon); });
}
BENCHMARK(BM_PmrPicture);
BENCHMARK(BM_MassPicture);
BENCHMARK(BM_IrPicture);
BENCHMARK(BM_CnmrPicture);

// Through the tutor: the picture, the prompt box and its flood fill, the
// picture handed to the presenter, one key, back to text.
struct TutorBench {
  TutorBench() {
    (void)RegisterGraphics(tutor.screen);
    (void)StartGraphics(tutor.screen);
  }
  ScriptedPresenter presenter;
  FixedClock clock;
  NoRandom random;
  TutorHost host{presenter, clock, random, testing_support::PlainPaths(), "/nonexistent/"};
  Tutor tutor{host};
};

void BM_PmrSpectrumWithPrompt(benchmark::State& state) {
  const auto& f = Fixture();
  TutorBench b;
  const PromptOptions prompt{"Help about this spectrum.", false, Lpt::kNone,
                             GraphicsPrinter::kNone};
  for ([[maybe_unused]] auto _ : state) {
    b.presenter.Key(' ');
    (void)DrawPmrSpectrum(b.tutor.screen, f.pmr_caption, f.pmr1, f.pmr2, f.pmr3, f.pmr4, prompt);
  }
}
BENCHMARK(BM_PmrSpectrumWithPrompt);

void BM_WelcomeScreen(benchmark::State& state) {
  TutorBench b;
  for ([[maybe_unused]] auto _ : state) {
    b.presenter.Key(' ');
    WelcomeScreen(b.tutor.screen, "Anna", kVersionLine, false, Lpt::kNone, GraphicsPrinter::kNone);
  }
}
BENCHMARK(BM_WelcomeScreen);

void BM_EncodePng(benchmark::State& state) {
  const auto& f = Fixture();
  GraphicsSurface surface;
  DrawPmrPicture(surface, f.pmr_caption, f.pmr1, f.pmr2, f.pmr3, f.pmr4);
  const IndexedPicture picture = ToPicture(surface.image());
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(EncodePng(picture));
}
BENCHMARK(BM_EncodePng);

}  // namespace
}  // namespace vantolis

BENCHMARK_MAIN();
