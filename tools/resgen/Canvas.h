#pragma once
// Canvas: a picture in memory, premultiplied RGBA in floats, origin top-left, y down.
//  - Compositing is "source over" in premultiplied space, so edges of shapes, text and pictures blend
//    without dark fringes.
//  - Resampling averages whole source areas when shrinking (emoji come at 136x128 and are drawn far smaller),
//    so small copies stay smooth.
//  - PNG files are written from the canvas alone: the same canvas gives the same bytes.

#include <filesystem>
#include <string>
#include <vector>

namespace resgen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied
  Rgba operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  Rgba operator+(const Rgba& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

// A straight (not premultiplied) colour turned premultiplied.
inline Rgba premultiplied(float r, float g, float b, float a) { return {r * a, g * a, b * a, a}; }

struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Where a source picture lands: destination = offset + M * source (M is 2x2, row-major).
struct Placement {
  float m00 = 1, m01 = 0, m10 = 0, m11 = 1;
  float dx = 0, dy = 0;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgba& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  PixelBox bounds() const { return {0, 0, width_, height_}; }

  void fill(const Rgba& colour);
  void blend(int x, int y, const Rgba& source);
  // Lays `top` over this canvas at (x, y), scaled by `opacity`.
  void compose(const Canvas& top, int x, int y, float opacity = 1.f);
  // The smallest box holding every pixel with any alpha.
  PixelBox usedBox() const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba> pixels_;
};

// Area-averaging (shrink) or bilinear (grow) resize to exactly `width` x `height`.
Canvas resized(const Canvas& source, int width, int height);
// Draws `source` over `target` under `placement`, with bilinear sampling; shrink first with `resized`.
void drawTransformed(Canvas& target, const Canvas& source, const Placement& placement, float opacity);
// Box blur of every channel, three passes (close to a Gaussian of the given radius).
Canvas blurred(const Canvas& source, float radius);
// Grows the alpha of `source` by `radius` pixels (a round brush); the result holds only alpha, in `colour`.
Canvas dilatedMask(const Canvas& source, float radius, const Rgba& colour);
// `source`'s alpha recoloured with `colour` (premultiplied).
Canvas tinted(const Canvas& source, const Rgba& colour);

void savePng(const Canvas& canvas, const std::filesystem::path& file);
Canvas loadPng(const std::filesystem::path& file);

}  // namespace resgen
