// The terminal presenter in a real pseudo-terminal, with this test as the
// terminal: it answers the queries as a terminal that speaks the graphics
// protocol, as a sixel terminal, as one without either, or not at all, and
// reads what the presenter draws.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/console.h"
#include "host/terminal_presenter.h"

namespace vantolis {
namespace {

enum class Answer { kGraphics, kSixel, kNoSixel, kSilent };

// The child's part: a picture, then the text screen with the key it got;
// its exit status is the scan code (or character) of the first key.
[[noreturn]] void Child(const char* locale, PictureChoice pictures) {
  ::setenv("TERM", "xterm-256color", 1);
  ::setenv("LC_ALL", locale, 1);
  ::unsetenv("TMUX");
  std::string error;
  auto presenter = OpenTerminalPresenter(error, pictures);
  if (!presenter) _exit(200);
  IndexedImage picture;
  for (int y = 100; y < 200; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) picture.Set(x, y, 14);
  }
  presenter->PresentGraphics(picture);
  presenter->WaitForInput(-1);
  const auto key = presenter->TakeKey();
  Console console(*presenter);
  console.WriteText("\xC9\xCD\xBB key seen");  // ╔═╗
  // Bytes that are control codes in ASCII: a data file may hold them.
  console.WriteText(std::string_view("\x01\x07\x08\x0a\x0d\x1b[2J\x7f\x00\x9b", 12));
  console.Present();
  // Two beeps of several tones each: one bell each.
  for (int beep = 0; beep < 2; ++beep) {
    for (const int hz : {400, 200, 400, 100}) {
      presenter->StartTone(hz);
      presenter->Sleep(5);
    }
    presenter->StopTone();
  }
  presenter->Sleep(50);
  presenter.reset();
  _exit(key ? (key->ch != 0 ? key->ch : key->scan) : 201);
}

// Where the first Braille pattern (U+2800..U+28FF in UTF-8) lies in `bytes`.
std::size_t FindBraille(std::string_view bytes) {
  for (std::size_t i = 0; i + 2 < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    if (lead == 0xE2 && second >= 0xA0 && second <= 0xA3) return i;
  }
  return std::string_view::npos;
}

struct PtyRun {
  std::string output;
  int status = -1;
};

PtyRun RunInPty(Answer answer, const std::string& key, const char* locale = "C.UTF-8",
                PictureChoice pictures = PictureChoice::kAuto) {
  int master = -1;
  winsize size{};
  size.ws_row = 30;
  size.ws_col = 100;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) Child(locale, pictures);
  PtyRun run;
  if (pid < 0) return run;
  // A forced choice asks the terminal nothing.
  const bool forced = pictures != PictureChoice::kAuto;
  bool answered = forced, key_sent = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      break;
    }
    pollfd fd{master, POLLIN, 0};
    if (::poll(&fd, 1, 50) > 0) {
      char buffer[65536];
      const ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n <= 0) break;  // the child ended and closed the terminal
      run.output.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t asked = run.output.find("\x1b[c");
    if (!answered && asked != std::string::npos) {
      answered = true;
      const char* reply = answer == Answer::kSixel      ? "\x1b[?62;4;22c"
                          : answer == Answer::kGraphics ? "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c"
                                                        : "\x1b[?1;2c";
      if (answer != Answer::kSilent) (void)!::write(master, reply, std::strlen(reply));
    }
    // The key once the picture is out: a string's end (sixel, the graphics
    // protocol), a half block or a full Braille cell after the queries.
    const std::string_view after = forced ? std::string_view(run.output)
                                   : asked == std::string::npos
                                       ? std::string_view()
                                       : std::string_view(run.output).substr(asked);
    // In ASCII (a locale that is not UTF-8) the yellow band shows as cells on
    // a light yellow background.
    const bool drawn = after.find("\x1b\\") != std::string::npos ||
                       after.find("\xE2\x96\x80") != std::string::npos ||
                       FindBraille(after) != std::string::npos ||
                       after.find("\x1b[103m") != std::string::npos;
    if (answered && drawn && !key_sent) {
      ::usleep(100 * 1000);
      key_sent = true;
      (void)!::write(master, key.data(), key.size());
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(master);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(TerminalPresenterInAPty, ASixelTerminalGetsSixelGraphics) {
  const PtyRun run = RunInPty(Answer::kSixel, "\x1bOQ");  // F2
  EXPECT_EQ(run.status, 60);
  const auto dcs = run.output.find("\x1bP");
  ASSERT_NE(dcs, std::string::npos);
  EXPECT_NE(run.output.find('q', dcs), std::string::npos);  // the sixel introducer
  EXPECT_EQ(run.output.find("\xE2\x96\x80"), std::string::npos) << "half blocks as well";
  EXPECT_NE(run.output.find("\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 key seen"), std::string::npos);
}

TEST(TerminalPresenterInAPty, TheGraphicsProtocolWhereItIsAnswered) {
  const PtyRun run = RunInPty(Answer::kGraphics, "x");
  EXPECT_EQ(run.status, 'x');
  const auto picture = run.output.find("\x1b_Ga=T,f=100,");
  ASSERT_NE(picture, std::string::npos);
  EXPECT_NE(run.output.find("\x1b_Ga=d", picture), std::string::npos) << "removed for the text";
  EXPECT_EQ(FindBraille(run.output), std::string::npos) << "Braille as well";
  EXPECT_NE(run.output.find("\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 key seen"), std::string::npos);
}

TEST(TerminalPresenterInAPty, OtherTerminalsGetBrailleOrHalfBlocksWithoutUtf8) {
  const struct {
    const char* name;
    Answer answer;
    const char* locale;
    bool braille;
  } cases[] = {
      {"no sixel", Answer::kNoSixel, "C.UTF-8", true},
      {"no answer", Answer::kSilent, "C.UTF-8", true},
      {"not UTF-8", Answer::kNoSixel, "C", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PtyRun run = RunInPty(c.answer, "\xc3\xa9", c.locale);  // é
    EXPECT_EQ(run.status, 130);
    EXPECT_EQ(run.output.find("\x1bP"), std::string::npos);
    EXPECT_EQ(run.output.find("\x1b_Ga=T"), std::string::npos);
    EXPECT_EQ(FindBraille(run.output) != std::string::npos, c.braille);
    if (c.braille) {
      EXPECT_NE(run.output.find("\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 key seen"),
                std::string::npos);
    } else {
      // Half blocks in ASCII (the upper half as a double quote) and the box
      // in the terminal's line-drawing set: no byte of UTF-8 at all.
      EXPECT_EQ(std::count_if(run.output.begin(), run.output.end(),
                              [](char b) { return static_cast<unsigned char>(b) >= 0x80; }),
                0);
      EXPECT_NE(run.output.find("\""), std::string::npos) << "half blocks";
      EXPECT_NE(run.output.find("lqk\x1b(B"), std::string::npos);
      EXPECT_NE(run.output.find(" key seen"), std::string::npos);
    }
  }
}

TEST(TerminalPresenterInAPty, NoControlByteOfTheScreenReachesTheTerminalButTheBell) {
  // Box characters, the text and nothing else: every byte written outside an
  // escape sequence is printable UTF-8.
  const PtyRun run = RunInPty(Answer::kNoSixel, "x");
  ASSERT_EQ(run.status, 'x');
  EXPECT_NE(
      run.output.find("\xE2\x98\xBA\xE2\x80\xA2\xE2\x97\x98\xE2\x97\x99\xE2\x99\xAA\xE2\x86\x90[2J"
                      "\xE2\x8C\x82 \xC2\xA2"),
      std::string::npos)
      << "the PC glyphs: smiley, bullet, inverse bullet, inverse circle, note, arrow, house, cent";
  int bells = 0;
  for (std::size_t i = 0; i < run.output.size(); ++i) {
    const auto b = static_cast<unsigned char>(run.output[i]);
    if (b == 0x07) ++bells;
    if (b == 0x1b || b == '\r' || b == '\n' || b == '\b' || b == 0x07) continue;
    if (b >= 0x20) continue;
    // Inside an escape sequence other control bytes do not occur either.
    ADD_FAILURE() << "control byte " << int{b} << " at " << i;
  }
  EXPECT_EQ(bells, 2) << "the speaker is one bell per beep";
}

// What a child on the pty writes until it closes the terminal (or falls
// silent for 5 s); the device attributes query, if asked, is answered as a
// terminal without sixel answers it.
std::string ReadUntilClosed(int master) {
  std::string output;
  bool answered = false;
  char buffer[65536];
  for (;;) {
    pollfd fd{master, POLLIN, 0};
    if (::poll(&fd, 1, 5000) <= 0) break;
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
    if (!answered && output.find("\x1b[c") != std::string::npos) {
      answered = true;
      (void)!::write(master, "\x1b[?1;2c", 8);
    }
  }
  return output;
}

// A terminal that cannot place the cursor (TERM=dumb) cannot show the
// screens: it is refused with the message an unknown terminal type gets.
TEST(TerminalPresenterInAPty, ATerminalWithoutCursorAddressingIsRefusedAsAnUnknownOne) {
  const auto error_for = [](const char* term) {
    int master = -1;
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
      ::setenv("TERM", term, 1);
      std::string error;
      const auto presenter = OpenTerminalPresenter(error);
      std::printf("[%s]", presenter ? "opened" : error.c_str());
      std::fflush(stdout);
      _exit(0);
    }
    const std::string output = ReadUntilClosed(master);
    ::waitpid(pid, nullptr, 0);
    ::close(master);
    const auto open = output.rfind('[');
    return open == std::string::npos ? output : output.substr(open);
  };
  const std::string unknown = error_for("no-such-terminal-type");
  EXPECT_EQ(unknown, "[the terminal type (TERM) is not known]");
  EXPECT_EQ(error_for("dumb"), unknown);
}

// Under a locale that is not UTF-8 (here C, plain ASCII) the terminal gets
// ASCII and its own line-drawing set: no byte of 0x80 or above, which a
// Latin-1 terminal would take as C1 controls or as the wrong letters.
TEST(TerminalPresenterInAPty, ATerminalThatIsNotUtf8GetsAsciiAndItsLineDrawingSet) {
  int master = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    ::setenv("TERM", "xterm-256color", 1);
    ::setenv("LC_ALL", "C", 1);
    std::string error;
    auto presenter = OpenTerminalPresenter(error);
    if (!presenter) _exit(200);
    Console console(*presenter);
    // ╔═╗ résultat 20°C ░▒
    console.WriteText(
        "\xC9\xCD\xBB r\x82sultat 20\xF8"
        "C \xB0\xB1 end-of-text");
    console.Present();
    presenter->Sleep(100);
    IndexedImage picture;
    for (int x = 0; x < kGraphicsWidth; ++x) picture.Set(x, 175, 14);
    presenter->PresentGraphics(picture);
    presenter->Sleep(100);
    presenter.reset();
    _exit(0);
  }
  ASSERT_GT(pid, 0);
  const std::string output = ReadUntilClosed(master);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(master);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_NE(output.find("end-of-text"), std::string::npos);
  EXPECT_NE(output.find("resultat 20"), std::string::npos);  // the accent off, the letters kept
  for (std::size_t i = 0; i < output.size(); ++i) {
    ASSERT_LT(static_cast<unsigned char>(output[i]), 0x80) << "byte " << i;
  }
  // The box corners and lines through the terminal's line-drawing set
  // (xterm's: ESC ( 0 selects it; l, q and k are the corner, the line and the
  // corner; f is the degree sign).
  const auto set = output.find("\x1b(0");
  ASSERT_NE(set, std::string::npos);
  EXPECT_NE(output.find("lqk", set), std::string::npos);
}

TEST(TerminalPresenterInAPty, HostIniForcesAKindOfPictureWithoutAskingTheTerminal) {
  const struct {
    const char* name;
    PictureChoice pictures;
    bool sixel, braille, blocks;
  } cases[] = {
      {"sixel", PictureChoice::kSixel, true, false, false},
      {"braille", PictureChoice::kBraille, false, true, false},
      {"blocks", PictureChoice::kBlocks, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PtyRun run = RunInPty(Answer::kSilent, "x", "C.UTF-8", c.pictures);
    EXPECT_EQ(run.status, 'x');
    EXPECT_EQ(run.output.find("\x1b[c"), std::string::npos) << "the attributes were asked for";
    EXPECT_EQ(run.output.find("\x1b_G"), std::string::npos) << "the graphics protocol was asked";
    EXPECT_EQ(run.output.find("\x1bP") != std::string::npos, c.sixel);
    EXPECT_EQ(FindBraille(run.output) != std::string::npos, c.braille);
    EXPECT_EQ(run.output.find("\xE2\x96\x80") != std::string::npos, c.blocks);
  }
}

}  // namespace
}  // namespace vantolis
