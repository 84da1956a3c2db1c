#pragma once
// Where a child can touch a puzzle's scenery and nothing else: what the tests that the scenery takes no
// touch aim at.

#include <vector>

#include "PuzzleTimeline.h"

namespace puzzletest {

// Boxes in the puzzle node's space: the scenery's, then everything else the puzzle shows.
struct Boxes {
  std::vector<engine::Rect> scenery;
  std::vector<engine::Rect> touched;
};

bool inAny(const std::vector<engine::Rect>& boxes, engine::Vec2 point);

// Points of the scenery on a grid over the screen, away from the corner controls and the prompt bar, in
// no box of anything else the puzzle shows.
std::vector<engine::Vec2> sceneryPoints(PuzzleTimeline& t, const Boxes& boxes);

}  // namespace puzzletest
