#pragma once
// Screen: how the design space sits on a screen of a given pixel size.
//  - The design height is 640. On screens 3:2 or wider the height fills the screen and the design width is
//    W = 640 x screen width / screen height; narrower screens show the whole 960 x 640, letterboxed.
//  - The design size is chosen once per run (`designSizeFor`); a window resized later keeps it and shows it
//    as large as fits, centred, with bars at the sides or above and below (`ScreenMapping`).
//  - Design y grows upward, pixel y downward.

#include <algorithm>

#include "engine/core/DesignSpace.h"
#include "engine/core/Geometry.h"

namespace engine {

inline Size designSizeFor(Size pixels) {
  if (pixels.empty()) return kNarrowestDesign;
  float width = kDesignHeight * pixels.width / pixels.height;
  return {std::max(width, kNarrowestDesignWidth), kDesignHeight};
}

struct ScreenMapping {
  Size design = kNarrowestDesign;
  Size pixels = kNarrowestDesign;
  float scale = 1;    // pixels per design unit
  float offsetX = 0;  // where the design space's left edge stands, in pixels
  float offsetY = 0;  // where its top edge stands, in pixels

  ScreenMapping() = default;
  ScreenMapping(Size designSize, Size pixelSize) : design(designSize), pixels(pixelSize) {
    scale = std::min(pixels.width / design.width, pixels.height / design.height);
    offsetX = (pixels.width - design.width * scale) / 2;
    offsetY = (pixels.height - design.height * scale) / 2;
  }

  Vec2 toPixels(Vec2 p) const { return {offsetX + p.x * scale, offsetY + (design.height - p.y) * scale}; }
  Vec2 toDesign(Vec2 pixel) const {
    return {(pixel.x - offsetX) / scale, design.height - (pixel.y - offsetY) / scale};
  }
  // A design rectangle in pixels: left, top, width, height.
  Rect toPixels(const Rect& r) const {
    Vec2 topLeft = toPixels(Vec2{r.left(), r.top()});
    return {topLeft.x, topLeft.y, r.width * scale, r.height * scale};
  }
};

}  // namespace engine
