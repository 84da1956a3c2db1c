#pragma once
// Line matching: the child joins every item of a top row to one item of a bottom row with a straight line.
//  - An item is free, selected or joined. Choosing a free item selects it (its highlight frame takes its
//    answer frame's place) with the pick sound; choosing a selected or joined item does nothing at all.
//  - At most one item of a row is selected: a new selection frees the row's earlier one. When both rows
//    have a selection the two items are joined at once by a line from the top frame's lower edge (5 units
//    in) to the bottom frame's upper edge, dark blue, 3 wide, drawn over everything else of the puzzle.
//  - Every line looks the same until the n-th line brings the verdict. A right set plays the right sound and
//    starts the star award after the member's star delay. A wrong set blinks its wrong lines (3 times in
//    4 s), plays the wrong sound, costs one error however many lines are wrong, and after the member's retry
//    delay asks the level for the same puzzle again, which builds it afresh in a new puzzle node.
//  - Colour reveal: at the verdict the top item of every right line swaps its plain picture for its coloured
//    one.
//  - Button rows: every item picture is a push button; a click chooses its item. Rows log "上:" or "下:" and
//    the item number; members with name tags log the clicked button's tag first.
//  - Touch layer: the pictures are plain; the puzzle node claims every touch offered to it and chooses the
//    item whose answer frame box (taken at build) holds the point where the touch ends; moves, cancelled
//    touches and touches that end on no box do nothing.
// Everything hangs on the puzzle node: removing it drops the pending star award or retry.

#include <string>
#include <vector>

#include "../PuzzlePoints.h"
#include "app/scenes/level/PuzzleContext.h"
#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

namespace linematching {

using namespace std::chrono_literals;
using puzzles::At;
using puzzles::imagePath;
using puzzles::Picture;

enum class Input {
  ButtonRows,  // each picture is a push button
  TouchLayer,  // the puzzle node takes the touch; an item is chosen where a touch ends
};

enum class Frames {
  OwnRows,         // the member's own two rows of white frames, each with a green one hidden over it
  AnswerFrameSet,  // the level's answer frame set: mode 7 for three pairs, mode 9 for four
};

// An item's picture. "{P}" in a path stands for the current puzzle.
struct Item {
  Picture picture;
  std::string coloured = {};  // colour reveal: shown in place of the picture's image once its line is right
};

// A right pair, as item numbers: top items are 1..n, bottom items n + 1..2n, each row from the left.
struct Pair {
  int top;
  int bottom;
};

struct Member {
  int level = 0;
  int puzzle = 0;
  Input input = Input::ButtonRows;
  Frames frames = Frames::AnswerFrameSet;
  std::vector<Item> top = {};     // items 1..n
  std::vector<Item> bottom = {};  // items n + 1..2n
  std::vector<Pair> right = {};
  bool nameTags = false;            // buttons tagged "name1".."name2n"
  engine::Seconds starDelay = 1s;   // from a right set to the star award
  engine::Seconds retryDelay = 4s;  // from a wrong set to the puzzle's retry

  int pairs() const { return static_cast<int>(top.size()); }
};

// The 13 members, in level and puzzle order.
const std::vector<Member>& members();
// The member of puzzle L-P; std::out_of_range for a puzzle of another family.
const Member& member(int level, int puzzle);

// Builds the member's puzzle in the level.
void lineMatching(const Member& member, level::PuzzleContext& level);

// The line's colour and width, and how far into the top frame it starts.
inline constexpr engine::Color kLineColor{0, 0, 0.8f, 1};
inline constexpr float kLineWidth = 3;
inline constexpr float kFrameHeight = 242;
inline constexpr float kLineInset = 5;
// How a wrong line blinks.
inline constexpr engine::Seconds kWrongBlink = 4s;
inline constexpr int kWrongBlinks = 3;

}  // namespace linematching
