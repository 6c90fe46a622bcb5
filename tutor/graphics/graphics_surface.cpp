#include "tutor/graphics/graphics_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "tutor/graphics/font_data.h"

namespace vantolis {

bool GraphicsSurface::BitmapFontIntact() {
  // A table without a visible "A" means the build went wrong.
  bool any_pixel = false;
  for (const std::uint8_t row : fonts::kBitmapFont8x8[static_cast<unsigned char>('A')])
    any_pixel = any_pixel || row != 0;
  return any_pixel;
}

bool GraphicsSurface::StrokedFontIntact() {
  for (const fonts::StrokeGlyph& glyph : fonts::kTriplexGlyphs) {
    if (glyph.first < 0 || glyph.count < 0 ||
        glyph.first + glyph.count > fonts::kTriplexPointCount || glyph.right < glyph.left) {
      return false;
    }
  }
  return true;
}

void GraphicsSurface::ClearPicture() {
  // Entering graphics clears the picture: where nothing was drawn since the
  // last clear (opening graphics, then the first picture) it is clear already.
  if (changes_ != cleared_at_) image_.pixels.fill(0);
  image_.text_runs.clear();
  cleared_at_ = ++changes_;
  viewport_ = Viewport{};
  colour_ = 15;
  background_ = 0;
  fill_ = 15;
  pen_x_ = 0;
  pen_y_ = 0;
  font_ = Font::kBitmap8x8;
  direction_ = TextDirection::kHorizontal;
  size_ = 1;
  horizontal_ = HorizontalAlign::kLeft;
  vertical_ = VerticalAlign::kTop;
}

void GraphicsSurface::SetViewport(int x1, int y1, int x2, int y2, Clip clip) {
  // A rectangle that is not on the screen leaves the viewport as it was.
  if (x1 < 0 || y1 < 0 || x2 > ScreenMaxX() || y2 > ScreenMaxY() || x1 > x2 || y1 > y2) {
    return;
  }
  viewport_ = Viewport{x1, y1, x2, y2, clip};
  pen_x_ = 0;
  pen_y_ = 0;
}

void GraphicsSurface::PlotAbsolute(int x, int y) {
  if (!IndexedImage::Inside(x, y)) return;
  if (viewport_.clip == Clip::kOn &&
      (x < viewport_.x1 || x > viewport_.x2 || y < viewport_.y1 || y > viewport_.y2)) {
    return;
  }
  image_.Set(x, y, colour_);
  ++changes_;
  if (ink_.count++ == 0) {
    ink_.left = ink_.right = x;
    ink_.top = ink_.bottom = y;
  } else {
    ink_.left = std::min(ink_.left, x);
    ink_.right = std::max(ink_.right, x);
    ink_.top = std::min(ink_.top, y);
    ink_.bottom = std::max(ink_.bottom, y);
  }
}

void GraphicsSurface::Plot(int x, int y) {
  PlotAbsolute(viewport_.x1 + x, viewport_.y1 + y);
}

namespace {

// Lines with an end point this far out are first cut down to a band around
// the framebuffer, so that no line is walked pixel by pixel for long.
constexpr int kFarOut = 4096;
constexpr double kBandLeft = -kGraphicsWidth, kBandRight = 2.0 * kGraphicsWidth;
constexpr double kBandTop = -kGraphicsHeight, kBandBottom = 2.0 * kGraphicsHeight;

struct Segment {
  int x1, y1, x2, y2;
};

// Liang-Barsky: the part of the segment inside the band, or nothing when none.
std::optional<Segment> CutToBand(const Segment& segment) {
  const auto [x1, y1, x2, y2] = segment;
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - kBandLeft, kBandRight - x1, y1 - kBandTop, kBandBottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  if (t0 > t1) return std::nullopt;
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy, bx = x1 + t1 * dx, by = y1 + t1 * dy;
  return Segment{static_cast<int>(std::lround(ax)), static_cast<int>(std::lround(ay)),
                 static_cast<int>(std::lround(bx)), static_cast<int>(std::lround(by))};
}

}  // namespace

void GraphicsSurface::DrawLine(int x1, int y1, int x2, int y2) {
  if (std::max({std::abs(static_cast<long long>(x1)), std::abs(static_cast<long long>(y1)),
                std::abs(static_cast<long long>(x2)), std::abs(static_cast<long long>(y2))}) >
      kFarOut) {
    // The band, in viewport terms, still covers the whole screen whatever the
    // viewport's origin.
    const std::optional<Segment> inside = CutToBand({x1, y1, x2, y2});
    if (!inside) return;
    x1 = inside->x1;
    y1 = inside->y1;
    x2 = inside->x2;
    y2 = inside->y2;
  }
  // Bresenham, both end points drawn.
  int x = x1;
  int y = y1;
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Plot(x, y);
    if (x == x2 && y == y2) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void GraphicsSurface::DrawRectangle(int x1, int y1, int x2, int y2) {
  DrawLine(x1, y1, x2, y1);
  DrawLine(x2, y1, x2, y2);
  DrawLine(x2, y2, x1, y2);
  DrawLine(x1, y2, x1, y1);
}

void GraphicsSurface::MoveTo(int x, int y) {
  pen_x_ = x;
  pen_y_ = y;
}

void GraphicsSurface::LineTo(int x, int y) {
  DrawLine(pen_x_, pen_y_, x, y);
  MoveTo(x, y);
}

void GraphicsSurface::FloodFill(int x, int y, int border) {
  const auto border_colour = static_cast<std::uint8_t>(border & 0x0F);
  int left = 0, top = 0, right = ScreenMaxX(), bottom = ScreenMaxY();
  if (viewport_.clip == Clip::kOn) {
    left = viewport_.x1;
    top = viewport_.y1;
    right = viewport_.x2;
    bottom = viewport_.y2;
  }
  const int seed_x = viewport_.x1 + x;
  const int seed_y = viewport_.y1 + y;
  if (seed_x < left || seed_x > right || seed_y < top || seed_y > bottom) return;
  if (image_.At(seed_x, seed_y) == border_colour) return;

  // Scanline fill over a visited map, so that a fill colour that differs from
  // the border never loops.
  std::vector<bool> visited(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight, false);
  auto open = [&](int px, int py) {
    return !visited[static_cast<std::size_t>(py) * kGraphicsWidth + px] &&
           image_.At(px, py) != border_colour;
  };
  std::vector<std::pair<int, int>> stack{{seed_x, seed_y}};
  while (!stack.empty()) {
    auto [px, py] = stack.back();
    stack.pop_back();
    if (!open(px, py)) continue;
    int run_left = px;
    while (run_left > left && open(run_left - 1, py)) --run_left;
    int run_right = px;
    while (run_right < right && open(run_right + 1, py)) ++run_right;
    for (int fx = run_left; fx <= run_right; ++fx) {
      visited[static_cast<std::size_t>(py) * kGraphicsWidth + fx] = true;
      image_.Set(fx, py, fill_);
    }
    for (const int ny : {py - 1, py + 1}) {
      if (ny < top || ny > bottom) continue;
      bool in_run = false;
      for (int fx = run_left; fx <= run_right; ++fx) {
        const bool o = open(fx, ny);
        if (o && !in_run) stack.emplace_back(fx, ny);
        in_run = o;
      }
    }
  }
  ++changes_;
}

int GraphicsSurface::ReadPixel(int x, int y) const {
  const int ax = viewport_.x1 + x;
  const int ay = viewport_.y1 + y;
  if (!IndexedImage::Inside(ax, ay)) return 0;
  return image_.At(ax, ay);
}

}  // namespace vantolis
