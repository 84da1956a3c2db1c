#pragma once
// Line: a straight line between two points of its parent's space, with a colour and a width in design units.

#include "engine/scene/Node.h"

namespace engine {

class Line : public Node {
 public:
  Line(Vec2 from, Vec2 to, Color color, float width) : from_(from), to_(to), color_(color), width_(width) {}
  NodeKind kind() const override { return NodeKind::Line; }

  Vec2 from() const { return from_; }
  Vec2 to() const { return to_; }
  Color color() const { return color_; }
  float width() const { return width_; }
  void setEnds(Vec2 from, Vec2 to) { from_ = from, to_ = to; }

  // Lines take no touches of their own.
  bool hitTest(Vec2) const override { return false; }
  void draw(Canvas& canvas, const DrawState& state) const override {
    Color c = color_;
    c.a *= state.alpha;
    canvas.drawLine(state.transform.apply(from_), state.transform.apply(to_), width_, c, state.clip);
  }

 private:
  Vec2 from_, to_;
  Color color_;
  float width_;
};

}  // namespace engine
