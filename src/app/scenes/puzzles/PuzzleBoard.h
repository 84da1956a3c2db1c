#pragma once
// What the board of every built tap or line puzzle shares: its level, its puzzle node, and the steps it
// takes later.
//  - A later step is bound to the puzzle node, so the next puzzle (or leaving the level) drops it with the
//    node, and the exit question freezes it.
//  - A pending step keeps the board alive, as the touch handlers of its pictures do.

#include <functional>
#include <memory>

#include "app/scenes/level/PuzzleContext.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace puzzles {

using namespace std::chrono_literals;

// From a pick to its verdict.
inline constexpr engine::Seconds kVerdictWait = 1s;

// The verdict lock of a puzzle that judges one pick at a time.
class VerdictLock {
 public:
  // Takes the lock if it is free; false when it was taken already.
  bool take() {
    if (taken_) return false;
    taken_ = true;
    return true;
  }
  void free() { taken_ = false; }
  bool taken() const { return taken_; }

 private:
  bool taken_ = false;
};

template <class Self>
class PuzzleBoard : public std::enable_shared_from_this<Self> {
 protected:
  PuzzleBoard(level::PuzzleContext& level, engine::Node& puzzle) : level_(level), puzzle_(puzzle) {}

  // A step of this puzzle, `delay` from now.
  void later(engine::Seconds delay, std::function<void(Self&)> step) {
    puzzle_.after(delay, [self = this->shared_from_this(), step = std::move(step)] { step(*self); });
  }

  // The star award, at once or `delay` from now.
  void awardAfter(engine::Seconds delay) {
    if (delay <= engine::Seconds{0}) return level_.xing_(puzzle_);
    later(delay, [](Self& board) { board.level_.xing_(board.puzzle_); });
  }

  level::PuzzleContext& level_;
  engine::Node& puzzle_;
};

}  // namespace puzzles
