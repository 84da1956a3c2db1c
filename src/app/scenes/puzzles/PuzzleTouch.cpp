#include "PuzzleTouch.h"

#include <memory>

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

int BuiltBoxes::firstHolding(engine::Vec2 point) const {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (boxes_[i].contains(point)) return static_cast<int>(i) + 1;
  }
  return 0;
}

void takeLayerTouches(engine::Node& puzzle, TouchLayer layer) {
  auto shared = std::make_shared<TouchLayer>(std::move(layer));
  auto freeLock = [shared] {
    if (shared->lock) shared->lock->free();
  };
  takeTouches(puzzle, puzzle,
              {.began =
                   [shared](engine::Vec2) {
                     if (shared->lock && !shared->lock->take()) return engine::TouchClaim::Pass;
                     return engine::TouchClaim::Take;
                   },
               .ended =
                   [shared, freeLock](engine::Vec2 point) {
                     const int box = shared->boxes.firstHolding(point);
                     if (box == 0) return freeLock();
                     shared->endedOn(box);
                   },
               .cancelled = freeLock});
}

}  // namespace puzzles
