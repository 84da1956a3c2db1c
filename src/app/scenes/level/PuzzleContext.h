#pragma once
// What a level gives the puzzle it is building, and all a puzzle family may use of its level.
//
// A family module receives a PuzzleContext and nothing else of the level scene. The builder of the level
// class has already logged its builder number; the family then
//  1. makes its puzzle node with `makePuzzleNode()` and hangs every picture, button, line, touch handler,
//     delayed callback, animation and per-frame update of the puzzle on that node or on its children, so that
//     removing the node ends the puzzle whole;
//  2. adds one error with `addError()` for each wrong move its rule counts;
//  3. once solved, calls `xing_` with its puzzle node exactly once, at once or after the member's delay;
//  4. line matching only: after a wrong line set calls `gotoAsk` with its puzzle node, which rebuilds the
//     same puzzle in a fresh node (the current puzzle is unchanged).
// A family never touches the prompt label, the score label, the star icon or the prompt voice, and never
// changes the current puzzle.

#include <vector>

#include "engine/scene/Node.h"

namespace level {

// The level sounds, played as sound effects.
inline constexpr const char* kPickSound = "studio/xuan.mp3";
inline constexpr const char* kRightSound = "studio/dui.mp3";
inline constexpr const char* kWrongSound = "studio/cuo3.mp3";

// The frames of one answer frame set, by entry number from 1. The list belongs to the puzzle that asked for
// it; the puzzle may keep its own nodes after the set's last entry.
struct FrameList {
  std::vector<engine::Node*> entries;  // entry i is entries[i - 1]

  engine::Node& operator()(int entry) const { return *entries.at(static_cast<size_t>(entry - 1)); }
  int size() const { return static_cast<int>(entries.size()); }
  bool empty() const { return entries.empty(); }
  void append(engine::Node& node) { entries.push_back(&node); }
};

class PuzzleContext {
 public:
  virtual ~PuzzleContext() = default;

  // A fresh plain node at the origin in the puzzle layer; positions inside it are design coordinates. The
  // level may draw the layer scaled on a narrow screen: a family takes its touches through
  // puzzles::takeTouches, which gives their points in these coordinates.
  virtual engine::Node& makePuzzleNode() = 0;

  // The level being played (1..8) and the puzzle being built (1..10), for picture paths.
  virtual int level() const = 0;
  virtual int currentPuzzle() const = 0;

  // One more error in the level's error count `cuo_int`.
  virtual void addError() = 0;

  virtual void playPick() = 0;
  virtual void playRight() = 0;
  virtual void playWrong() = 0;

  virtual void xing_(engine::Node& puzzle) = 0;    // star award: the puzzle is solved
  virtual void gotoAsk(engine::Node& puzzle) = 0;  // next-puzzle step; with the puzzle unchanged, a retry

  // The answer frame set of `mode` (3, 4, 6, 7, 8 or 9) built into `node`; any other mode builds nothing.
  virtual FrameList gotoSp(engine::Node& node, int mode) = 0;
};

}  // namespace level
