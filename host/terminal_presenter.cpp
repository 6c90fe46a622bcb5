#include "host/terminal_presenter.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <langinfo.h>
#include <ncursesw/curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include "common/pointer_units.h"
#include "common/word_wrap.h"
#include "host/ascii_glyph.h"
#include "host/cell_picture.h"
#include "host/cp437.h"
#include "host/key_decoder.h"
#include "host/pointer_queue.h"
#include "host/sixel.h"
#include "host/terminal_colours.h"
#include "host/terminal_graphics.h"
#include "host/terminal_picture.h"
#include "host/terminal_signals.h"

namespace vantolis {
namespace {

using Clock = std::chrono::steady_clock;

// Mouse reports for every motion, in SGR form; and their end.
constexpr std::string_view kMouseOn = "\x1b[?1003h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
// Cursor shapes (DECSCUSR): steady underline, steady block, the terminal's own.
constexpr std::string_view kThinCursor = "\x1b[4 q";
constexpr std::string_view kBlockCursor = "\x1b[2 q";
constexpr std::string_view kDefaultCursor = "\x1b[0 q";
// The primary device attributes query.
constexpr std::string_view kAskAttributes = "\x1b[c";
// How long a lone ESC waits for the rest of a sequence before it is the Esc key.
constexpr int kEscapeWait_ms = 30;
// How long the terminal has to answer the attributes query.
constexpr int kAnswerWait_ms = 300;
// The key queue holds at most this many keys (a flood of pasted text is cut).
constexpr std::size_t kMaxQueuedKeys = 1024;

void WriteRaw(std::string_view bytes) {
  std::fflush(stdout);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

std::string Capability(const char* name) {
  char* value = tigetstr(name);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): tigetstr's own answer for "not a string capability"
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

class TerminalPresenter final : public ConsolePresenter {
 public:
  TerminalPresenter(SCREEN* screen, const termios& original, PictureChoice pictures,
                    bool utf8_locale)
      : screen_(screen), original_(original), pictures_choice_(pictures) {
    facts_.utf8_locale = utf8_locale;
  }
  ~TerminalPresenter() override;
  TerminalPresenter(const TerminalPresenter&) = delete;
  TerminalPresenter& operator=(const TerminalPresenter&) = delete;

  void Start();

  void PresentText(const TextScreen& screen) override;
  void PresentGraphics(const IndexedImage& picture) override;
  bool WaitForInput(int timeout_ms) override { return Wait(timeout_ms, /*keys_end_it=*/true); }
  bool WaitForNewInput(int timeout_ms) override { return Wait(timeout_ms, /*keys_end_it=*/false); }
  std::optional<KeyPress> TakeKey() override;
  [[nodiscard]] bool HasMouse() const override { return has_mouse_; }
  [[nodiscard]] MouseReport Mouse() const override { return pointer_.Read(); }
  void PlaceMouse(int x, int y) override;
  void ShowMouse(bool) override {}  // the terminal shows its own pointer
  void StartTone(int hz) override;
  void StopTone() override { tone_on_ = false; }
  void Sleep(int ms) override;

 private:
  [[nodiscard]] bool LargeEnough() const { return COLS >= kScreenColumns && LINES >= kScreenRows; }
  void SetCursorShape(CursorShape shape);
  void PutCell(int y, int x, char32_t ch, attr_t attrs, short pair);
  void UsePair(short pair);
  void DrawText(bool everything);
  void DrawPicture();
  void AskAboutPictures();
  void SettlePictureKind();
  void FinishAsking();
  // Milliseconds left for the answers to the queries about pictures (0 when over).
  [[nodiscard]] int AnswerTimeLeft_ms() const;
  void DrawCells();
  [[nodiscard]] std::string CellsAsBytes() const;
  void DrawGraphicsProtocol();
  void RemoveGraphicsPictures();
  // A graphics protocol command as the terminal must get it (through tmux).
  void WriteGraphicsCommand(std::string_view command);
  void ShowPendingPicture();
  void DrawTooSmall();
  void Redraw();
  void HandleSignals();
  // WaitForInput, where waiting keys end the wait, or WaitForNewInput.
  bool Wait(int timeout_ms, bool keys_end_it);
  // Reads what input is there (waiting up to `wait_ms`, -1 without limit);
  // answers whether any event came.
  bool ReadInput(int wait_ms);
  void Take(const TerminalEvent& event);
  [[nodiscard]] MouseReport ToDriverCoordinates(int col, int row, int buttons) const;

  SCREEN* screen_;
  termios original_;
  TerminalColours colours_{0, 0};  // set up once curses knows the colours
  // Which colour pairs curses has been given: each at its first use, as a
  // screen uses a few of the 256 and curses searches its table for each.
  std::array<bool, 256> pair_ready_{};
  TerminalInputDecoder decoder_;
  std::deque<KeyPress> keys_;
  mutable PointerQueue pointer_;  // Mouse() marks what it read
  bool has_mouse_ = false;
  PictureChoice pictures_choice_;
  TerminalFacts facts_;
  PictureKind picture_kind_ = PictureKind::kBraille;
  bool graphics_shown_ = false;  // a graphics protocol picture is on the screen
  bool tone_on_ = false;
  bool closed_ = false;

  DisplayMode mode_ = DisplayMode::kText;
  TextScreen text_{};
  TextScreen drawn_{};            // what the terminal shows of text_
  bool text_valid_ = false;       // drawn_ matches the terminal
  bool too_small_shown_ = false;  // the request to enlarge the terminal is shown
  IndexedImage picture_{};
  bool picture_pending_ = false;  // picture_ is yet to be drawn
  CellPicture cells_{};           // where the picture lies in cells (not the sixel one)
  std::optional<CursorShape> shape_shown_;

  std::string answer_;   // bytes read while the attributes query is open
  bool asking_ = false;  // the queries about pictures wait for their answers
  bool ask_graphics_ = false;
  bool attributes_answered_ = false;
  Clock::time_point answer_deadline_{};
  Clock::time_point pending_since_{};  // when the decoder began holding bytes back
};

TerminalPresenter::~TerminalPresenter() {
  SettlePictureKind();  // an answer still to come is not left to the shell
  RemoveGraphicsPictures();
  WriteRaw(kMouseOff);
  WriteRaw(kDefaultCursor);
  curs_set(1);
  endwin();
  delscreen(screen_);
  ::tcsetattr(STDOUT_FILENO, TCSAFLUSH, &original_);
  ClearTerminalRestore();
}

void TerminalPresenter::Start() {
  if (has_colors()) {
    start_color();
    colours_ = TerminalColours(COLORS, COLOR_PAIRS);
    if (colours_.PairZeroIsBlack()) assume_default_colors(COLOR_BLACK, COLOR_BLACK);
  }
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // keys are decoded from the bytes, not by curses
  typeahead(-1);          // and curses never reads the input itself

  // Ctrl-S, Ctrl-Q, Ctrl-Z, Ctrl-V and Ctrl-O reach the program as keys;
  // Ctrl-C still interrupts.
  termios modes{};
  if (::tcgetattr(STDIN_FILENO, &modes) == 0) {
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR);
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
    modes.c_cc[VLNEXT] = _POSIX_VDISABLE;
    modes.c_cc[VDISCARD] = _POSIX_VDISABLE;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    def_prog_mode();
  }

  // What the signal handlers write if the process dies: mouse reports off,
  // the terminal's cursor, plain colours, the cursor shown, the old screen.
  std::string reset(kMouseOff);
  reset += kDefaultCursor;
  reset += Capability("sgr0");
  reset += Capability("cnorm");
  reset += Capability("rmcup");
  SetTerminalRestore(STDOUT_FILENO, original_, reset);

  has_mouse_ = !Capability("kmous").empty();
  if (has_mouse_) WriteRaw(kMouseOn);
  erase();
  refresh();

  AskAboutPictures();
}

// Real pixels only where the terminal says it draws them: the graphics
// protocol's query, then the device attributes, whose answer every terminal
// gives and so ends the wait (a terminal that knows the protocol answers it
// first). A forced choice asks nothing. The answers are read with the input
// that follows, so the start goes on while they travel (over a network, too);
// the first picture waits for them (SettlePictureKind).
void TerminalPresenter::AskAboutPictures() {
  const char* term = std::getenv("TERM");
  facts_.term = term != nullptr ? term : "";
  facts_.inside_tmux = InsideTmux(std::getenv("TMUX"), facts_.term);
  if (pictures_choice_ == PictureChoice::kAuto) {
    // The Linux console would print an application string as text.
    ask_graphics_ = facts_.term.rfind("linux", 0) != 0;
    if (ask_graphics_) WriteGraphicsCommand(GraphicsQuery());
    WriteRaw(kAskAttributes);
    decoder_.ExpectApplicationStrings(true);
    answer_deadline_ = Clock::now() + std::chrono::milliseconds(kAnswerWait_ms);
    answer_.assign(1, ' ');  // collecting
    asking_ = true;
    return;
  }
  picture_kind_ = ChoosePictureKind(pictures_choice_, facts_);
}

void TerminalPresenter::SettlePictureKind() {
  while (asking_) ReadInput(AnswerTimeLeft_ms());
}

int TerminalPresenter::AnswerTimeLeft_ms() const {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(answer_deadline_ - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

// The answers are in, or the time for them is over.
void TerminalPresenter::FinishAsking() {
  asking_ = false;
  decoder_.ExpectApplicationStrings(false);
  facts_.offers_sixel = AnswerOffersSixel(answer_);
  facts_.speaks_graphics = ask_graphics_ && AnswerSpeaksGraphics(answer_);
  answer_.clear();
  picture_kind_ = ChoosePictureKind(pictures_choice_, facts_);
}

void TerminalPresenter::WriteGraphicsCommand(std::string_view command) {
  WriteRaw(facts_.inside_tmux ? TmuxPassthrough(command) : std::string(command));
}

void TerminalPresenter::RemoveGraphicsPictures() {
  if (!graphics_shown_) return;
  WriteGraphicsCommand(GraphicsDeleteAll());
  graphics_shown_ = false;
}

void TerminalPresenter::SetCursorShape(CursorShape shape) {
  if (shape_shown_ == shape) return;
  shape_shown_ = shape;
  switch (shape) {
    case CursorShape::kNormal:
      curs_set(1);
      WriteRaw(kThinCursor);
      break;
    case CursorShape::kBlock:
      curs_set(2);
      WriteRaw(kBlockCursor);
      break;
    case CursorShape::kHidden:
      curs_set(0);
      break;
  }
}

chtype LineDrawing(LineGlyph line, char ascii) {
  switch (line) {
    case LineGlyph::kHorizontal:
      return ACS_HLINE;
    case LineGlyph::kVertical:
      return ACS_VLINE;
    case LineGlyph::kUpperLeft:
      return ACS_ULCORNER;
    case LineGlyph::kUpperRight:
      return ACS_URCORNER;
    case LineGlyph::kLowerLeft:
      return ACS_LLCORNER;
    case LineGlyph::kLowerRight:
      return ACS_LRCORNER;
    case LineGlyph::kTeeRight:
      return ACS_LTEE;
    case LineGlyph::kTeeLeft:
      return ACS_RTEE;
    case LineGlyph::kTeeDown:
      return ACS_TTEE;
    case LineGlyph::kTeeUp:
      return ACS_BTEE;
    case LineGlyph::kCross:
      return ACS_PLUS;
    case LineGlyph::kBlock:
      return ACS_BLOCK;
    case LineGlyph::kShade:
      return ACS_CKBOARD;
    case LineGlyph::kDegree:
      return ACS_DEGREE;
    case LineGlyph::kPlusMinus:
      return ACS_PLMINUS;
    case LineGlyph::kBullet:
      return ACS_BULLET;
    case LineGlyph::kArrowLeft:
      return ACS_LARROW;
    case LineGlyph::kArrowRight:
      return ACS_RARROW;
    case LineGlyph::kArrowUp:
      return ACS_UARROW;
    case LineGlyph::kArrowDown:
      return ACS_DARROW;
    case LineGlyph::kLessEqual:
      return ACS_LEQUAL;
    case LineGlyph::kGreaterEqual:
      return ACS_GEQUAL;
    case LineGlyph::kPi:
      return ACS_PI;
    case LineGlyph::kNotEqual:
      return ACS_NEQUAL;
    case LineGlyph::kSterling:
      return ACS_STERLING;
    case LineGlyph::kNone:
      break;
  }
  return static_cast<unsigned char>(ascii);
}

// One character cell. A terminal whose locale is UTF-8 gets the character;
// any other gets ASCII and its own line-drawing set, so that no byte
// 0x80-0x9F (C1 controls to a Latin-1 terminal) is ever sent.
void TerminalPresenter::UsePair(short pair) {
  const auto& pairs = colours_.Pairs();  // pair n is pairs[n - 1]
  const auto index = static_cast<std::size_t>(pair - 1);
  if (pair <= 0 || index >= pairs.size() || index >= pair_ready_.size() || pair_ready_[index]) {
    return;
  }
  init_pair(pair, pairs[index].fg, pairs[index].bg);
  pair_ready_[index] = true;
}

void TerminalPresenter::PutCell(int y, int x, char32_t ch, attr_t attrs, short pair) {
  UsePair(pair);
  if (facts_.utf8_locale) {
    const wchar_t text[2] = {static_cast<wchar_t>(ch), L'\0'};
    cchar_t shown;
    setcchar(&shown, text, attrs, pair, nullptr);
    mvadd_wch(y, x, &shown);
    return;
  }
  const AsciiGlyph glyph = ToAsciiGlyph(ch);
  mvaddch(y, x, LineDrawing(glyph.line, glyph.ascii) | attrs | COLOR_PAIR(pair));
}

void TerminalPresenter::DrawText(bool everything) {
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenColumns; ++col) {
      const Cell cell = text_.At(col, row);
      if (!everything && cell == drawn_.At(col, row)) continue;
      const TerminalColours::Look look = colours_.For(Foreground(cell.attr), Background(cell.attr));
      attr_t attrs = A_NORMAL;
      if (look.bold) attrs |= A_BOLD;
      if (look.reverse) attrs |= A_REVERSE;
      // The bottom-right cell answers ERR; it is drawn.
      PutCell(row - 1, col - 1, Cp437ToUnicode(cell.ch), attrs, look.pair);
    }
  }
  drawn_ = text_;
  text_valid_ = true;
  too_small_shown_ = false;
  move(text_.cursor_row - 1, text_.cursor_col - 1);
  refresh();
  SetCursorShape(text_.cursor_shape);
}

void TerminalPresenter::DrawTooSmall() {
  RemoveGraphicsPictures();
  erase();
  char request[160];
  std::snprintf(request, sizeof request,
                "Please make this terminal at least %d x %d (it is %d x %d).", kScreenColumns,
                kScreenRows, COLS, LINES);
  const std::vector<std::string> lines = WrapAtBlanks(request, std::max(1, COLS - 1));
  for (int row = 0; row < LINES && row < static_cast<int>(lines.size()); ++row) {
    mvaddstr(row, 0, lines[static_cast<std::size_t>(row)].c_str());
  }
  refresh();
  SetCursorShape(CursorShape::kHidden);
  text_valid_ = false;
  too_small_shown_ = true;
}

void TerminalPresenter::ShowPendingPicture() {
  if (!picture_pending_) return;
  if (LargeEnough()) {
    DrawPicture();
  } else if (!too_small_shown_) {
    DrawTooSmall();
  }
}

void TerminalPresenter::DrawPicture() {
  SettlePictureKind();
  picture_pending_ = false;
  too_small_shown_ = false;
  text_valid_ = false;
  SetCursorShape(CursorShape::kHidden);
  RemoveGraphicsPictures();
  cells_ = FitCells(COLS, LINES);
  if (picture_kind_ == PictureKind::kKitty) {
    DrawGraphicsProtocol();
    return;
  }
  if (picture_kind_ == PictureKind::kSixel) {
    const std::string sixel = EncodeSixel(picture_);
    if (!sixel.empty()) {
      erase();
      refresh();
      WriteRaw("\x1b[H");
      WriteRaw(sixel);
      clearok(curscr, TRUE);  // curses no longer knows what the screen shows
      return;
    }
  }
  DrawCells();
}

void TerminalPresenter::DrawGraphicsProtocol() {
  const std::string commands = EncodeGraphicsPicture(picture_, cells_.cols, cells_.rows);
  if (commands.empty()) {
    DrawCells();
    return;
  }
  erase();
  refresh();
  char home[32];
  std::snprintf(home, sizeof home, "\x1b[%d;%dH", cells_.top_row + 1, cells_.left_col + 1);
  WriteRaw(home);
  WriteGraphicsCommand(commands);
  graphics_shown_ = true;
  clearok(curscr, TRUE);
}

// The picture in Braille or half blocks with its texts as characters.
void TerminalPresenter::DrawCells() {
  erase();
  const CellStyle style =
      picture_kind_ == PictureKind::kBlocks ? CellStyle::kHalfBlocks : CellStyleFor(facts_);
  cells_ = ToCells(picture_, picture_.text_runs, style, COLS, LINES);
  // Written whole where the terminal allows, as sixel pictures are: curses
  // compares, moves and writes cell by cell and line by line (most of the
  // start-up's drawing time), where a picture is drawn whole anyway.
  const std::string bytes = CellsAsBytes();
  if (!bytes.empty()) {
    refresh();
    WriteRaw(bytes);
    clearok(curscr, TRUE);  // curses no longer knows what the screen shows
    return;
  }
  for (int row = 0; row < cells_.rows; ++row) {
    for (int col = 0; col < cells_.cols; ++col) {
      const PictureCell& cell = cells_.At(col, row);
      const TerminalColours::Look look = colours_.For(cell.fg, cell.bg);
      attr_t attrs = A_NORMAL;
      if (look.bold) attrs |= A_BOLD;
      if (look.reverse && cell.text) attrs |= A_REVERSE;
      PutCell(cells_.top_row + row, cells_.left_col + col, cell.glyph, attrs, look.pair);
    }
  }
  refresh();
}

// The cells as the bytes that draw them, ending in the plain colours curses
// left the terminal in; empty where the terminal needs curses' care: no
// UTF-8, colours that need bold or reverse, no setaf or setab, or a last
// cell that would scroll the screen.
std::string TerminalPresenter::CellsAsBytes() const {
  bool failed = false;
  const auto append = [&failed](std::string& to, const char* sequence) {
    failed = failed || sequence == nullptr;
    if (sequence != nullptr) to += sequence;
  };
  const std::string place = Capability("cup"), fg_to = Capability("setaf"),
                    bg_to = Capability("setab"), plain = Capability("sgr0");
  if (!facts_.utf8_locale || place.empty() || fg_to.empty() || bg_to.empty() || plain.empty()) {
    return {};
  }
  const bool last_cell_scrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  if (last_cell_scrolls && cells_.left_col + cells_.cols >= COLS &&
      cells_.top_row + cells_.rows >= LINES) {
    return {};
  }
  const auto& pairs = colours_.Pairs();
  std::string out;
  int fg_now = -1, bg_now = -1;
  for (int row = 0; row < cells_.rows; ++row) {
    append(out, tiparm(place.c_str(), cells_.top_row + row, cells_.left_col));
    for (int col = 0; col < cells_.cols; ++col) {
      const PictureCell& cell = cells_.At(col, row);
      const TerminalColours::Look look = colours_.For(cell.fg, cell.bg);
      const auto index = static_cast<std::size_t>(look.pair - 1);
      if (look.bold || look.reverse || look.pair <= 0 || index >= pairs.size()) return {};
      if (pairs[index].fg != fg_now) {
        fg_now = pairs[index].fg;
        append(out, tiparm(fg_to.c_str(), fg_now));
      }
      if (pairs[index].bg != bg_now) {
        bg_now = pairs[index].bg;
        append(out, tiparm(bg_to.c_str(), bg_now));
      }
      AppendUtf8(out, cell.glyph);
    }
  }
  // What curses believes the terminal shows after its own drawing: plain
  // text in pair 0.
  out += plain;
  short fg = -1, bg = -1;
  if (pair_content(0, &fg, &bg) == OK && fg >= 0 && bg >= 0) {
    append(out, tiparm(fg_to.c_str(), fg));
    append(out, tiparm(bg_to.c_str(), bg));
  }
  return failed ? std::string() : out;
}

void TerminalPresenter::Redraw() {
  clearok(curscr, TRUE);
  if (!LargeEnough()) {
    DrawTooSmall();
  } else if (mode_ == DisplayMode::kGraphics) {
    DrawPicture();
  } else {
    RemoveGraphicsPictures();
    erase();
    DrawText(true);
  }
}

void TerminalPresenter::PresentText(const TextScreen& screen) {
  // The console presents before every poll: an unchanged screen costs nothing.
  if (mode_ == DisplayMode::kText && text_valid_ && screen == drawn_) return;
  text_ = screen;
  if (mode_ == DisplayMode::kGraphics) {
    mode_ = DisplayMode::kText;
    picture_pending_ = false;
    Redraw();
    return;
  }
  if (!LargeEnough()) {
    if (!too_small_shown_) DrawTooSmall();  // it stays until the size is right
    return;
  }
  DrawText(!text_valid_);
}

void TerminalPresenter::PresentGraphics(const IndexedImage& picture) {
  // Drawn when the program next waits, so a picture built in steps is sent
  // once; the same picture again (a prompt's poll loop) is not sent again.
  if (mode_ == DisplayMode::kGraphics && picture.pixels == picture_.pixels &&
      picture.text_runs == picture_.text_runs) {
    return;
  }
  mode_ = DisplayMode::kGraphics;
  picture_ = picture;
  picture_pending_ = true;
}

void TerminalPresenter::HandleSignals() {
  DrainSignalWake();
  if (TakeResizeSignal()) {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      resizeterm(size.ws_row, size.ws_col);
    }
    Redraw();
  }
  if (CloseSignalled()) closed_ = true;
}

MouseReport TerminalPresenter::ToDriverCoordinates(int col, int row, int buttons) const {
  MouseReport report;
  report.buttons = buttons;
  if (mode_ == DisplayMode::kText) {
    report.x = std::clamp(PointerXOfColumn(col), 0, kScreenColumns * kPointerUnitsPerCell - 1);
    report.y = std::clamp(PointerYOfRow(row), 0, kScreenRows * kPointerUnitsPerCell - 1);
    return report;
  }
  if (picture_kind_ == PictureKind::kSixel) {
    // The picture starts at the top left in the terminal's own pixels.
    winsize size{};
    int cell_w = 10, cell_h = 20;
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_xpixel > 0 && size.ws_col > 0) {
      cell_w = std::max(1, size.ws_xpixel / size.ws_col);
      cell_h = std::max(1, size.ws_ypixel / std::max<int>(1, size.ws_row));
    }
    report.x = (col - 1) * cell_w;
    report.y = (row - 1) * cell_h * kGraphicsHeight / kSquarePixelHeight;
  } else if (cells_.cols > 0 && cells_.rows > 0) {
    report.x = (col - 1 - cells_.left_col) * kGraphicsWidth / cells_.cols;
    report.y = (row - 1 - cells_.top_row) * kGraphicsHeight / cells_.rows;
  }
  report.x = std::clamp(report.x, 0, kGraphicsWidth - 1);
  report.y = std::clamp(report.y, 0, kGraphicsHeight - 1);
  return report;
}

void TerminalPresenter::Take(const TerminalEvent& event) {
  switch (event.kind) {
    case TerminalEvent::Kind::kKey:
      if (keys_.size() < kMaxQueuedKeys) keys_.push_back(event.key);
      break;
    case TerminalEvent::Kind::kMouse:
      pointer_.Push(ToDriverCoordinates(event.col, event.row, event.buttons));
      break;
    case TerminalEvent::Kind::kDeviceAttributes:
      attributes_answered_ = true;  // asked for only at start
      break;
    case TerminalEvent::Kind::kApplicationString:
      break;  // answers are read from answer_
  }
}

bool TerminalPresenter::ReadInput(int wait_ms) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
  int wait = wait_ms;
  if (asking_) {
    // No longer than the answers are waited for.
    const int until_deadline = AnswerTimeLeft_ms();
    wait = wait < 0 ? until_deadline : std::min(wait, until_deadline);
  }
  if (decoder_.HasPending()) {
    // An unfinished sequence waits only until the escape wait is over.
    const auto held =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pending_since_);
    wait = std::max(0, kEscapeWait_ms - static_cast<int>(held.count()));
  }
  const int ready = ::poll(fds, fds[1].fd >= 0 ? 2 : 1, wait);
  if (ready < 0) {
    if (errno == EINTR) HandleSignals();
    return false;
  }
  if (fds[1].revents != 0) HandleSignals();
  std::vector<TerminalEvent> events;
  if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) {
      const std::string_view bytes(buffer, static_cast<std::size_t>(n));
      if (!answer_.empty()) answer_.append(bytes);
      const bool was_pending = decoder_.HasPending();
      decoder_.Feed(bytes, events);
      if (!was_pending && decoder_.HasPending()) pending_since_ = Clock::now();
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      closed_ = true;  // the terminal went away
    }
  } else if (ready == 0 && decoder_.HasPending() &&
             Clock::now() - pending_since_ >= std::chrono::milliseconds(kEscapeWait_ms)) {
    decoder_.FlushPending(events);
  }
  for (const TerminalEvent& e : events) Take(e);
  if (asking_ && (attributes_answered_ || Clock::now() >= answer_deadline_)) FinishAsking();
  return !events.empty();
}

bool TerminalPresenter::Wait(int timeout_ms, bool keys_end_it) {
  HandleSignals();
  if (closed_) throw SessionClosed();
  ShowPendingPicture();
  if (pointer_.Apply()) return !keys_.empty();  // a report held back is input enough
  const auto start = Clock::now();
  for (;;) {
    int left = -1;
    if (timeout_ms >= 0) {
      const auto spent =
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
      left = std::max(0, timeout_ms - static_cast<int>(spent));
    }
    // While the terminal is too small the screen is not shown, so keys wait
    // for it to be back rather than act on a screen nobody sees.
    const bool shown = LargeEnough();
    const bool keys_waiting = keys_end_it && !keys_.empty();
    const bool came = ReadInput(keys_waiting && shown ? 0 : left);
    pointer_.Apply();
    if (closed_) throw SessionClosed();
    if (LargeEnough() && ((keys_end_it && !keys_.empty()) || came)) break;
    if (left == 0 && !decoder_.HasPending()) break;
  }
  return !keys_.empty() && LargeEnough();
}

std::optional<KeyPress> TerminalPresenter::TakeKey() {
  if (keys_.empty() || !LargeEnough()) return std::nullopt;
  const KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

void TerminalPresenter::PlaceMouse(int x, int y) {
  pointer_.Place(x, y);
}

void TerminalPresenter::StartTone(int) {
  // One bell for each beep: the tones of one sound follow each other without
  // silence between them.
  if (!tone_on_) beep();
  tone_on_ = true;
}

void TerminalPresenter::Sleep(int ms) {
  ShowPendingPicture();
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return;
    pollfd wake{SignalWakeFd(), POLLIN, 0};
    if (::poll(&wake, wake.fd >= 0 ? 1 : 0, static_cast<int>(left.count())) > 0) HandleSignals();
  }
}

}  // namespace

std::unique_ptr<ConsolePresenter> OpenTerminalPresenter(std::string& error,
                                                        PictureChoice pictures) {
  if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
    error = "standard input and output are not a terminal";
    return nullptr;
  }
  termios original{};
  if (::tcgetattr(STDIN_FILENO, &original) != 0) {
    error = "the terminal modes cannot be read";
    return nullptr;
  }
  // The output follows the terminal's character set as the locale gives it:
  // UTF-8, or else ASCII and the terminal's line-drawing set (PutCell). The
  // locale also decides how pictures are drawn: Braille only in UTF-8. Only
  // its character type is taken: the program's messages, numbers and times
  // are its own (and the other categories' files are not read at start).
  std::setlocale(LC_CTYPE, "");
  const bool utf8_locale = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  InstallSessionSignals();  // before curses, so that curses leaves the signals alone
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    error = "the terminal type (TERM) is not known";
    return nullptr;
  }
  set_term(screen);
  // A terminal that cannot place the cursor (TERM=dumb) cannot show the
  // screens: for the program it is as good as an unknown one.
  if (Capability("cup").empty()) {
    endwin();
    delscreen(screen);
    error = "the terminal type (TERM) is not known";
    return nullptr;
  }
  auto presenter = std::make_unique<TerminalPresenter>(screen, original, pictures, utf8_locale);
  presenter->Start();
  return presenter;
}

}  // namespace vantolis
