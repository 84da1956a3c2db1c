#pragma once
// Clip: a rectangle, placed by its lower-left corner, that clips the drawing of its descendants (and only the
// drawing: touches on them are offered as anywhere else).

#include "engine/scene/Node.h"

namespace engine {

class Clip : public Node {
 public:
  explicit Clip(Size size) { setContentSize(size); }
  NodeKind kind() const override { return NodeKind::Clip; }
  std::optional<Rect> clipRect() const override {
    return Rect{0, 0, contentSize().width, contentSize().height};
  }
  // Not a touch target itself; its children are offered touches on their own boxes.
  bool hitTest(Vec2) const override { return false; }
};

}  // namespace engine
