#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "Files.h"
#include "PngWriter.h"
#include "engine/platform/sdl/RgbaPicture.h"

namespace resgen {

Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_) {}

void Canvas::fill(const Rgba& colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void Canvas::blend(int x, int y, const Rgba& s) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || s.a <= 0) return;
  Rgba& d = at(x, y);
  float k = 1.f - s.a;
  d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
}

void Canvas::compose(const Canvas& top, int x, int y, float opacity) {
  int fromY = std::max(0, -y), toY = std::min(top.height(), height_ - y);
  int fromX = std::max(0, -x), toX = std::min(top.width(), width_ - x);
  for (int ty = fromY; ty < toY; ++ty) {
    for (int tx = fromX; tx < toX; ++tx) {
      const Rgba& s = top.at(tx, ty);
      if (s.a > 0) blend(x + tx, y + ty, s * opacity);
    }
  }
}

PixelBox Canvas::usedBox() const {
  PixelBox box{width_, height_, 0, 0};
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).a <= 1e-4f) continue;
      box.x0 = std::min(box.x0, x);
      box.y0 = std::min(box.y0, y);
      box.x1 = std::max(box.x1, x + 1);
      box.y1 = std::max(box.y1, y + 1);
    }
  }
  return box.empty() ? PixelBox{} : box;
}

namespace {

struct Tap {
  int index;
  float weight;
};

// Weights that make `to` samples from `from`: exact area coverage when shrinking, linear when growing.
std::vector<std::vector<Tap>> resampleTaps(int from, int to) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(to));
  float scale = static_cast<float>(from) / static_cast<float>(to);
  for (int i = 0; i < to; ++i) {
    auto& list = taps[static_cast<size_t>(i)];
    if (scale > 1.f) {
      float begin = i * scale, end = (i + 1) * scale;
      for (int s = static_cast<int>(std::floor(begin)); s < static_cast<int>(std::ceil(end)); ++s) {
        float overlap = std::min(end, s + 1.f) - std::max(begin, static_cast<float>(s));
        if (overlap > 0 && s >= 0 && s < from) list.push_back({s, overlap / scale});
      }
    } else {
      float centre = (i + 0.5f) * scale - 0.5f;
      int s0 = static_cast<int>(std::floor(centre));
      float t = centre - s0;
      list.push_back({std::clamp(s0, 0, from - 1), 1.f - t});
      list.push_back({std::clamp(s0 + 1, 0, from - 1), t});
    }
  }
  return taps;
}

}  // namespace

Canvas resized(const Canvas& source, int width, int height) {
  if (width <= 0 || height <= 0 || source.width() == 0 || source.height() == 0) return Canvas(width, height);
  auto columns = resampleTaps(source.width(), width);
  auto rows = resampleTaps(source.height(), height);
  Canvas wide(width, source.height());
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < width; ++x) {
      Rgba sum;
      for (const Tap& tap : columns[static_cast<size_t>(x)]) sum = sum + source.at(tap.index, y) * tap.weight;
      wide.at(x, y) = sum;
    }
  }
  Canvas out(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Rgba sum;
      for (const Tap& tap : rows[static_cast<size_t>(y)]) sum = sum + wide.at(x, tap.index) * tap.weight;
      out.at(x, y) = sum;
    }
  }
  return out;
}

namespace {

Rgba sampleBilinear(const Canvas& source, float x, float y) {
  x -= 0.5f;
  y -= 0.5f;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float tx = x - x0, ty = y - y0;
  auto texel = [&](int px, int py) {
    if (px < 0 || py < 0 || px >= source.width() || py >= source.height()) return Rgba{};
    return source.at(px, py);
  };
  Rgba top = texel(x0, y0) * (1 - tx) + texel(x0 + 1, y0) * tx;
  Rgba bottom = texel(x0, y0 + 1) * (1 - tx) + texel(x0 + 1, y0 + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

}  // namespace

void drawTransformed(Canvas& target, const Canvas& source, const Placement& p, float opacity) {
  float det = p.m00 * p.m11 - p.m01 * p.m10;
  if (std::fabs(det) < 1e-9f) return;
  float i00 = p.m11 / det, i01 = -p.m01 / det, i10 = -p.m10 / det, i11 = p.m00 / det;
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (auto [sx, sy] : {std::pair{0.f, 0.f},
                        {1.f * source.width(), 0.f},
                        {0.f, 1.f * source.height()},
                        {1.f * source.width(), 1.f * source.height()}}) {
    float x = p.dx + p.m00 * sx + p.m01 * sy, y = p.dy + p.m10 * sx + p.m11 * sy;
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  int x0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
  int y0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
  int x1 = std::min(target.width(), static_cast<int>(std::ceil(maxX)) + 1);
  int y1 = std::min(target.height(), static_cast<int>(std::ceil(maxY)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      float ux = x + 0.5f - p.dx, uy = y + 0.5f - p.dy;
      Rgba s = sampleBilinear(source, i00 * ux + i01 * uy, i10 * ux + i11 * uy);
      if (s.a > 0) target.blend(x, y, s * opacity);
    }
  }
}

namespace {

// One horizontal or vertical box pass of half-width `r`, treating outside pixels as transparent.
Canvas boxPass(const Canvas& in, int r, bool horizontal) {
  Canvas out(in.width(), in.height());
  int length = horizontal ? in.width() : in.height();
  int lines = horizontal ? in.height() : in.width();
  float norm = 1.f / static_cast<float>(2 * r + 1);
  for (int line = 0; line < lines; ++line) {
    auto px = [&](int i) -> const Rgba& { return horizontal ? in.at(i, line) : in.at(line, i); };
    Rgba sum;
    for (int i = 0; i <= std::min(r, length - 1); ++i) sum = sum + px(i);
    for (int i = 0; i < length; ++i) {
      (horizontal ? out.at(i, line) : out.at(line, i)) = sum * norm;
      if (i + r + 1 < length) sum = sum + px(i + r + 1);
      if (i - r >= 0) sum = sum + px(i - r) * -1.f;
    }
  }
  return out;
}

}  // namespace

Canvas blurred(const Canvas& source, float radius) {
  // Three box passes of half-width r approximate a Gaussian with sigma ~ r; `radius` is about two sigmas.
  int r = std::max(1, static_cast<int>(std::lround(radius / 2.f)));
  Canvas c = source;
  for (int pass = 0; pass < 3; ++pass) c = boxPass(boxPass(c, r, true), r, false);
  return c;
}

Canvas dilatedMask(const Canvas& source, float radius, const Rgba& colour) {
  int reach = static_cast<int>(std::ceil(radius + 0.5f));
  std::vector<std::pair<int, int>> offsets;
  std::vector<float> weights;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      float w =
          std::clamp(radius + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.f, 1.f);
      if (w > 0) offsets.push_back({dx, dy}), weights.push_back(w);
    }
  }
  Canvas out(source.width(), source.height());
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      float best = 0;
      for (size_t i = 0; i < offsets.size() && best < 1.f; ++i) {
        int sx = x + offsets[i].first, sy = y + offsets[i].second;
        if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) continue;
        best = std::max(best, source.at(sx, sy).a * weights[i]);
      }
      out.at(x, y) = colour * best;
    }
  }
  return out;
}

Canvas tinted(const Canvas& source, const Rgba& colour) {
  Canvas out(source.width(), source.height());
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) out.at(x, y) = colour * source.at(x, y).a;
  }
  return out;
}

namespace {

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

void savePng(const Canvas& canvas, const std::filesystem::path& file) {
  std::vector<uint8_t> rgba(static_cast<size_t>(canvas.width()) * canvas.height() * 4);
  uint8_t* out = rgba.data();
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x, out += 4) {
      const Rgba& p = canvas.at(x, y);
      uint8_t a = toByte(p.a);
      float k = a ? 1.f / p.a : 0.f;
      out[0] = a ? toByte(p.r * k) : 0;
      out[1] = a ? toByte(p.g * k) : 0;
      out[2] = a ? toByte(p.b * k) : 0;
      out[3] = a;
    }
  }
  writeFileAtomically(file, encodePng(rgba, canvas.width(), canvas.height()));
}

Canvas loadPng(const std::filesystem::path& file) {
  SDL_Surface* rgba = engine::loadRgbaPicture(file);
  if (!rgba) throw std::runtime_error("cannot read " + file.string() + ": " + IMG_GetError());
  Canvas canvas(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      canvas.at(x, y) = premultiplied(row[4 * x] / 255.f, row[4 * x + 1] / 255.f, row[4 * x + 2] / 255.f,
                                      row[4 * x + 3] / 255.f);
    }
  }
  SDL_FreeSurface(rgba);
  return canvas;
}

}  // namespace resgen
