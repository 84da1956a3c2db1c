#pragma once
// The drag gesture that every piece of the two drag families follows.
//  - Touch-down on a piece whose touch is on (and that the puzzle lets go): it remembers the touch point,
//    plays the pick sound, takes its dragging drawing order and claims the touch.
//  - Each move shifts the piece by the finger's movement since the last touch point, so it keeps its offset
//    from the finger; it never jumps to the finger.
//  - The end of the touch gives the piece its drawing order after release, then the puzzle judges the drop
//    with the release point; a touch without any move is judged the same way.
//  - A cancelled touch is not judged: the piece stays where the last move left it, at its dragging order,
//    and takes touches as before. Only a piece whose box no longer lies wholly on the screen goes home,
//    silently, with the drawing order it had before that drag.
//  - The pieces of a puzzle share one last touch point: one drag at a time.
//  - Touch points are taken in the puzzle node's space, so a piece stays under the finger however the level
//    draws its puzzle layer.

#include <memory>
#include <optional>
#include <vector>

#include "app/scenes/level/PuzzleContext.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace drag {

// The global drawing orders a piece takes while it is dragged and at its release; none leaves the order
// as it is.
struct DragOrders {
  std::optional<int> dragged = std::nullopt;
  std::optional<int> released = std::nullopt;
};

// One built drag puzzle: the pieces it lets the child drag and what it does with their drops. The touch
// handlers of its pieces share it, so it lives as long as the puzzle's nodes do.
class DragBoard : public std::enable_shared_from_this<DragBoard> {
 public:
  DragBoard(level::PuzzleContext& level, engine::Node& puzzle, DragOrders orders)
      : level_(level), puzzle_(puzzle), orders_(orders) {}
  virtual ~DragBoard() = default;
  DragBoard(const DragBoard&) = delete;
  DragBoard& operator=(const DragBoard&) = delete;

 protected:
  // Lets the child drag `node`, a picture of the puzzle node, told apart as piece `piece` (numbered from 1).
  void makeDraggable(engine::Node& node, int piece);

  level::PuzzleContext& level_;
  engine::Node& puzzle_;

 private:
  // Whether the piece may be picked up at all (its touch switch aside).
  virtual bool mayPickUp(int /*piece*/) const { return true; }
  // The touch on the piece ended at `releasePoint`; the piece stands where the finger left it.
  virtual void judge(int piece, engine::Vec2 releasePoint) = 0;
  // Puts the piece back on its home point, as it stood before it was dragged.
  virtual void sendHome(int piece) = 0;

  struct Dragged {
    engine::Node* node = nullptr;
    int settledOrder = 0;  // the drawing order before the drag that is under way
    bool astray = false;   // left where a cancelled drag put it
  };

  engine::TouchClaim pickUp(int piece, engine::Vec2 point);
  void follow(int piece, engine::Vec2 point);
  void release(int piece, engine::Vec2 point);
  void cancel(int piece);
  Dragged& dragged(int piece) { return pieces_.at(static_cast<size_t>(piece - 1)); }

  DragOrders orders_;
  engine::Vec2 lastTouch_;
  std::vector<Dragged> pieces_;  // by piece number - 1
};

// Whether a box on the screen (world coordinates) lies wholly inside the screen's design space.
bool whollyOnScreen(const engine::Rect& box);

}  // namespace drag
