// Text on the graphics surface: the 8 x 8 bitmap font and the stroked
// triplex font, horizontal or reading upwards, left-aligned or centred.

#include <algorithm>
#include <cmath>

#include "tutor/graphics/font_data.h"
#include "tutor/graphics/graphics_surface.h"

namespace vantolis {
namespace {

// Magnification of the triplex font by size, in eighths of a pixel per font
// unit (capitals are 21 units high). Chosen so that every layout fits: size 2
// (the welcome lines) gives capitals of 10 pixels, 3 ("(Proton Decoupled)"
// beside the carbon title) 13, 4 (the plot titles) 18, 10 (the program's name
// on the welcome screen) 74.
constexpr int kTriplexEighths[11] = {0, 3, 4, 5, 7, 9, 12, 15, 19, 23, 28};

double TriplexScale(int size) {
  return kTriplexEighths[size] / 8.0;
}

// The accented letters of code page 437 are drawn as their plain letters,
// which the triplex font has (a name like "Zoë" reads as "Zoe").
unsigned char PlainLetter(unsigned char c) {
  static constexpr char kFrom128[] = "CueaaaaceeeiiiAAE  ooouuyOU";  // 128..154
  static constexpr char kFrom160[] = "aiounN";                       // 160..165
  if (c >= 128 && c <= 154 && kFrom128[c - 128] != ' ') {
    return static_cast<unsigned char>(kFrom128[c - 128]);
  }
  if (c >= 160 && c <= 165) return static_cast<unsigned char>(kFrom160[c - 160]);
  return c;
}

const fonts::StrokeGlyph* TriplexGlyph(unsigned char c) {
  c = PlainLetter(c);
  if (c < fonts::kTriplexFirstChar || c >= fonts::kTriplexFirstChar + fonts::kTriplexGlyphCount) {
    return nullptr;
  }
  return &fonts::kTriplexGlyphs[c - fonts::kTriplexFirstChar];
}

// Advance in font units; other characters the font lacks take a space's
// width and draw nothing.
int TriplexAdvance(unsigned char c) {
  const fonts::StrokeGlyph* glyph = TriplexGlyph(c);
  if (glyph == nullptr) glyph = TriplexGlyph(' ');
  return glyph->right - glyph->left;
}

int TriplexUnits(std::string_view text) {
  int units = 0;
  for (const char c : text) units += TriplexAdvance(static_cast<unsigned char>(c));
  return units;
}

int Round(double v) {
  return static_cast<int>(std::lround(v));
}

}  // namespace

void GraphicsSurface::SelectFont(Font font, TextDirection direction, int size) {
  if (font == Font::kTriplex && !stroked_font_offered_) {
    font_refused_ = true;
    font = Font::kBitmap8x8;
  }
  font_ = font;
  direction_ = direction;
  size_ = std::clamp(size, 1, 10);
}

bool GraphicsSurface::TakeFontRefusal() {
  const bool refused = font_refused_;
  font_refused_ = false;
  return refused;
}

void GraphicsSurface::SetTextAlign(HorizontalAlign horizontal, VerticalAlign vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

int GraphicsSurface::TextWidth(std::string_view text) const {
  if (font_ == Font::kBitmap8x8) return 8 * size_ * static_cast<int>(text.size());
  return Round(TriplexUnits(text) * TriplexScale(size_));
}

int GraphicsSurface::TextHeight() const {
  if (font_ == Font::kBitmap8x8) return 8 * size_;
  return Round((fonts::kTriplexBaseline - fonts::kTriplexCapTop) * TriplexScale(size_));
}

void GraphicsSurface::DrawText(std::string_view text) {
  DrawTextAt(pen_x_, pen_y_, text);
  if (direction_ == TextDirection::kHorizontal && horizontal_ == HorizontalAlign::kLeft) {
    pen_x_ += TextWidth(text);
  }
}

void GraphicsSurface::DrawTextAt(int x, int y, std::string_view text) {
  const TextBox box = BoxOf(x, y, text);
  ink_ = Ink{};
  if (font_ == Font::kBitmap8x8) {
    DrawBitmapText(box, text);
  } else {
    DrawStrokedText(box, text);
  }
  // Spaces draw nothing but keep the pieces of a line together.
  const bool blank = text.find_first_not_of(' ') == std::string_view::npos;
  const bool inside = box.left >= 0 && box.top >= 0 &&
                      viewport_.x1 + box.left + box.width <= viewport_.x2 + 1 &&
                      viewport_.y1 + box.top + box.height <= viewport_.y2 + 1;
  if (ink_.count > 0 || (blank && !text.empty() && inside)) KeepTextRun(box, text);
}

// The text's box (its length along the direction, its height across it) is
// placed about the reference point: left or centred in x, top or centred in
// y. Vertical text reads upwards: its first character is at the box's
// bottom and the tops of the characters face left.
GraphicsSurface::TextBox GraphicsSurface::BoxOf(int x, int y, std::string_view text) const {
  const int length = TextWidth(text);
  const int height = TextHeight();
  const bool vertical = direction_ == TextDirection::kVertical;
  const int box_w = vertical ? height : length;
  const int box_h = vertical ? length : height;
  const int left = horizontal_ == HorizontalAlign::kCentre ? x - box_w / 2 : x;
  const int top = vertical_ == VerticalAlign::kCentre ? y - box_h / 2 : y;
  return {left, top, box_w, box_h};
}

// A text drawn again in the same place (a second F2's help line) is kept once.
void GraphicsSurface::KeepTextRun(const TextBox& box, std::string_view text) {
  TextRun run;
  run.left = viewport_.x1 + box.left;
  run.top = viewport_.y1 + box.top;
  run.width = box.width;
  run.height = box.height;
  run.colour = colour_;
  run.vertical = direction_ == TextDirection::kVertical;
  run.text = text;
  if (ink_.count > 0) {
    run.ink = {ink_.left, ink_.top, ink_.right + 1 - ink_.left, ink_.bottom + 1 - ink_.top};
  }
  for (const TextRun& kept : image_.text_runs) {
    if (kept == run) return;
  }
  image_.text_runs.push_back(std::move(run));
}

void GraphicsSurface::DrawBitmapText(const TextBox& box, std::string_view text) {
  const bool vertical = direction_ == TextDirection::kVertical;
  const int left = box.left;
  const int top = box.top;
  const int box_h = box.height;
  const int cell = 8 * size_;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto& glyph = fonts::kBitmapFont8x8[static_cast<unsigned char>(text[k])];
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        if ((glyph[row] & (0x80 >> col)) == 0) continue;
        for (int i = 0; i < size_; ++i) {
          for (int j = 0; j < size_; ++j) {
            const int along = static_cast<int>(k) * cell + col * size_ + j;  // along the text
            const int across = row * size_ + i;                              // from the top
            if (vertical) {
              Plot(left + across, top + box_h - 1 - along);
            } else {
              Plot(left + along, top + across);
            }
          }
        }
      }
    }
  }
}

void GraphicsSurface::DrawStrokedText(const TextBox& box, std::string_view text) {
  const double scale = TriplexScale(size_);
  const bool vertical = direction_ == TextDirection::kVertical;
  const int left = box.left;
  const int top = box.top;
  const int box_h = box.height;
  // A point of the font, `along` units from the text's start and `down`
  // units below the capital line, on the surface.
  struct SurfacePoint {
    int x, y;
  };
  auto to_surface = [&](int along, int down) {
    const int a = Round(along * scale);
    const int d = Round(down * scale);
    return vertical ? SurfacePoint{left + d, top + box_h - a} : SurfacePoint{left + a, top + d};
  };
  int start = 0;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const fonts::StrokeGlyph* glyph = TriplexGlyph(c);
    if (glyph != nullptr) {
      bool pen_down = false;
      int last_x = 0, last_y = 0;
      for (int i = 0; i < glyph->count; ++i) {
        const std::int8_t* point = fonts::kTriplexPoints[glyph->first + i];
        if (point[0] == fonts::kStrokePenUp) {
          pen_down = false;
          continue;
        }
        const auto [px, py] =
            to_surface(start + point[0] - glyph->left, point[1] - fonts::kTriplexCapTop);
        if (pen_down) {
          DrawLine(last_x, last_y, px, py);
        } else {
          Plot(px, py);
        }
        last_x = px;
        last_y = py;
        pen_down = true;
      }
    }
    start += TriplexAdvance(c);
  }
}

}  // namespace vantolis
