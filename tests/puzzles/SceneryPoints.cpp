/*
 * Walks a fixed grid over the screen and keeps, in the puzzle layer's own space, the points that
 * lie in a scenery box and in no touched box.
 */
#include "SceneryPoints.h"

namespace puzzletest {

bool inAny(const std::vector<engine::Rect>& boxes, engine::Vec2 point) {
  for (const auto& box : boxes) {
    if (box.contains(point)) return true;
  }
  return false;
}

std::vector<engine::Vec2> sceneryPoints(PuzzleTimeline& t, const Boxes& boxes) {
  std::vector<engine::Vec2> points;
  const engine::Node& layer = t.lh().frame().puzzleLayer();
  for (float x = 110; x <= t.h().designWidth() - 110; x += 47) {
    for (float y = 110; y <= 540; y += 43) {
      // The boxes are in the layer's space, so each screen point is converted before it is
      // compared.
      const engine::Vec2 point = layer.toLocal({x, y});
      if (inAny(boxes.scenery, point) && !inAny(boxes.touched, point)) points.push_back(point);
    }
  }
  return points;
}

}  // namespace puzzletest
