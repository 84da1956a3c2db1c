#pragma once
// Where a touch enters a puzzle. The engine hands every touch over at its point on the screen; a puzzle
// judges it against its own points and boxes, which stand in its puzzle node's space. The level may draw
// its puzzle layer scaled (on screens narrower than 16:9), so the two differ: every family takes its
// touches through here, and each point arrives converted once, in the puzzle node's space.
//  - The node's touch is switched on; a node with no `began` handler lets every touch go on behind it.
//  - The handlers keep what they capture alive as long as the node stands, as the node's own would.
//  - A touch layer: the puzzle node takes the touches itself and judges each where it ends, on boxes taken
//    when the puzzle was built. With a verdict lock it takes a touch only while the lock is free, and takes
//    the lock; a touch that ends on no box, or is cancelled, frees it. Without one it takes every touch, and
//    a touch that ends on no box, or is cancelled, does nothing.

#include <functional>
#include <vector>

#include "PuzzleBoard.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace puzzles {

struct PuzzleTouches {
  std::function<engine::TouchClaim(engine::Vec2)> began = nullptr;
  std::function<void(engine::Vec2)> moved = nullptr;
  std::function<void(engine::Vec2)> ended = nullptr;
  std::function<void()> cancelled = nullptr;
};

// Hands the touches of `node` (the puzzle node or a node inside it) to `touches`, with their points in
// the space of `puzzle`.
void takeTouches(engine::Node& node, const engine::Node& puzzle, PuzzleTouches touches);

// Boxes of a puzzle's nodes as they stood when it was built, numbered from 1: where its touches are
// judged, however the nodes move or grow later.
class BuiltBoxes {
 public:
  void add(const engine::Node& node) { boxes_.push_back(node.boundingBox()); }
  const engine::Rect& operator()(int number) const { return boxes_.at(static_cast<size_t>(number - 1)); }
  int count() const { return static_cast<int>(boxes_.size()); }
  // The number of the first box that holds the point; 0 for none.
  int firstHolding(engine::Vec2 point) const;

 private:
  std::vector<engine::Rect> boxes_;
};

struct TouchLayer {
  BuiltBoxes boxes = {};
  VerdictLock* lock = nullptr;                     // the board's, which `endedOn` keeps alive
  std::function<void(int box)> endedOn = nullptr;  // the first box that holds the point where the touch ends
};

// Makes the puzzle node a touch layer.
void takeLayerTouches(engine::Node& puzzle, TouchLayer layer);

}  // namespace puzzles
