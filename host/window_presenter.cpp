// The window presenter (SDL2), built as the window module: the program loads
// it only when it opens a window (host/window_module.h).
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "host/cp437.h"
#include "host/fonts/cp437_font_8x14.h"
#include "host/pointer_queue.h"
#include "host/window_display_loss.h"
#include "host/window_mapping.h"
#include "host/window_module.h"
#include "host/window_sdl_keys.h"

namespace vantolis {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kInitialWidth_px = 960;  // 1.5 times the 640 x 480 of a 4:3 screen
constexpr int kInitialHeight_px = 720;
constexpr std::size_t kMaxQueuedKeys = 1024;
constexpr int kAudioRate_hz = 44100;
constexpr std::int16_t kToneAmplitude = 4000;

// The program's signal handling, given when the module is opened.
const WindowModuleHost* g_host = nullptr;

// The display went away under the window (see window_display_loss.h): the
// session closes from inside the call that met it.
[[noreturn]] void CloseOnDisplayLoss() {
  throw SessionClosed();
}

// A signal does not wake SDL's wait for events: this thread watches the
// session's signal pipe and posts an event for each signal, so that the
// window waits for nothing but events and still sees SIGTERM at once.
class SignalWaker {
 public:
  SignalWaker() {
    if (::pipe2(stop_, O_CLOEXEC) != 0) return;
    event_ = SDL_RegisterEvents(1);
    thread_ = std::thread([this] { Run(); });
  }
  ~SignalWaker() {
    if (!thread_.joinable()) return;
    const char byte = 0;
    while (::write(stop_[1], &byte, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
    ::close(stop_[0]);
    ::close(stop_[1]);
  }
  SignalWaker(const SignalWaker&) = delete;
  SignalWaker& operator=(const SignalWaker&) = delete;

 private:
  void Run() const {
    for (;;) {
      pollfd fds[2] = {{g_host->signal_wake_fd(), POLLIN, 0}, {stop_[0], POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (fds[1].revents != 0) return;
      if (fds[0].revents != 0) {
        g_host->drain_signal_wake();
        SDL_Event wake{};
        wake.type = event_;
        SDL_PushEvent(&wake);
      }
    }
  }

  int stop_[2] = {-1, -1};
  std::uint32_t event_ = 0;
  std::thread thread_;
};

// Sound libraries report a machine without a sound device on standard error,
// which is the student's terminal: it is pointed at /dev/null meanwhile.
class StderrSilenced {
 public:
  StderrSilenced() : saved_(::fcntl(2, F_DUPFD_CLOEXEC, 3)) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
    if (null >= 0) ::close(null);
  }
  ~StderrSilenced() {
    if (saved_ < 0) return;
    ::dup2(saved_, 2);
    ::close(saved_);
  }
  StderrSilenced(const StderrSilenced&) = delete;
  StderrSilenced& operator=(const StderrSilenced&) = delete;

 private:
  int saved_;
};

std::uint32_t Argb(int colour) {
  return 0xFF000000U | kEgaPalette[static_cast<std::size_t>(colour & 0x0F)];
}

// The square wave of the speaker; the audio thread reads the frequency.
struct Speaker {
  std::atomic<int> hz{0};
  double phase = 0.0;  // audio thread only

  static void Fill(void* self, Uint8* stream, int length) {
    auto& speaker = *static_cast<Speaker*>(self);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(std::int16_t));
    const int hz = speaker.hz.load();
    for (int i = 0; i < count; ++i) {
      if (hz <= 0) {
        samples[i] = 0;
        continue;
      }
      speaker.phase += static_cast<double>(hz) / kAudioRate_hz;
      if (speaker.phase >= 1.0) speaker.phase -= 1.0;
      samples[i] =
          speaker.phase < 0.5 ? kToneAmplitude : static_cast<std::int16_t>(-kToneAmplitude);
    }
  }
};

class WindowPresenter final : public ConsolePresenter {
 public:
  WindowPresenter() : frame_(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight, Argb(0)) {}
  ~WindowPresenter() override;
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  bool Open(std::string& error, std::string_view title);

  void PresentText(const TextScreen& screen) override;
  void PresentGraphics(const IndexedImage& picture) override;
  bool WaitForInput(int timeout_ms) override { return Wait(timeout_ms, /*keys_end_it=*/true); }
  bool WaitForNewInput(int timeout_ms) override { return Wait(timeout_ms, /*keys_end_it=*/false); }
  std::optional<KeyPress> TakeKey() override;
  [[nodiscard]] bool HasMouse() const override { return true; }
  [[nodiscard]] MouseReport Mouse() const override { return pointer_.Read(); }
  void PlaceMouse(int x, int y) override;
  void ShowMouse(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
  void StartTone(int hz) override;
  void StopTone() override;
  void Sleep(int ms) override;

 private:
  void Show();
  // WaitForInput, where waiting keys end the wait, or WaitForNewInput.
  bool Wait(int timeout_ms, bool keys_end_it);
  void OpenAudio();
  [[nodiscard]] SDL_Rect PictureRect() const;
  // Handles events for at most `wait_ms` (-1: until one comes); answers
  // whether any input came.
  bool Pump(int wait_ms);
  bool Handle(const SDL_Event& event);
  void Key(std::uint8_t ch, std::uint8_t scan = 0);
  // Queues the pointer at window position (x, y) with `buttons` held.
  void Pointer(int x, int y, int buttons);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_AudioDeviceID audio_ = 0;
  bool audio_tried_ = false;  // sound is opened at the first tone
  Speaker speaker_;
  std::unique_ptr<SignalWaker> waker_;
  std::vector<std::uint32_t> frame_;
  DisplayMode mode_ = DisplayMode::kText;
  TextScreen shown_text_{};       // what frame_ holds in text mode
  bool text_shown_ = false;       // shown_text_ has been drawn once
  IndexedImage shown_picture_{};  // and in graphics mode
  std::deque<KeyPress> keys_;
  bool closed_ = false;
  mutable PointerQueue pointer_;  // Mouse() marks what it read
  int latest_buttons_ = 0;        // as the last event left them
};

WindowPresenter::~WindowPresenter() {
  waker_.reset();
  // With the display gone, SDL's teardown would only meet more I/O errors.
  if (DisplayLost()) return;
  if (audio_ != 0) SDL_CloseAudioDevice(audio_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool WindowPresenter::Open(std::string& error, std::string_view title) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the session's own handlers stay
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A 640 x 350 picture needs no GPU: the software renderer draws into the
  // window's own surface, where a GL context would bring up a whole driver
  // (under a software display, Mesa's llvmpipe and its LLVM).
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  g_host->install_session_signals();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  // Without a display SDL falls back to drivers that draw into memory, where
  // no one would see the window.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    error = "no display can be opened";
    return false;
  }
  window_ =
      SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       kInitialWidth_px, kInitialHeight_px, SDL_WINDOW_RESIZABLE);
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ != nullptr) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kGraphicsWidth, kGraphicsHeight);
  }
  if (texture_ == nullptr) {
    error = SDL_GetError();
    return false;
  }
  WatchForDisplayLoss(window_, CloseOnDisplayLoss);
  SDL_SetWindowMinimumSize(window_, kGraphicsWidth / 2, kGraphicsHeight / 2);
  SDL_StartTextInput();
  waker_ = std::make_unique<SignalWaker>();
  Show();
  return true;
}

void WindowPresenter::OpenAudio() {
  // The speaker; a machine without sound just stays silent, and quietly.
  audio_tried_ = true;
  const StderrSilenced quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = kAudioRate_hz;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = Speaker::Fill;
  want.userdata = &speaker_;
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
}

SDL_Rect WindowPresenter::PictureRect() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const PictureArea area = FitPicture(w, h);
  return SDL_Rect{area.x, area.y, area.w, area.h};
}

void WindowPresenter::Show() {
  SDL_UpdateTexture(texture_, nullptr, frame_.data(), kGraphicsWidth * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect rect = PictureRect();
  SDL_RenderCopy(renderer_, texture_, nullptr, &rect);
  SDL_RenderPresent(renderer_);
}

void WindowPresenter::PresentText(const TextScreen& screen) {
  // The console presents before every poll: an unchanged screen costs nothing.
  if (text_shown_ && mode_ == DisplayMode::kText && screen == shown_text_) return;
  // Only the cells that changed, when the frame holds the last text screen.
  DrawTextScreen(screen, text_shown_ && mode_ == DisplayMode::kText ? &shown_text_ : nullptr,
                 frame_);
  shown_text_ = screen;
  text_shown_ = true;
  mode_ = DisplayMode::kText;
  Show();
}

void WindowPresenter::PresentGraphics(const IndexedImage& picture) {
  if (mode_ == DisplayMode::kGraphics && picture.pixels == shown_picture_.pixels) return;
  shown_picture_ = picture;
  mode_ = DisplayMode::kGraphics;
  std::transform(picture.pixels.begin(), picture.pixels.end(), frame_.begin(),
                 [](std::uint8_t c) { return Argb(c); });
  Show();
}

void WindowPresenter::Key(std::uint8_t ch, std::uint8_t scan) {
  if (keys_.size() < kMaxQueuedKeys) keys_.push_back(KeyPress{ch, scan});
}

void WindowPresenter::Pointer(int x, int y, int buttons) {
  // Window pixels to output pixels, then to driver units (PointerForWindow).
  int out_w = 0, out_h = 0, win_w = 0, win_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  SDL_GetWindowSize(window_, &win_w, &win_h);
  const double sx = win_w > 0 ? static_cast<double>(out_w) / win_w : 1.0;
  const double sy = win_h > 0 ? static_cast<double>(out_h) / win_h : 1.0;
  const MouseReport report =
      PointerForWindow(x * sx, y * sy, FitPicture(out_w, out_h), mode_, buttons);
  pointer_.Push(report);
}

bool WindowPresenter::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        Show();
      }
      return false;
    case SDL_TEXTINPUT: {
      // UTF-8 text to code-page-437 bytes.
      const auto* s = reinterpret_cast<const unsigned char*>(event.text.text);
      for (std::size_t i = 0; s[i] != 0;) {
        char32_t c = s[i];
        int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        c &= more == 3 ? 0x07 : more == 2 ? 0x0F : more == 1 ? 0x1F : 0x7F;
        ++i;
        while (more-- > 0 && s[i] != 0) c = (c << 6) | (s[i++] & 0x3F);
        if (const auto byte = UnicodeToCp437(c)) Key(*byte);
      }
      return true;
    }
    case SDL_KEYDOWN: {
      const auto key = KeyForWindowKey(WindowKeyOf(event.key.keysym.sym),
                                       WindowModifiersOf(event.key.keysym.mod));
      if (!key) return false;  // characters come as text input
      Key(key->ch, key->scan);
      return true;
    }
    case SDL_MOUSEMOTION:
      Pointer(event.motion.x, event.motion.y, latest_buttons_);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int bit = event.button.button == SDL_BUTTON_LEFT     ? 1
                      : event.button.button == SDL_BUTTON_RIGHT  ? 2
                      : event.button.button == SDL_BUTTON_MIDDLE ? 4
                                                                 : 0;
      latest_buttons_ =
          event.type == SDL_MOUSEBUTTONDOWN ? (latest_buttons_ | bit) : (latest_buttons_ & ~bit);
      Pointer(event.button.x, event.button.y, latest_buttons_);
      return true;
    }
    default:
      return false;
  }
}

bool WindowPresenter::Pump(int wait_ms) {
  bool came = false;
  SDL_Event event;
  const auto start = Clock::now();
  for (;;) {
    if (g_host->close_signalled() || DisplayLost()) closed_ = true;
    if (closed_) return came;
    int left = -1;  // no limit: only an event (or a signal's event) wakes the wait
    if (wait_ms >= 0) {
      const auto spent =
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
      left = std::max(0, wait_ms - static_cast<int>(spent));
    }
    const bool got =
        left != 0 ? SDL_WaitEventTimeout(&event, left) != 0 : SDL_PollEvent(&event) != 0;
    if (got) {
      came = Handle(event) || came;
      while (SDL_PollEvent(&event) != 0) came = Handle(event) || came;
    }
    if (g_host->close_signalled() || DisplayLost()) closed_ = true;
    if (came || closed_) return came;
    if (left == 0) return false;
  }
}

bool WindowPresenter::Wait(int timeout_ms, bool keys_end_it) {
  if (closed_ || g_host->close_signalled() || DisplayLost()) throw SessionClosed();
  if (pointer_.Apply()) return !keys_.empty();  // a report held back is input enough
  Pump(keys_end_it && !keys_.empty() ? 0 : timeout_ms);
  pointer_.Apply();
  if (closed_) throw SessionClosed();
  return !keys_.empty();
}

std::optional<KeyPress> WindowPresenter::TakeKey() {
  if (keys_.empty()) return std::nullopt;
  const KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

void WindowPresenter::PlaceMouse(int x, int y) {
  pointer_.Place(x, y);
  int out_w = 0, out_h = 0, win_w = 0, win_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  SDL_GetWindowSize(window_, &win_w, &win_h);
  const double sx = out_w > 0 ? static_cast<double>(win_w) / out_w : 1.0;
  const double sy = out_h > 0 ? static_cast<double>(win_h) / out_h : 1.0;
  const OutputPoint out = OutputPointFor(x, y, FitPicture(out_w, out_h), mode_);
  SDL_WarpMouseInWindow(window_, static_cast<int>(out.x * sx), static_cast<int>(out.y * sy));
  SDL_FlushEvent(SDL_MOUSEMOTION);  // the warp is not a move of the student's
}

void WindowPresenter::StartTone(int hz) {
  if (!audio_tried_) OpenAudio();
  speaker_.hz = hz;
  if (audio_ != 0) SDL_PauseAudioDevice(audio_, 0);
}

void WindowPresenter::StopTone() {
  speaker_.hz = 0;
  if (audio_ != 0) SDL_PauseAudioDevice(audio_, 1);
}

void WindowPresenter::Sleep(int ms) {
  // Events are still taken (keys queue up, a close is noted), as a PC kept
  // its keyboard buffer during a pause.
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0 || closed_) return;
    if (g_host->close_signalled() || DisplayLost()) closed_ = true;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(left)) != 0) Handle(event);
  }
}

}  // namespace

}  // namespace vantolis

extern "C" __attribute__((visibility("default"))) vantolis::ConsolePresenter* vantolis_open_window(
    const vantolis::WindowModuleHost& host, const char* title, std::string& error) {
  vantolis::g_host = &host;
  auto presenter = std::make_unique<vantolis::WindowPresenter>();
  if (!presenter->Open(error, title)) return nullptr;
  return presenter.release();
}
