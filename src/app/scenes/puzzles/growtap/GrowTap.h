#pragma once
// Grow tap choice: the child picks the one right picture among free-standing pictures of a scene; the
// picked picture grows to show the pick.
//  - One pick is judged at a time: a pick takes the verdict lock, and a pick while it is taken does nothing
//    at all (no sound, no error).
//  - Choices are push buttons. A tap grows the choice with the pick sound; 1 s later a right choice sounds
//    the right sound and stays grown, a wrong one sounds the wrong sound, costs one error, shrinks back and
//    frees the lock.
//  - Hotspot picture: one picture drawn over four figures takes every touch that begins inside its own box,
//    and the touch-down alone is judged, on the figures' boxes taken at build. A point in the right
//    figure's box (also where it overlaps another box) sounds the right sound at once and grows that
//    figure. Anywhere else grows every other figure whose box holds the point (perhaps none) with the pick
//    sound; 1 s later the wrong sound, one error, every figure back to its size, the lock freed.
//  - The star award starts once, at the member's time after the right pick; the lock then stays taken until
//    the puzzle node goes.
// Everything hangs on the puzzle node: removing it drops every pending verdict.

#include <optional>
#include <vector>

#include "../PuzzlePoints.h"
#include "app/scenes/level/PuzzleContext.h"
#include "engine/core/Time.h"

namespace growtap {

using namespace std::chrono_literals;
using puzzles::At;
using puzzles::Picture;

enum class Pick {
  Tap,      // each choice is a push button
  Hotspot,  // a touch-down on the picture over the figures, judged where it falls
};

struct Member {
  int level = 0;
  int puzzle = 0;
  Pick pick = Pick::Tap;
  std::vector<Picture> decorations = {};  // beneath the choices, no touch
  std::vector<Picture> choices = {};      // the buttons, or the figures under the hotspot picture
  std::optional<Picture> hotspot = std::nullopt;
  int right = 0;  // members served by one builder get it from ask
  float growth = 1.3f;
  engine::Seconds starAward = 1s;  // after the right pick
};

// The 8 members, in level and puzzle order.
const std::vector<Member>& members();
// The member of puzzle L-P; std::out_of_range for a puzzle of another family.
const Member& member(int level, int puzzle);

// Builds the member's puzzle in the level: right choice from the row, or from the builder's argument.
void growTap(const Member& member, level::PuzzleContext& level);
void growTap(const Member& member, level::PuzzleContext& level, int rightChoice);

}  // namespace growtap
