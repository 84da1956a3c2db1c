#pragma once
// Layers: draws the layers of a picture recipe onto a canvas, in order (later layers over earlier ones).

#include <nlohmann/json.hpp>

#include "Canvas.h"
#include "Geometry.h"

namespace resgen {

class PictureLibrary;

struct DrawContext {
  const PictureLibrary& library;
  int depth = 0;  // how many pictures deep this drawing is nested
};

void drawLayers(Canvas& target, const nlohmann::json& layers, const Affine& transform,
                const DrawContext& context);

}  // namespace resgen
