#pragma once
// Own-spot drag: the child drags every piece to the one spot that belongs to it.
//  - A piece is dragged as every drag piece is (lifted to drawing order 1 while dragged, back to 0 at its
//    release).
//  - A release is right when the piece's box, where the finger let go and at the piece's scale then, holds
//    its own spot; nothing else is tested. The piece then snaps (to its rest point, or its spot), takes its
//    fit (scale, rotation) if it has one, plays the right sound and is locked.
//  - Any other release plays the wrong sound, counts one error when the member counts errors, and puts the
//    piece back on its home point at once, at its scale; it can be dragged again at once.
//  - A locked piece takes no touch: its touch switch goes off, or (placed flags) it refuses the touch when it
//    begins, so it plays nothing and moves nothing.
//  - The last placement starts the star award once, at once or after the member's wait, bound to the piece
//    just placed; removing the puzzle node drops a pending award.

#include <optional>
#include <string>
#include <vector>

#include "../PuzzleFrames.h"
#include "app/scenes/level/PuzzleContext.h"
#include "engine/core/Time.h"

namespace ownspot {

using namespace std::chrono_literals;
using puzzles::At;
using puzzles::FrameSet;
using puzzles::Picture;

// What a placed piece takes on once it has snapped.
struct Fit {
  float scaleX = 1;
  float scaleY = 1;
  float rotation = 0;  // degrees, clockwise
};

struct Piece {
  Picture picture;                        // on its home point, at its home scale
  At spot;                                // its own spot
  std::optional<At> rest = std::nullopt;  // where it snaps to, when not onto its spot
  std::optional<Fit> fit = std::nullopt;  // none: it keeps its scale
  std::string tag = {};
};

enum class Lock {
  TouchOff,    // a placed piece's touch is switched off
  PlacedFlag,  // a placed piece keeps its touch on and refuses every touch at its start
};

struct Member {
  int level = 0;
  int puzzle = 0;
  std::optional<FrameSet> frameSet = std::nullopt;  // built first, when the member has one
  std::vector<Picture> decorations = {};            // then these, in order, then the pieces
  std::vector<Piece> pieces = {};
  Lock lock = Lock::TouchOff;
  bool countsErrors = false;
  engine::Seconds starAward = 1s;  // after the last placement
};

// The 5 members, in level and puzzle order.
const std::vector<Member>& members();
// The member of puzzle L-P; std::out_of_range for a puzzle of another family.
const Member& member(int level, int puzzle);

// Builds the member's puzzle in the level.
void ownSpotDrag(const Member& member, level::PuzzleContext& level);

}  // namespace ownspot
