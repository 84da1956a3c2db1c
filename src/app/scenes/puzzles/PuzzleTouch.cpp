#include "PuzzleTouch.h"

namespace puzzles {

void takeTouches(engine::Node& node, const engine::Node& puzzle, PuzzleTouches touches) {
  // The puzzle node is the node itself or one of its ancestors, so it outlives every call of these.
  const engine::Node* space = &puzzle;
  node.setTouchEnabled(true);
  node.onTouchBegan = [space, began = std::move(touches.began)](const engine::Touch& t) {
    return began ? began(space->toLocal(t.point)) : engine::TouchClaim::Pass;
  };
  node.onTouchMoved = [space, moved = std::move(touches.moved)](const engine::Touch& t) {
    if (moved) moved(space->toLocal(t.point));
  };
  node.onTouchEnded = [space, ended = std::move(touches.ended)](const engine::Touch& t) {
    if (ended) ended(space->toLocal(t.point));
  };
  node.onTouchCancelled = std::move(touches.cancelled);
}

}  // namespace puzzles
