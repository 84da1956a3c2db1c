#pragma once
// Geometry in design units: x grows to the right, y grows upward, angles in degrees.
//  - Rect is an axis-aligned rectangle given by its lower-left corner and its size; its edges count as
//    inside.
//  - Affine maps a node's local coordinates to its parent's; rotation is positive clockwise on screen.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
  float length() const { return std::hypot(x, y); }
};

struct Size {
  float width = 0;
  float height = 0;

  friend bool operator==(Size a, Size b) = default;
  bool empty() const { return width <= 0 || height <= 0; }
};

struct Rect {
  float x = 0;  // lower-left corner
  float y = 0;
  float width = 0;
  float height = 0;

  float left() const { return x; }
  float right() const { return x + width; }
  float bottom() const { return y; }
  float top() const { return y + height; }
  bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
  bool empty() const { return width <= 0 || height <= 0; }
  Rect intersect(const Rect& o) const {
    float l = std::max(left(), o.left()), b = std::max(bottom(), o.bottom());
    float r = std::min(right(), o.right()), t = std::min(top(), o.top());
    return {l, b, std::max(0.f, r - l), std::max(0.f, t - b)};
  }
  friend bool operator==(const Rect& a, const Rect& b) = default;
};

// A colour as four fractions 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color& x, const Color& y) = default;
};

// 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (this * o) applies o first, then this.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  static Affine translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Clockwise on screen with y up.
  static Affine rotateClockwise(float degrees) {
    float r = degrees * 3.14159265358979f / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, -sn, sn, cs, 0, 0};
  }
};

// The four corners of a transformed rectangle: lower-left, lower-right, upper-right, upper-left.
struct Quad {
  Vec2 corner[4];
  Rect bounds() const {
    float l = corner[0].x, r = l, b = corner[0].y, t = b;
    for (const Vec2& p : corner) {
      l = std::min(l, p.x), r = std::max(r, p.x), b = std::min(b, p.y), t = std::max(t, p.y);
    }
    return {l, b, r - l, t - b};
  }
};

inline Quad transformRect(const Affine& m, const Rect& r) {
  return {{m.apply({r.left(), r.bottom()}), m.apply({r.right(), r.bottom()}), m.apply({r.right(), r.top()}),
           m.apply({r.left(), r.top()})}};
}

}  // namespace engine
