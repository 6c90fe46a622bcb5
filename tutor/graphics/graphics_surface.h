#pragma once
// The 640 x 350 16-colour graphics surface: a software framebuffer of colour
// indices with the drawing operations the pictures use (viewports, lines,
// rectangles, flood fill, pixel reading, an 8 x 8 bitmap font and a stroked
// triplex font). The display driver and both fonts are compiled in.
//
// The surface takes turns with the text console: EnterGraphicsMode puts the
// picture on the display in place of the text screen (it is shown at the next
// Present, which the waits under a picture call), ReturnToTextMode gives the
// display back to a blank text screen that the caller redraws.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/indexed_image.h"

namespace vantolis {

enum class Clip : std::uint8_t { kOff, kOn };
enum class Font : std::uint8_t { kBitmap8x8 = 0, kTriplex = 1 };
enum class TextDirection : std::uint8_t { kHorizontal = 0, kVertical = 1 };
enum class HorizontalAlign : std::uint8_t { kLeft = 0, kCentre = 1 };
enum class VerticalAlign : std::uint8_t { kCentre = 1, kTop = 2 };

struct Viewport {
  int x1 = 0;
  int y1 = 0;
  int x2 = kGraphicsWidth - 1;
  int y2 = kGraphicsHeight - 1;
  Clip clip = Clip::kOn;
};

// Status codes of the graphics system (0 success).
inline constexpr int kGraphicsOk = 0;
inline constexpr int kGraphicsNotOpen = -1;
inline constexpr int kGraphicsNoDriver = -3;
inline constexpr int kGraphicsNoFont = -8;
inline constexpr int kGraphicsBadMode = -10;

// The driver and mode numbers of EGA high resolution (640 x 350, 16 colours).
inline constexpr int kEgaDriver = 3;
inline constexpr int kEgaHighMode = 1;

class GraphicsSurface {
 public:
  explicit GraphicsSurface(Console& console) : console_(console) {}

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
  int GraphicsStatus();
  [[nodiscard]] static std::string GraphicsErrorText(int code);

  // Switches the display to the picture and clears it to black; the viewport
  // becomes the whole screen with clipping, alignment left and top, the 8 x 8
  // font, drawing colour 15, pen at (0, 0).
  void EnterGraphicsMode(int mode);
  // Back to the remembered text mode: the text screen comes back blank (the
  // console's window and colours are kept) and the caller redraws it.
  void ReturnToTextMode();
  // Ends the graphics system and sets the text mode in force before it opened.
  void CloseGraphicsSystem();

  [[nodiscard]] static constexpr int ScreenMaxX() { return kGraphicsWidth - 1; }
  [[nodiscard]] static constexpr int ScreenMaxY() { return kGraphicsHeight - 1; }

  // Positions are relative to the viewport's top-left corner. With clipping
  // on nothing is drawn outside it; with clipping off drawing goes past it,
  // but never outside the framebuffer. The pen goes to (0, 0).
  void SetViewport(int x1, int y1, int x2, int y2, Clip clip);
  [[nodiscard]] Viewport GetViewport() const { return viewport_; }

  void SetDrawColour(int colour) { colour_ = static_cast<std::uint8_t>(colour & 0x0F); }
  void SetBackgroundColour(int colour) { background_ = static_cast<std::uint8_t>(colour & 0x0F); }
  [[nodiscard]] int DrawColour() const { return colour_; }
  [[nodiscard]] int BackgroundColour() const { return background_; }

  // One-pixel outline.
  void DrawRectangle(int x1, int y1, int x2, int y2);
  // Both end points drawn; the pen is unchanged.
  void DrawLine(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  // Draws from the pen to (x, y) and moves the pen there.
  void LineTo(int x, int y);
  [[nodiscard]] int PenX() const { return pen_x_; }
  [[nodiscard]] int PenY() const { return pen_y_; }

  // Code-page-437 text at the pen in the current font, colour and alignment.
  // Horizontal left-aligned text moves the pen to its end, so that
  // consecutive texts join.
  void DrawText(std::string_view text);
  // The same at a point; the pen is unchanged. Every text that puts a pixel
  // on the screen (or, all spaces, stands inside the viewport) is also kept
  // as a text run beside the pixels (see IndexedImage), with its layout box
  // and the extent of its pixels, once however often it is drawn in the
  // same place.
  void DrawTextAt(int x, int y, std::string_view text);
  // Font 0 takes size 1 (8 pixels a character); the triplex font sizes 1 to 10
  // (2, 3, 4 and 10 are used). Sizes outside a font's range are brought into it.
  void SelectFont(Font font, TextDirection direction, int size);
  void SetTextAlign(HorizontalAlign horizontal, VerticalAlign vertical);
  // Pixel extent of a text in the current font along and across its direction.
  [[nodiscard]] int TextWidth(std::string_view text) const;
  [[nodiscard]] int TextHeight() const;

  void SetSolidFill(int colour) { fill_ = static_cast<std::uint8_t>(colour & 0x0F); }
  // Fills outwards from the seed (4-connected) up to pixels of the border
  // colour, within the viewport when clipping is on.
  void FloodFill(int x, int y, int border);

  // The pixel's colour (0 for background), or 0 outside the framebuffer.
  [[nodiscard]] int ReadPixel(int x, int y) const;

  // Shows the picture on the display if it changed since it was last shown
  // and the picture is what the display shows.
  void Present();
  [[nodiscard]] bool PictureShowing() const { return state_ == State::kPicture; }
  [[nodiscard]] bool IsOpen() const { return state_ != State::kClosed; }

  // The whole framebuffer, in screen coordinates, with its text runs (for
  // the screen dump, PNG files and tests).
  [[nodiscard]] const IndexedImage& image() const { return image_; }

 private:
  enum class State : std::uint8_t { kClosed, kText, kPicture };

  // A pixel in viewport coordinates, subject to the viewport's clipping.
  void Plot(int x, int y);
  void PlotAbsolute(int x, int y);
  // The box a text takes about the reference point (x, y) in the current
  // font, direction and alignment, in viewport coordinates.
  struct TextBox {
    int left, top, width, height;
  };
  [[nodiscard]] TextBox BoxOf(int x, int y, std::string_view text) const;
  void DrawBitmapText(const TextBox& box, std::string_view text);
  void DrawStrokedText(const TextBox& box, std::string_view text);
  void KeepTextRun(const TextBox& box, std::string_view text);
  void ShowTextScreen();
  void ResetDrawingSettings();

  Console& console_;
  IndexedImage image_{};
  State state_ = State::kClosed;
  bool driver_registered_ = false;
  bool font_registered_ = false;
  int status_ = kGraphicsOk;
  int saved_text_mode_ = 3;
  bool changed_ = false;
  // The pixels a text sets, while it is drawn: how many, and their extent
  // in screen coordinates.
  struct Ink {
    int count = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
  };
  Ink ink_;

  Viewport viewport_{};
  std::uint8_t colour_ = 15;
  std::uint8_t background_ = 0;
  std::uint8_t fill_ = 15;
  int pen_x_ = 0;
  int pen_y_ = 0;
  Font font_ = Font::kBitmap8x8;
  TextDirection direction_ = TextDirection::kHorizontal;
  int size_ = 1;
  HorizontalAlign horizontal_ = HorizontalAlign::kLeft;
  VerticalAlign vertical_ = VerticalAlign::kTop;
};

}  // namespace vantolis
