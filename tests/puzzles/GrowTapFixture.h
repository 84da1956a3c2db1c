#pragma once
// A level entered at one grow tap choice puzzle, with fake pictures of fixed sizes, and what a test needs to
// pick its choices (or touch its figures through the hotspot picture) and read their sizes.

#include <ostream>
#include <vector>

#include "PuzzleTimeline.h"
#include "app/scenes/puzzles/growtap/GrowTap.h"

namespace growtaptest {

using namespace puzzletest;
using growtap::Member;
using growtap::Pick;

inline constexpr engine::Size kChoiceSize{100, 100};
// The hotspot picture of 1-7 and 2-3: wide, over all four figures.
inline constexpr engine::Size kHotspotSize{520, 260};

class GrowTapFixture : public PuzzleTimeline {
 public:
  // `choiceSize`: the size of every choice or figure picture.
  explicit GrowTapFixture(const Member& member, engine::Size choiceSize = kChoiceSize,
                          engine::Size screen = kThreeByTwo);

  const Member& member() const { return member_; }
  int choiceCount() const { return static_cast<int>(member_.choices.size()); }

  engine::Vec2 choicePoint(int n) const { return member_.choices.at(static_cast<size_t>(n - 1)).at.on(cx()); }
  // A child's pick at a point: a tap, or for the hotspot picture a touch-down (which alone counts) and its
  // lift.
  void pickAt(engine::Vec2 point);
  void pick(int n) { pickAt(choicePoint(n)); }
  void pickAndMark(int n) {
    actAndMark([&] { pick(n); });
  }
  void pickEvery();

  // The scale of every choice or figure, by number.
  std::vector<float> scales() const;
  // Every choice at its built size but `grown`, which stand at the member's growth.
  std::vector<float> scalesWith(const std::vector<int>& grown) const;

 private:
  void giveImages(engine::Size choiceSize);

  const Member& member_;
};

}  // namespace growtaptest

namespace growtap {
inline void PrintTo(const Member& m, std::ostream* out) { *out << m.level << "-" << m.puzzle; }
}  // namespace growtap
