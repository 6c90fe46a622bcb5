/*
 * Moves the display between the text screen and the picture, and keeps the graphics system's state
 * and its last failure. The driver has to be registered before OpenGraphics, which enters the
 * first picture itself; after that EnterGraphicsMode and ReturnToTextMode alternate until the
 * system is closed. Failed operations leave a code in status_ and change nothing else, so a caller
 * learns of them only by asking GraphicsStatus.
 */
#include "tutor/screen/graphics_display.h"

namespace vantolis {

GraphicsDisplay::GraphicsDisplay(Console& console, GraphicsSurface& surface)
    : console_(console), surface_(surface) {
  surface_.OfferStrokedFont(false);
}

int GraphicsDisplay::RegisterLinkedDriver() {
  // The driver's one compiled-in part beyond the code is the 8 x 8 font.
  if (!GraphicsSurface::BitmapFontIntact()) return kGraphicsNoDriver;
  driver_registered_ = true;
  return kEgaDriver;
}

int GraphicsDisplay::RegisterLinkedFont() {
  if (!GraphicsSurface::StrokedFontIntact()) return kGraphicsNoFont;
  surface_.OfferStrokedFont(true);
  return static_cast<int>(Font::kTriplex);
}

void GraphicsDisplay::OpenGraphics(int driver, int mode) {
  if (!driver_registered_) {
    status_ = kGraphicsNoDriver;
    return;
  }
  if (driver != kEgaDriver || mode != kEgaHighMode) {
    status_ = kGraphicsBadMode;
    return;
  }
  saved_text_mode_ = console_.TextMode();
  // The state has to leave kClosed first, or EnterGraphicsMode would refuse with kGraphicsNotOpen.
  state_ = State::kText;
  EnterGraphicsMode(mode);
}

int GraphicsDisplay::GraphicsStatus() {
  int code = status_;
  // The painter is asked on each call, but a failure already held in status_ takes precedence over
  // its font refusal.
  if (surface_.TakeFontRefusal() && code == kGraphicsOk) code = kGraphicsNoFont;
  status_ = kGraphicsOk;
  return code;
}

std::string GraphicsDisplay::GraphicsErrorText(int code) {
  switch (code) {
    case kGraphicsOk:
      return "No error";
    case kGraphicsNotOpen:
      return "Graphics not opened";
    case kGraphicsNoDriver:
      return "Display driver not registered";
    case kGraphicsNoFont:
      return "Stroked font not registered";
    case kGraphicsBadMode:
      return "Invalid graphics driver or mode";
    default:
      return "Graphics error (" + std::to_string(code) + ")";
  }
}

void GraphicsDisplay::EnterGraphicsMode(int mode) {
  if (state_ == State::kClosed) {
    status_ = kGraphicsNotOpen;
    return;
  }
  if (mode != kEgaHighMode) {
    status_ = kGraphicsBadMode;
    return;
  }
  state_ = State::kPicture;
  console_.SetDisplayMode(DisplayMode::kGraphics);
  surface_.ClearPicture();
}

void GraphicsDisplay::ShowTextScreen() {
  console_.SetDisplayMode(DisplayMode::kText);
  console_.BlankScreen();
  console_.Present();
}

void GraphicsDisplay::ReturnToTextMode() {
  // Outside a picture this does nothing, which keeps a text screen already showing from being
  // blanked.
  if (state_ != State::kPicture) return;
  state_ = State::kText;
  ShowTextScreen();
}

void GraphicsDisplay::CloseGraphicsSystem() {
  if (state_ == State::kClosed) return;
  state_ = State::kClosed;
  // The text mode found by OpenGraphics is put back before the screen is blanked and presented.
  console_.SetTextMode(saved_text_mode_);
  ShowTextScreen();
}

void GraphicsDisplay::Present() {
  // Comparing change counts lets a wait call this repeatedly without sending an unchanged picture
  // again.
  if (state_ != State::kPicture || surface_.Changes() == shown_changes_) return;
  console_.presenter().PresentGraphics(surface_.image());
  shown_changes_ = surface_.Changes();
}

}  // namespace vantolis
