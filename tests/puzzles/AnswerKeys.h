#pragma once
// The answer key of every puzzle, one table per family: the right answer or answers, the right pairs or
// targets, what a wrong move costs and when, and when the star award starts. The tables are transcribed by
// hand from the puzzle tables of the game's design, not from the member rows: the family walks play each
// puzzle from its key, so a member row that disagrees with the design fails them.
//
// Times are seconds from the move that they follow (the tap, the touch-down, the release, the last line).
// Choices, pictures, items, pieces and targets are numbered as the design numbers them, from 1.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace answerkeys {

// A point of the puzzle, its x written from the screen's centre.
struct Spot {
  float dx = 0;
  float y = 0;
  engine::Vec2 on(float cx) const { return {cx + dx, y}; }
};

// --- Framed tap choice

enum class TapVerdict {
  Immediate,        // the right sound at the tap; a wrong tap sounds the pick sound
  MovingHighlight,  // the pick sound at every tap, the right sound with it
  TouchLayer,       // the frames are the choices; judged where the touch ends, as Immediate
  Delayed,          // the pick sound at the tap, the right or wrong sound 1 s later
};

enum class TapCost {
  ErrorAtTheTap,        // one error at the tap (the release in the touch layer)
  ErrorOneSecondLater,  // one error with the wrong sound, 1 s after the tap
  NoError,
};

struct FramedTapKey {
  int level = 0;
  int puzzle = 0;
  TapVerdict verdict = TapVerdict::Delayed;
  int choices = 0;
  int right = 0;
  TapCost wrong = TapCost::ErrorOneSecondLater;
  double starAward = 1;  // after the tap on the right choice
};

// --- Grow tap choice: a wrong pick costs one error with the wrong sound, 1 s after it, in every member.

inline constexpr double kGrowTapWrongCostsAfter = 1;

struct GrowTapKey {
  int level = 0;
  int puzzle = 0;
  bool hotspot = false;  // figures picked by a touch-down on the picture over them: the right sound at once
  int choices = 0;
  float growth = 1.3f;
  int right = 0;
  double starAward = 1;  // after the right pick
};

// --- Find-all tap

enum class FindVerdict {
  AtTheTap,      // the right sound, or the wrong pick's error, at the tap; the rest after the wait
  AfterTheWait,  // the pick sound at the tap; the right or wrong sound and the error after the wait
};

struct FindAllKey {
  int level = 0;
  int puzzle = 0;
  int pictures = 0;
  std::vector<int> right;  // to be found, in any order
  FindVerdict verdict = FindVerdict::AfterTheWait;
  double wait = 1;  // from a pick to its verdict
  bool countsErrors = true;
  double starAward = 1;  // after the pick of the last right picture
};

// --- Line matching: a wrong set costs one error when its last line is drawn, and the puzzle comes back.

struct Pair {
  int top;
  int bottom;
};

struct LineMatchingKey {
  int level = 0;
  int puzzle = 0;
  int pairs = 0;
  std::vector<Pair> right;
  double starAward = 1;  // after the last line of a right set
  double retry = 4;      // after the last line of a wrong set
};

// --- Own-spot drag: a release is right when the piece's box covers its own spot.

struct OwnSpotKey {
  int level = 0;
  int puzzle = 0;
  std::vector<Spot> spots;    // piece n's own spot
  bool countsErrors = false;  // one error for each wrong release
  double starAward = 1;       // after the last placement
};

// --- Sorting drag

enum class WrongDrop {
  ErrorAtOnce,        // the wrong sound and one error; home at once
  ErrorPerTargetHit,  // the wrong sound and one error for each other target that holds the drop; home
  ErrorThenRest,      // the wrong sound and one error at once; 1 s where it fell, then home
  RestThenError,      // 1 s where it fell; then the wrong sound, one error and home
  Silent,             // home at once, no sound, no error
};

struct SortingKey {
  int level = 0;
  int puzzle = 0;
  std::vector<std::vector<int>> targets;  // the targets that take piece n; none: a decoy
  WrongDrop wrong = WrongDrop::ErrorAtOnce;
  bool missSounds = false;  // a drop on no target sounds the wrong sound (no error)
  double starAward = 1;     // after the last right piece
};

const std::vector<FramedTapKey>& framedTapKeys();
const std::vector<GrowTapKey>& growTapKeys();
const std::vector<FindAllKey>& findAllKeys();
const std::vector<LineMatchingKey>& lineMatchingKeys();
const std::vector<OwnSpotKey>& ownSpotKeys();
const std::vector<SortingKey>& sortingKeys();

// The key of puzzle L-P in a family's table; std::out_of_range when the table has none.
template <class Key>
const Key& keyOf(const std::vector<Key>& keys, int level, int puzzle) {
  for (const Key& key : keys) {
    if (key.level == level && key.puzzle == puzzle) return key;
  }
  throw std::out_of_range("no answer key for " + std::to_string(level) + "-" + std::to_string(puzzle));
}

}  // namespace answerkeys
