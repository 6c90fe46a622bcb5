#pragma once
// Which of the text screen and the picture the display shows. The graphics
// system is closed (until OpenGraphics), open with the text screen showing
// (between pictures), or open with the picture showing (from
// EnterGraphicsMode to ReturnToTextMode); CloseGraphicsSystem closes it for
// good. The picture is the painter's (GraphicsSurface), shown at the next
// Present, which the waits under a picture call; the text screen is the
// console's.

#include <cstdint>
#include <string>

#include "common/console.h"
#include "tutor/graphics/graphics_surface.h"

namespace vantolis {

// Status codes of the graphics system (0 success).
inline constexpr int kGraphicsOk = 0;
inline constexpr int kGraphicsNotOpen = -1;
inline constexpr int kGraphicsNoDriver = -3;
inline constexpr int kGraphicsNoFont = -8;
inline constexpr int kGraphicsBadMode = -10;

// The driver and mode numbers of EGA high resolution (640 x 350, 16 colours).
inline constexpr int kEgaDriver = 3;
inline constexpr int kEgaHighMode = 1;

class GraphicsDisplay {
 public:
  // The painter's triplex font is withheld until RegisterLinkedFont.
  GraphicsDisplay(Console& console, GraphicsSurface& surface);

  // Make the compiled-in driver and stroked font known. Each answers a
  // registration number (>= 0), or a negative number when its compiled-in
  // data are unusable.
  int RegisterLinkedDriver();
  int RegisterLinkedFont();

  // Opens the graphics system with the given driver and mode, remembering the
  // text mode, and enters graphics. Sets the status: kGraphicsNoDriver when the
  // driver was not registered, kGraphicsBadMode for any driver or mode but EGA
  // high resolution.
  void OpenGraphics(int driver, int mode);
  // The code of the last failed operation (0 when none) and resets it to 0.
  // A triplex font the painter refused before registration reads as
  // kGraphicsNoFont.
  int GraphicsStatus();
  [[nodiscard]] static std::string GraphicsErrorText(int code);

  // Switches the display to the picture and starts a fresh one
  // (GraphicsSurface::ClearPicture), shown at the next Present.
  void EnterGraphicsMode(int mode);
  // Back to the remembered text mode: the text screen comes back blank (the
  // console's window and colours are kept) and the caller redraws it.
  void ReturnToTextMode();
  // Ends the graphics system and sets the text mode in force before it opened.
  void CloseGraphicsSystem();

  // Shows the picture on the display if it changed since it was last shown
  // and the picture is what the display shows.
  void Present();
  [[nodiscard]] bool PictureShowing() const { return state_ == State::kPicture; }
  [[nodiscard]] bool IsOpen() const { return state_ != State::kClosed; }

 private:
  enum class State : std::uint8_t { kClosed, kText, kPicture };

  void ShowTextScreen();

  Console& console_;
  GraphicsSurface& surface_;
  State state_ = State::kClosed;
  bool driver_registered_ = false;
  int status_ = kGraphicsOk;
  int saved_text_mode_ = 3;
  // The painter's count of changes when the picture was last shown (a fresh
  // picture always counts more).
  std::uint64_t shown_changes_ = 0;
};

}  // namespace vantolis
