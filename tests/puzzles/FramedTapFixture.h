#pragma once
// A level entered at one framed tap choice puzzle, with fake pictures of fixed sizes for every image the
// member shows, and what a test needs to press its choices and read what it played.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PuzzleTimeline.h"
#include "app/scenes/puzzles/framedtap/FramedTap.h"

namespace framedtaptest {

using namespace std::chrono_literals;
using leveltest::kFrame;

using namespace puzzletest;

inline constexpr engine::Size kChoiceSize{120, 120};

// What a node of the puzzle looks like at one moment: enough to tell that a frame came back home. A node
// wholly off the screen counts as off screen, wherever it is.
struct NodeState {
  std::string image;
  std::optional<engine::Vec2> position;  // none: off screen
  bool visible;
  friend bool operator==(const NodeState&, const NodeState&) = default;
  friend std::ostream& operator<<(std::ostream& out, const NodeState& n) {
    out << n.image;
    if (n.position) out << " (" << n.position->x << ", " << n.position->y << ")";
    return out << (n.position ? "" : " off screen") << (n.visible ? "" : " hidden");
  }
};

class FramedTapFixture : public PuzzleTimeline {
 public:
  explicit FramedTapFixture(const framedtap::Member& member, engine::Size screen = {960, 640});

  const framedtap::Member& member() const { return member_; }

  // Where a child touches choice `n`: its picture, or in the touch layer its frame.
  engine::Vec2 choicePoint(int n) const;
  void press(int n) { tap(choicePoint(n)); }
  void pressEvery();

  void pressAndMark(int n) {
    actAndMark([&] { press(n); });
  }
  // Whether a green frame is shown over the point of choice n and no white frame is.
  bool showsPicked(int n);

  std::vector<NodeState> puzzleState();

 private:
  void giveImages();

  const framedtap::Member& member_;
};

}  // namespace framedtaptest

namespace framedtap {
inline void PrintTo(const Member& m, std::ostream* out) { *out << m.level << "-" << m.puzzle; }
}  // namespace framedtap
