#pragma once
// Where a touch enters a puzzle. The engine hands every touch over at its point on the screen; a puzzle
// judges it against its own points and boxes, which stand in its puzzle node's space. The level may draw
// its puzzle layer scaled (on screens narrower than 16:9), so the two differ: every family takes its
// touches through here, and each point arrives converted once, in the puzzle node's space.
//  - The node's touch is switched on; a node with no `began` handler lets every touch go on behind it.
//  - The handlers keep what they capture alive as long as the node stands, as the node's own would.

#include <functional>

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

}  // namespace puzzles
