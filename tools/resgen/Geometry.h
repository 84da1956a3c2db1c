#pragma once
// Geometry: points, boxes and affine maps of picture space (pixels, origin top-left, y down, angles in
// degrees clockwise).

#include <algorithm>
#include <cmath>

namespace resgen {

struct Vec {
  float x = 0, y = 0;
  Vec operator+(Vec o) const { return {x + o.x, y + o.y}; }
  Vec operator-(Vec o) const { return {x - o.x, y - o.y}; }
  Vec operator*(float k) const { return {x * k, y * k}; }
};
inline float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec a) { return std::sqrt(dot(a, a)); }
inline float radians(float degrees) { return degrees * 3.14159265358979f / 180.f; }

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  Box grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};
inline Box unite(Box a, Box b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// p' = (a b; c d) p + (tx, ty)
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec apply(Vec p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  Affine then(const Affine& outer) const {  // first this, then outer
    return {outer.a * a + outer.b * c,
            outer.a * b + outer.b * d,
            outer.c * a + outer.d * c,
            outer.c * b + outer.d * d,
            outer.a * tx + outer.b * ty + outer.tx,
            outer.c * tx + outer.d * ty + outer.ty};
  }
  Affine inverse() const {
    float det = a * d - b * c;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
  }
  // How much lengths grow (exact for uniform scales with rotation).
  float scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
  Box mapBox(Box box) const {
    Vec corners[4] = {apply({box.x0, box.y0}), apply({box.x1, box.y0}), apply({box.x0, box.y1}),
                      apply({box.x1, box.y1})};
    Box out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (Vec v : corners) out = unite(out, {v.x, v.y, v.x, v.y});
    return out;
  }

  static Affine translation(Vec t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotation(float degrees) {
    float r = radians(degrees), cs = std::cos(r), sn = std::sin(r);
    return {cs, -sn, sn, cs, 0, 0};
  }
};

}  // namespace resgen
