// A good student's run through one unknown of each group of the staged
// course, from the menu line to a correct name, over the scripted console:
// the physical state, the spectra, the element and class tests the class
// calls for, one derivative, then the name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/menu_tables.h"
#include "session_fixture.h"

namespace vantolis::session_test {
namespace {

namespace mt = menu_tables;

// The directory is fixed when the test is built. It has to exist when the test runs, since
// directory_iterator throws on a missing path.
const std::filesystem::path kStage = VANTOLIS_STAGE_DIR;

// The position of `entry` in a pull-down box of `entries`, which the tutor
// lays out in two columns when it is long: the keys from the top left entry.
void MoveTo(SessionPresenter& p, std::span<const std::uint8_t> entries, int entry) {
  const auto n = static_cast<int>(entries.size());
  // Up to 10 entries stay in one column. Above that the rows are rounded up, so the first column
  // takes the odd entry: 11 entries give 6 rows, with 6 and 5 entries. This has to match the
  // layout of the real box, or the keys land on another entry.
  const int rows = n > 10 ? (n + 1) / 2 : n;
  int index = -1;
  for (int i = 0; i < n; ++i) {
    if (entries[static_cast<std::size_t>(i)] == entry) index = i;
  }
  // A failed ASSERT leaves only MoveTo. The caller goes on queuing its keys, so later failures in
  // the same test may just follow from this one.
  ASSERT_GE(index, 0) << "item " << entry << " is not in the box";
  // The moves to the right come first, while the selection is on the top row, which both columns
  // have. For index 8 of 12 entries there are 6 rows, so one Right and two Downs reach the third
  // entry of the second column.
  for (int c = 0; c < index / rows; ++c) p.Right();
  for (int r = 0; r < index % rows; ++r) p.Down();
}

// Writes the student's keys ahead of time; nothing is answered until run.Run() plays them. Data,
// ClassTest and Derivative each expect the menu line to rest on its first menu and bring it back
// there, so they can be chained in any number. A change in how many boxes open or close has to be
// matched in their Esc and Left keys, or the steps after it go astray.
class CourseRun {
 public:
  // Copies the files at the top level of the staged course into the run's own directory, leaving
  // subdirectories out, so that the run writes to its copy. The progress is written after the
  // copying; in the other order a staged file of the same name would replace it.
  CourseRun(int unknown, int group) : group_(group) {
    for (const auto& entry : std::filesystem::directory_iterator(kStage)) {
      if (entry.is_regular_file()) {
        std::filesystem::copy_file(entry.path(), run.dir / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
      }
    }
    // Unknowns are stored as two-digit numbers run together, so 5 has to become "05".
    const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    run.progress.AssignedUnknowns = two(unknown);
    run.WriteProgress();
    p().Ret();  // the status screen
  }

  SessionPresenter& p() { return run.presenter; }

  // An item of the data box (the menu line rests on its first menu).
  void Data(int item) {
    // Return opens the box and, once MoveTo has reached the item, chooses it. The next Return
    // answers the result and Esc closes the box. The entries depend on the group, so a wrong
    // group_ would send the keys to the wrong item or fail in MoveTo.
    p().Ret();
    MoveTo(p(), mt::DataItems(group_), item);
    p().Ret().Ret().Esc();
  }
  // The second menu opens two boxes, first the classes and then the tests of the chosen class.
  // Hence two calls of MoveTo, two Escs to close both boxes, and one Left to undo the Right.
  void ClassTest(int klass, int item) {
    p().Right().Ret();
    MoveTo(p(), mt::ClassOrder(), klass);
    p().Ret();
    MoveTo(p(), mt::TestsOfClass(klass), item);
    p().Ret().Ret().Esc().Esc().Left();
  }
  // Works like ClassTest but one menu further on, so two Lefts are needed to return to the first
  // menu.
  void Derivative(int klass, int item) {
    p().Right().Right().Ret();
    MoveTo(p(), mt::ClassOrder(), klass);
    p().Ret();
    MoveTo(p(), mt::DerivativesOfClass(klass), item);
    p().Ret().Ret().Esc().Esc().Left().Left();
  }
  // Types the name in the fourth menu and does not go back to the first, so this has to be the
  // last request of a script.
  void Name(const std::string& name) { p().Right().Right().Right().Ret().Text(name).Ret(); }

  SessionRun run;

 private:
  int group_;
};

// Puts each message on a line of its own, for searching and for the failure output. A text
// searched for has to lie within one message, because the line break and the "  | " mark come
// between two.
std::string Transcript(const SessionRun& run) {
  std::string out;
  for (const auto& m : run.Messages()) out += "  | " + m + "\n";
  return out;
}

// One request of the run: a data item, or a class test or derivative of a class.
struct Step {
  enum Kind { kData, kTest, kDerivative } kind;
  int item;
  int compound_class = 0;
};

// One scripted solution. The group has to be the one the unknown belongs to, because the key moves
// in the data box are worked out from it. The steps are asked in the order given, and that order
// matters: the test fails if the tutor answers that something should be done first.
struct Solving {
  const char* label;
  int unknown;
  int group;
  int compound_class;
  std::vector<Step> steps;
  const char* name;
  std::vector<const char*> results;  // texts the run must have shown
};

class CourseSolving : public ::testing::TestWithParam<Solving> {};

TEST_P(CourseSolving, AGoodStudentReachesTheCorrectName) {
  const Solving& s = GetParam();
  CourseRun c(s.unknown, s.group);
  int spectra = 0;
  for (const Step& step : s.steps) {
    switch (step.kind) {
      case Step::kData:
        c.Data(step.item);
        // The comparison adds 1 for a data item that shows a picture and 0 for any other.
        // Cyclohexanone asks for items 8 and 2, so with the welcome picture 3 are expected; ethyl
        // benzoate asks for 3, 15, 2 and 8, which makes 5.
        spectra += step.item == 2 || step.item == 3 || step.item == 8 || step.item == 15;
        break;
      case Step::kTest:
        c.ClassTest(s.compound_class, step.item);
        break;
      case Step::kDerivative:
        c.Derivative(s.compound_class, step.item);
        break;
    }
  }
  c.Name(s.name);
  // All keys, the name included, have to be queued before this call, which plays the whole
  // session.
  c.run.Run();
  const std::string transcript = Transcript(c.run);
  EXPECT_TRUE(c.run.SeenAnywhere("Congratulations Anne this is correct.")) << transcript;
  for (const char* text : s.results) {
    EXPECT_NE(transcript.find(text), std::string::npos) << text << "\n" << transcript;
  }
  // A correct name is not enough. These two checks make sure that no request was turned back and
  // that the name was not held up by unfinished work.
  EXPECT_EQ(transcript.find("should be done first"), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find("have not been completed"), std::string::npos) << transcript;
  // The welcome picture, then one picture for each spectrum asked for.
  EXPECT_EQ(c.p().pictures_shown(), 1 + spectra);
}

using S = Step;
INSTANTIATE_TEST_SUITE_P(OneOfEachGroup, CourseSolving,
                         ::testing::Values(Solving{"group1_cyclohexanone",
                                                   5,
                                                   1,
                                                   12,
                                                   {{S::kData, 9},
                                                    {S::kData, 12},
                                                    {S::kData, 13},
                                                    {S::kData, 8},
                                                    {S::kData, 2},
                                                    {S::kTest, 41},
                                                    {S::kTest, 30},
                                                    {S::kDerivative, 89}},
                                                   "cyclohexanone",
                                                   {"A yellow precipitate forms at once.",
                                                    "The semicarbazone melts at 166"}},
                                           Solving{"group2_p_cresol",
                                                   36,
                                                   2,
                                                   6,
                                                   {{S::kData, 9},
                                                    {S::kData, 12},
                                                    {S::kData, 1},
                                                    {S::kData, 13},
                                                    {S::kData, 8},
                                                    {S::kData, 2},
                                                    {S::kTest, 37},
                                                    {S::kTest, 20},
                                                    {S::kDerivative, 76}},
                                                   "4-methylphenol",
                                                   {"melts at 189"}},
                                           Solving{"group3_ethyl_benzoate",
                                                   60,
                                                   3,
                                                   9,
                                                   {{S::kData, 9},
                                                    {S::kData, 12},
                                                    {S::kData, 1},
                                                    {S::kData, 13},
                                                    {S::kData, 3},
                                                    {S::kData, 15},
                                                    {S::kData, 2},
                                                    {S::kData, 8},
                                                    {S::kTest, 53},
                                                    {S::kTest, 24},
                                                    {S::kDerivative, 81}},
                                                   "ethyl benzoate",
                                                   {"Gives a solid acid, m.p. 122"}}),
                         [](const ::testing::TestParamInfo<Solving>& param) {
                           // The label becomes part of the test's name, so it has to be unique and
                           // made of letters, digits and underscores only.
                           return std::string(param.param.label);
                         });

}  // namespace
}  // namespace vantolis::session_test
