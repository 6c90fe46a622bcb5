#pragma once
// The painter: a 640 x 350 16-colour picture of colour indices with the
// drawing operations the pictures use (viewports, lines, rectangles, flood
// fill, pixel reading, an 8 x 8 bitmap font and a stroked triplex font). Both
// fonts are compiled in.
//
// It draws into its IndexedImage and nothing else: which of the picture and
// the text screen the display shows, and when the picture is shown, is the
// screen layer's GraphicsDisplay (tutor/screen/graphics_display.h).

#include <cstdint>
#include <string_view>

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

class GraphicsSurface {
 public:
  // Whether the compiled-in tables came through the build whole: the 8 x 8
  // font has a visible "A", every stroked glyph lies within its points.
  [[nodiscard]] static bool BitmapFontIntact();
  [[nodiscard]] static bool StrokedFontIntact();

  // Clears the picture to black and forgets its texts; the viewport becomes
  // the whole screen with clipping, alignment left and top, the 8 x 8 font,
  // drawing colour 15, pen at (0, 0).
  void ClearPicture();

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
  // The triplex font, while it is withheld, is refused: the 8 x 8 font is
  // selected and the refusal kept until TakeFontRefusal.
  void SelectFont(Font font, TextDirection direction, int size);
  // A painter offers the triplex font from the start; the display withholds
  // it until the font is registered.
  void OfferStrokedFont(bool offered) { stroked_font_offered_ = offered; }
  // Whether a font was refused since the last call, and forgets it.
  [[nodiscard]] bool TakeFontRefusal();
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

  // A count that grows with every change to the pixels, so that whoever
  // shows the picture can tell whether it changed since it was last shown.
  [[nodiscard]] std::uint64_t Changes() const { return changes_; }

  // The whole framebuffer, in screen coordinates, with its text runs (for
  // the screen dump, PNG files and tests).
  [[nodiscard]] const IndexedImage& image() const { return image_; }

 private:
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

  IndexedImage image_{};
  std::uint64_t changes_ = 0;
  std::uint64_t cleared_at_ = 0;  // changes_ when the pixels were last all 0
  bool stroked_font_offered_ = true;
  bool font_refused_ = false;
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
