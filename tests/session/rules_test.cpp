// The rules of good practice: what a request for a test, a spectrum or a
// derivative gives, what F2 says about a result, and the predicates the help
// and the naming use. A session through the whole tutor, then the rules one
// by one on a tutor whose records are set in memory.
#include <gtest/gtest.h>

#include "session_fixture.h"
#include "tests/support/plain_paths.h"
#include "tutor/rules/gating.h"
#include "tutor/rules/result_requests.h"
#include "tutor/session/data_requests.h"

namespace vantolis::session_test {
namespace {

constexpr char kPrecluded[] =
    "This test is precluded by data that you already have. Use the help option for more detail.";
constexpr char kTooSpecific[] =
    "A more general test should be done first. Use the help option for more detail.";
constexpr char kTooEarly[] =
    "Mandatory tests have not been completed. Use the help option at the main menu line for more "
    "detail.";
constexpr char kFormedFromPrimaryAlcohol[] =
    "This derivative is formed since the unknown is a primary alcohol.";
constexpr char kDisabled[] = "This help option has been disabled by your supervisor.";

TEST(RulesSession, RefusalsAreRecordedAndReachUserTxt) {
  SessionRun run;
  run.ini.lines[16] = "2";                 // result help for group 1 only
  run.catalogue.prerequisites[53] = "40";  // 53 waits for 40
  run.unknowns[5].precludes[40] = "24";    // the result of 40 rules out 24
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret();
  p.Right().Ret().Ret();        // Tests, class 17: items 40, 53, 24, 26
  p.Down().Ret().Ret();         // 53: too specific
  p.F2().Ret();                 // why
  p.Up().Ret().Ret();           // 40: its result; 24 is now ruled out
  p.Down().Down().Ret().Ret();  // 24: precluded
  p.F2().Ret();                 // why
  p.Up().Ret().Ret();           // 53 now given
  p.F2().Ret();                 // help about its result
  p.Esc();
  p.Right().Ret().Ret();        // Derivatives, class 17: 81, 79, 99, 71
  p.Ret().Ret();                // 81 before the essential tests 9 and 10
  p.Esc().Left().Left().Ret();  // the data box
  p.Ret().Ret();                // item 9
  p.Right().Down().Down().Down().Down().Down().Ret().Ret();  // entry 12: item 10
  p.Esc().Right().Right().Ret().Ret();                       // Derivatives, class 17
  p.Ret().Ret();                                             // 81: not one of this unknown's
  p.Esc().Ret();                                             // the class box again
  p.Right().Down().Down().Down().Ret();                      // entry 13: class 1 (61, 65, 98, ...)
  p.Ret().Ret();                                             // 61: a suitable derivative
  p.F2().Ret();                                              // why it was formed
  p.Esc().Right().Right().Right().Ret().Ret();               // quit
  const auto outcome = run.Run();
  ASSERT_FALSE(outcome.exhausted);

  EXPECT_EQ(run.Messages(), (std::vector<std::string>{
                                kTooSpecific,
                                "Do a more general test before item 53.",
                                "Result of item 40 for unknown 05",
                                kPrecluded,
                                "Item 24 is ruled out by an earlier result.",
                                "Result of item 53 for unknown 05",
                                "Result help of item 53.",
                                kTooEarly,
                                "Result of item 9 for unknown 05",
                                "Result of item 10 for unknown 05",
                                "This is an unsuitable derivative.",
                                "Derivative 61 melts at 120 C",
                                kFormedFromPrimaryAlcohol,
                                "Goodbye Anne. Come back soon to continue solving more unknowns.",
                            }));
  const auto lines = run.ReadLines("user.txt");
  ASSERT_EQ(lines.size(), 17U);
  const auto flags = [](std::initializer_list<int> set, std::size_t length) {
    std::string line(length, '0');
    for (const int i : set) line[static_cast<std::size_t>(i - 1)] = '1';
    return line;
  };
  EXPECT_EQ(lines[4], flags({9, 10, 40, 53, 61}, 99));  // Obtained
  EXPECT_EQ(lines[6], flags({24}, 60));                 // Precluded
  EXPECT_EQ(lines[7], flags({24}, 60));                 // PrecludedTried
  EXPECT_EQ(lines[8], flags({53}, 60));                 // TooSpecificTried
  EXPECT_EQ(lines[9], flags({53}, 60));                 // ResultHelpUsed
  EXPECT_EQ(lines[11], flags({21}, 39));                // DerivativeTooEarly: item 81
  EXPECT_EQ(lines[12], flags({21}, 39));                // UnsuitableDerivative: item 81
}

TEST(RulesSession, ASpectrumIsShownWhateverCameBeforeAndItsHelpFollowsTheLevel) {
  struct Case {
    std::string help_level;
    bool help_used;
  } cases[] = {{"2", true}, {"1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("ResultHelpLevel " + c.help_level);
    SessionRun run;
    run.ini.lines[16] = c.help_level;
    run.unknowns[5].precludes[9] = "08";  // the result of 9 rules out the infrared spectrum
    run.WriteAll();
    auto& p = run.presenter;
    p.Ret().Ret();                        // the data box
    p.Ret().Ret();                        // item 9
    p.Down().Down().Down().Down().Ret();  // entry 5: item 8, the infrared spectrum
    p.F2().Key('x');                      // its help line, then leave the picture
    p.Esc();
    EXPECT_TRUE(run.Run().exhausted);
    EXPECT_EQ(run.presenter.pictures_shown() > 1, true);  // the welcome, then the spectrum
    const UserProgress& progress = run.tutor->progress;
    EXPECT_TRUE(progress.Obtained[8]);
    EXPECT_TRUE(progress.Precluded[8]);
    EXPECT_EQ(progress.ResultHelpUsed[8], c.help_used);
    // Back in text mode the status line, the menu line and the box are drawn
    // again, with the highlight where it was.
    bool redrawn = false;
    for (const TextScreen& s : run.Screens()) {
      if (s.RowText(1).find("You have unknown number 5") != std::string::npos &&
          s.At(5, 9).attr == 0x4F && s.RowText(9).find("Item 8") != std::string::npos) {
        redrawn = true;
      }
    }
    EXPECT_TRUE(redrawn);
  }
}

// A tutor with its records set in memory, answering every message box.
class Rules : public ::testing::Test {
 protected:
  Rules() {
    tutor.settings.TestsBeforeDerivatives = true;
    tutor.settings.DerivativesBeforeName = true;
    tutor.settings.ResultHelpLevel = 4;
    tutor.unknown.Group = 1;
    for (int i = 1; i <= 99; ++i) {
      tutor.catalogue.HasPrerequisites[i] = false;
      tutor.catalogue.GeneralFirstHelp[i] = "first " + std::to_string(i);
      tutor.catalogue.PrecludedHelp[i] = "precluded " + std::to_string(i);
    }
    for (int i = 1; i <= 60; ++i) {
      tutor.unknown.ResultText[i] = "result " + std::to_string(i);
      tutor.unknown.ResultHelp[i] = "help " + std::to_string(i);
      tutor.unknown.Precludes[i] = "#";
    }
    tutor.unknown.EssentialAll = "0910";
    tutor.unknown.EssentialOneOf = "";
    tutor.unknown.Derivatives = "6175";
    tutor.unknown.DerivativeResult[1] = "d61";
    tutor.unknown.DerivativeResult[2] = "d75";
    tutor.unknown.ClassText = "ketone";
  }

  // The text the request showed in the message box.
  template <typename F>
  std::string Shown(F&& request) {
    presenter.Enter();
    request();
    return BoxText(presenter.screens_at_waits().back()).value_or("(no box)");
  }

  SessionPresenter presenter;
  FixedClock clock;
  QueuedRandom random;
  TutorHost host{presenter, clock, random, testing_support::PlainPaths(), "/nonexistent/"};
  Tutor tutor{host};
};

TEST_F(Rules, ATestWithPrerequisitesWaitsForOneOfThem) {
  tutor.catalogue.HasPrerequisites[12] = true;
  tutor.catalogue.Prerequisites[12] = "0405";
  EXPECT_EQ(Shown([&] { RequestTest(tutor, 12); }), kTooSpecific);
  EXPECT_TRUE(tutor.progress.TooSpecificTried[12]);
  EXPECT_FALSE(tutor.progress.Obtained[12]);
  EXPECT_EQ(Shown([&] { HelpAboutResult(tutor, 12); }), "first 12");
  tutor.progress.Obtained[5] = true;
  EXPECT_EQ(Shown([&] { RequestTest(tutor, 12); }), "result 12");
  EXPECT_TRUE(tutor.progress.Obtained[12]);
  // An empty sixth line is not "0": such an item waits for nothing that can come.
  tutor.catalogue.HasPrerequisites[13] = true;
  tutor.catalogue.Prerequisites[13] = "";
  EXPECT_EQ(Shown([&] { RequestTest(tutor, 13); }), kTooSpecific);
}

TEST_F(Rules, AResultPrecludesItsListAndAPrecludedTestIsRefused) {
  tutor.unknown.Precludes[20] = "2122";
  EXPECT_EQ(Shown([&] { RequestTest(tutor, 20); }), "result 20");
  EXPECT_TRUE(tutor.progress.Precluded[21]);
  EXPECT_TRUE(tutor.progress.Precluded[22]);
  EXPECT_FALSE(tutor.progress.Precluded[23]);
  EXPECT_EQ(Shown([&] { RequestTest(tutor, 21); }), kPrecluded);
  EXPECT_TRUE(tutor.progress.PrecludedTried[21]);
  // Its help explains at every help level.
  tutor.settings.ResultHelpLevel = 1;
  EXPECT_EQ(Shown([&] { HelpAboutResult(tutor, 21); }), "precluded 21");
  // A list naming items outside 1..60 changes nothing outside the tables.
  tutor.unknown.Precludes[30] = "00996x";
  EXPECT_EQ(Shown([&] { RequestTest(tutor, 30); }), "result 30");
}

TEST_F(Rules, HelpAboutAResultFollowsTheOrderOfItsChecks) {
  EXPECT_EQ(Shown([&] { HelpAboutResult(tutor, 30); }), "Get the result before seeking help.");
  tutor.progress.Obtained[30] = true;
  EXPECT_EQ(Shown([&] { HelpAboutResult(tutor, 30); }), "help 30");
  EXPECT_TRUE(tutor.progress.ResultHelpUsed[30]);
  struct Case {
    int level, group;
    bool allowed;
  } cases[] = {{3, 2, true},  {3, 3, false}, {2, 1, true}, {2, 2, false},
               {1, 1, false}, {4, 3, true},  {9, 3, true}, {-5, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", group " << c.group);
    tutor.settings.ResultHelpLevel = static_cast<std::int8_t>(c.level);
    tutor.unknown.Group = static_cast<std::uint8_t>(c.group);
    EXPECT_EQ(ResultHelpAllowed(tutor.work()), c.allowed);
    EXPECT_EQ(Shown([&] { HelpAboutResult(tutor, 30); }), c.allowed ? "help 30" : kDisabled);
  }
}

TEST_F(Rules, DerivativesWaitForTheEssentialTestsAndMustSuit) {
  EXPECT_EQ(Shown([&] { RequestDerivative(tutor, 61); }), kTooEarly);
  EXPECT_TRUE(tutor.progress.DerivativeTooEarly[1]);
  EXPECT_EQ(Shown([&] { RequestDerivative(tutor, 99); }), kTooEarly);
  EXPECT_TRUE(tutor.progress.DerivativeTooEarly[39]);
  tutor.progress.Obtained[9] = true;
  tutor.progress.Obtained[10] = true;
  EXPECT_EQ(Shown([&] { RequestDerivative(tutor, 75); }), "d75");
  EXPECT_TRUE(tutor.progress.Obtained[75]);
  EXPECT_EQ(Shown([&] { RequestDerivative(tutor, 80); }), "This is an unsuitable derivative.");
  EXPECT_TRUE(tutor.progress.UnsuitableDerivative[20]);
  EXPECT_FALSE(tutor.progress.Obtained[80]);
  EXPECT_EQ(Shown([&] { HelpAboutResult(tutor, 75); }),
            "This derivative is formed since the unknown is a ketone.");
  // A derivative listed twice gives the result of its last place.
  tutor.unknown.Derivatives = "617561";
  tutor.unknown.DerivativeResult[3] = "d61 again";
  EXPECT_EQ(Shown([&] { RequestDerivative(tutor, 61); }), "d61 again");
  // Without the rule the essential tests are not asked for.
  tutor.progress.Obtained[9] = false;
  tutor.settings.TestsBeforeDerivatives = false;
  EXPECT_EQ(Shown([&] { RequestDerivative(tutor, 75); }), "d75");
}

TEST_F(Rules, AnUnknownWithoutDerivatives) {
  tutor.unknown.Derivatives = "#";
  tutor.progress.Obtained[9] = true;
  tutor.progress.Obtained[10] = true;
  for (const int d : {61, 75, 99}) {
    SCOPED_TRACE(d);
    EXPECT_EQ(Shown([&] { RequestDerivative(tutor, d); }),
              "No derivatives are available for this compound.");
    EXPECT_FALSE(tutor.progress.UnsuitableDerivative[d - 60]);
    EXPECT_FALSE(tutor.progress.Obtained[d]);
  }
  EXPECT_TRUE(DerivativeRequirementMet(tutor.work()));
}

TEST_F(Rules, ThePredicates) {
  struct Case {
    const char* what;
    std::vector<int> obtained;
    std::string all, one_of;
    bool tests_rule, derivatives_rule;
    bool essential, derivative;
  } cases[] = {
      {"nothing obtained", {}, "0910", "", true, true, false, false},
      {"all essential, no derivative", {9, 10}, "0910", "", true, true, true, false},
      {"all essential and a derivative", {9, 10, 75}, "0910", "", true, true, true, true},
      {"one of is missing", {9, 10}, "0910", "2021", true, true, false, false},
      {"one of is there", {9, 10, 21}, "0910", "2021", true, true, true, false},
      {"empty lists", {}, "", "", true, true, true, false},
      {"three spectra replace both", {2, 3, 8}, "0910", "", true, true, true, true},
      {"proton and infrared with the tests", {9, 10, 2, 8}, "0910", "", true, true, true, true},
      {"proton and infrared without the tests", {2, 8}, "0910", "", true, true, false, false},
      {"two spectra are not three", {2, 15}, "", "", true, true, true, false},
      {"rules switched off", {}, "0910", "", false, false, true, true},
      {"only the derivative rule", {}, "0910", "", false, true, true, false},
      {"a pair that is no number", {9}, "09xx", "", true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tutor.progress.Obtained.Clear();
    for (const int i : c.obtained) tutor.progress.Obtained[i] = true;
    tutor.unknown.EssentialAll = c.all;
    tutor.unknown.EssentialOneOf = c.one_of;
    tutor.settings.TestsBeforeDerivatives = c.tests_rule;
    tutor.settings.DerivativesBeforeName = c.derivatives_rule;
    EXPECT_EQ(EssentialTestsDone(tutor.work()), c.essential);
    EXPECT_EQ(DerivativeRequirementMet(tutor.work()), c.derivative);
  }
}

}  // namespace
}  // namespace vantolis::session_test
