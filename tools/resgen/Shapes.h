#pragma once
// Shapes: filled and outlined figures drawn from signed distances, antialiased by pixel coverage.
//  - A shape is its box and a signed distance (negative inside) in its own coordinates; the distance gives
//    each pixel's coverage, so edges are smooth at any size, rotation or scale.
//  - Strokes run centred on the outline, inside it or outside it.

#include <array>
#include <functional>
#include <vector>

#include "Canvas.h"
#include "Geometry.h"
#include "Paint.h"

namespace resgen {

struct Shape {
  Box box;
  std::function<float(Vec)> distance;
};

Shape roundedRect(Vec centre, Vec size,
                  std::array<float, 4> radii);  // top-left, top-right, bottom-right, bottom-left
Shape circle(Vec centre, float radius);
Shape ellipse(Vec centre, Vec radii);
Shape polygon(std::vector<Vec> points);
Shape thickLine(std::vector<Vec> points, float width);                                 // round caps and joins
Shape arc(Vec centre, float radius, float width, float fromDegrees, float toDegrees);  // round caps
Shape unionOf(std::vector<Shape> shapes);
Shape grownBy(Shape shape, float by);  // grows (or with by < 0 shrinks) and rounds the corners

std::vector<Vec> starPoints(Vec centre, int points, float outer, float inner, float rotation);
std::vector<Vec> regularPoints(Vec centre, int sides, float radius, float rotation);
std::vector<Vec> arrowPoints(Vec from, Vec to, float shaftWidth, float headWidth, float headLength);
std::vector<Shape> rayWedges(Vec centre, int count, float inner, float outer, float spreadDegrees,
                             float rotation);

struct Stroke {
  enum class Align { Centre, Inside, Outside };
  Paint paint;
  float width = 0;
  Align align = Align::Centre;
};

// Draws `shape` under `toCanvas` (shape coordinates to canvas pixels): fill first, then the stroke.
void rasterize(Canvas& target, const Shape& shape, const Affine& toCanvas, const Paint* fill,
               const Stroke* stroke);

}  // namespace resgen
