#include "DragGesture.h"

#include "PuzzleTouch.h"
#include "engine/app/Engine.h"

namespace drag {

void DragBoard::makeDraggable(engine::Node& node, int piece) {
  if (pieces_.size() < static_cast<size_t>(piece)) pieces_.resize(static_cast<size_t>(piece));
  dragged(piece).node = &node;
  // The handlers keep the board alive as long as the piece stands; the board owns no node.
  std::shared_ptr<DragBoard> board = shared_from_this();
  puzzles::takeTouches(node, puzzle_,
                       {.began = [board, piece](engine::Vec2 point) { return board->pickUp(piece, point); },
                        .moved = [board, piece](engine::Vec2 point) { board->follow(piece, point); },
                        .ended = [board, piece](engine::Vec2 point) { board->release(piece, point); },
                        .cancelled = [board, piece] { board->cancel(piece); }});
}

engine::TouchClaim DragBoard::pickUp(int piece, engine::Vec2 point) {
  if (!mayPickUp(piece)) return engine::TouchClaim::Pass;
  Dragged& d = dragged(piece);
  if (!d.astray) d.settledOrder = d.node->globalZ();
  lastTouch_ = point;
  level_.playPick();
  if (orders_.dragged) d.node->setGlobalZ(*orders_.dragged);
  return engine::TouchClaim::Take;
}

void DragBoard::follow(int piece, engine::Vec2 point) {
  engine::Node& node = *dragged(piece).node;
  node.setPosition(node.position() + (point - lastTouch_));
  lastTouch_ = point;
}

void DragBoard::release(int piece, engine::Vec2 point) {
  Dragged& d = dragged(piece);
  d.astray = false;
  if (orders_.released) d.node->setGlobalZ(*orders_.released);
  judge(piece, point);
}

// A lost touch leaves the piece where it was dragged, as a child would expect to pick it up again there;
// one partly off the screen could not be picked up again, so it goes home.
void DragBoard::cancel(int piece) {
  Dragged& d = dragged(piece);
  if (whollyOnScreen(d.node->worldBoundingBox())) {
    d.astray = true;
    return;
  }
  d.astray = false;
  d.node->setGlobalZ(d.settledOrder);
  sendHome(piece);
}

bool whollyOnScreen(const engine::Rect& box) {
  engine::Size screen = engine::engine().designSize();
  return box.left() >= 0 && box.bottom() >= 0 && box.right() <= screen.width && box.top() <= screen.height;
}

}  // namespace drag
