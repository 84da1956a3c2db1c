#include "Shapes.h"

#include <limits>

namespace resgen {

namespace {

Box boxOf(const std::vector<Vec>& points) {
  Box box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (Vec p : points) box = unite(box, {p.x, p.y, p.x, p.y});
  return box;
}

float segmentDistance(Vec p, Vec a, Vec b) {
  Vec ab = b - a;
  float len2 = dot(ab, ab);
  float t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return length(p - (a + ab * t));
}

}  // namespace

Shape roundedRect(Vec c, Vec size, std::array<float, 4> radii) {
  Vec half = size * 0.5f;
  float limit = std::min(half.x, half.y);
  for (float& r : radii) r = std::clamp(r, 0.f, limit);
  return {{c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y}, [=](Vec p) {
            Vec q = p - c;
            float r = q.y < 0 ? (q.x < 0 ? radii[0] : radii[1]) : (q.x < 0 ? radii[3] : radii[2]);
            float qx = std::fabs(q.x) - half.x + r, qy = std::fabs(q.y) - half.y + r;
            return std::min(std::max(qx, qy), 0.f) + length({std::max(qx, 0.f), std::max(qy, 0.f)}) - r;
          }};
}

Shape circle(Vec c, float radius) {
  return {{c.x - radius, c.y - radius, c.x + radius, c.y + radius},
          [=](Vec p) { return length(p - c) - radius; }};
}

Shape ellipse(Vec c, Vec r) {
  if (std::fabs(r.x - r.y) < 1e-4f) return circle(c, r.x);
  return {{c.x - r.x, c.y - r.y, c.x + r.x, c.y + r.y}, [=](Vec p) {
            Vec q = p - c;
            float k0 = length({q.x / r.x, q.y / r.y});
            float k1 = length({q.x / (r.x * r.x), q.y / (r.y * r.y)});
            if (k1 < 1e-6f) return -std::min(r.x, r.y);
            return k0 * (k0 - 1.f) / k1;
          }};
}

Shape polygon(std::vector<Vec> v) {
  return {boxOf(v), [v](Vec p) {
            float d = dot(p - v[0], p - v[0]);
            float sign = 1.f;
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
              Vec e = v[j] - v[i], w = p - v[i];
              float t = std::clamp(dot(w, e) / std::max(1e-9f, dot(e, e)), 0.f, 1.f);
              Vec b = w - e * t;
              d = std::min(d, dot(b, b));
              bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            return sign * std::sqrt(d);
          }};
}

Shape thickLine(std::vector<Vec> points, float width) {
  float half = width / 2;
  return {boxOf(points).grown(half), [points, half](Vec p) {
            float best = length(p - points[0]);
            for (size_t i = 1; i < points.size(); ++i)
              best = std::min(best, segmentDistance(p, points[i - 1], points[i]));
            return best - half;
          }};
}

Shape arc(Vec c, float radius, float width, float from, float to) {
  float half = width / 2;
  float sweep = std::clamp(to - from, 0.f, 360.f);
  Vec a = c + Vec{std::cos(radians(from)), std::sin(radians(from))} * radius;
  Vec b = c + Vec{std::cos(radians(from + sweep)), std::sin(radians(from + sweep))} * radius;
  return {{c.x - radius - half, c.y - radius - half, c.x + radius + half, c.y + radius + half}, [=](Vec p) {
            Vec q = p - c;
            float angle = std::atan2(q.y, q.x) * 180.f / 3.14159265f - from;
            angle -= 360.f * std::floor(angle / 360.f);
            float d = angle <= sweep ? std::fabs(length(q) - radius) : std::min(length(p - a), length(p - b));
            return d - half;
          }};
}

Shape unionOf(std::vector<Shape> shapes) {
  Box box = shapes.at(0).box;
  for (const Shape& s : shapes) box = unite(box, s.box);
  return {box, [shapes](Vec p) {
            float best = std::numeric_limits<float>::max();
            for (const Shape& s : shapes) best = std::min(best, s.distance(p));
            return best;
          }};
}

Shape grownBy(Shape shape, float by) {
  auto inner = shape.distance;
  return {shape.box.grown(std::max(0.f, by)), [inner, by](Vec p) { return inner(p) - by; }};
}

std::vector<Vec> starPoints(Vec c, int points, float outer, float inner, float rotation) {
  std::vector<Vec> out;
  for (int i = 0; i < 2 * points; ++i) {
    float angle = radians(rotation - 90.f + 180.f * i / points);
    float r = i % 2 == 0 ? outer : inner;
    out.push_back(c + Vec{std::cos(angle), std::sin(angle)} * r);
  }
  return out;
}

std::vector<Vec> regularPoints(Vec c, int sides, float radius, float rotation) {
  std::vector<Vec> out;
  for (int i = 0; i < sides; ++i) {
    float angle = radians(rotation - 90.f + 360.f * i / sides);
    out.push_back(c + Vec{std::cos(angle), std::sin(angle)} * radius);
  }
  return out;
}

std::vector<Vec> arrowPoints(Vec from, Vec to, float shaft, float head, float headLength) {
  Vec axis = to - from;
  float len = std::max(1e-3f, length(axis));
  Vec u = axis * (1.f / len), n{-u.y, u.x};
  headLength = std::min(headLength, len);
  Vec neck = to - u * headLength;
  return {from + n * (shaft / 2), neck + n * (shaft / 2), neck + n * (head / 2), to,
          neck - n * (head / 2),  neck - n * (shaft / 2), from - n * (shaft / 2)};
}

std::vector<Shape> rayWedges(Vec c, int count, float inner, float outer, float spread, float rotation) {
  std::vector<Shape> wedges;
  for (int i = 0; i < count; ++i) {
    float mid = rotation - 90.f + 360.f * i / count;
    auto at = [&](float angle, float r) {
      return c + Vec{std::cos(radians(angle)), std::sin(radians(angle))} * r;
    };
    wedges.push_back(polygon({at(mid - spread / 2, inner), at(mid - spread / 2, outer),
                              at(mid + spread / 2, outer), at(mid + spread / 2, inner)}));
  }
  return wedges;
}

namespace {

float strokeDistance(float d, const Stroke& s) {
  switch (s.align) {
    case Stroke::Align::Inside:
      return std::max(d, -d - s.width);
    case Stroke::Align::Outside:
      return std::max(-d, d - s.width);
    case Stroke::Align::Centre:
      break;
  }
  return std::fabs(d) - s.width / 2;
}

}  // namespace

void rasterize(Canvas& target, const Shape& shape, const Affine& toCanvas, const Paint* fill,
               const Stroke* stroke) {
  float reach = stroke ? stroke->width + 1 : 1;
  Box box = toCanvas.mapBox(shape.box.grown(reach));
  int x0 = std::max(0, static_cast<int>(std::floor(box.x0))),
      y0 = std::max(0, static_cast<int>(std::floor(box.y0)));
  int x1 = std::min(target.width(), static_cast<int>(std::ceil(box.x1)));
  int y1 = std::min(target.height(), static_cast<int>(std::ceil(box.y1)));
  Affine toShape = toCanvas.inverse();
  float scale = toCanvas.scale();
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Vec p = toShape.apply({x + 0.5f, y + 0.5f});
      float d = shape.distance(p) * scale;
      if (fill) {
        float cover = std::clamp(0.5f - d, 0.f, 1.f);
        if (cover > 0) target.blend(x, y, fill->at(p) * cover);
      }
      if (stroke && stroke->width > 0) {
        float cover = std::clamp(0.5f - strokeDistance(d / scale, *stroke) * scale, 0.f, 1.f);
        if (cover > 0) target.blend(x, y, stroke->paint.at(p) * cover);
      }
    }
  }
}

}  // namespace resgen
