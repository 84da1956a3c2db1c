#pragma once
// A level entered at one framed tap choice puzzle, with fake pictures of fixed sizes for every image the
// member shows, and what a test needs to press its choices and read what it played.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "LevelHarness.h"
#include "app/scenes/puzzles/FramedTap.h"

namespace framedtaptest {

using namespace std::chrono_literals;
using leveltest::kFrame;

inline constexpr engine::Size kChoiceSize{120, 120};
inline constexpr const char* kPick = "studio/xuan.mp3";
inline constexpr const char* kRight = "studio/dui.mp3";
inline constexpr const char* kWrong = "studio/cuo3.mp3";
inline constexpr const char* kStar = "studio/xing.mp3";

// One sound effect started, with its time relative to a mark.
struct Played {
  double at;
  std::string path;
  friend bool operator==(const Played&, const Played&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Played& p) { return out << p.at << " " << p.path; }
};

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

class FramedTapFixture {
 public:
  explicit FramedTapFixture(const framedtap::Member& member, engine::Size screen = {960, 640});

  leveltest::LevelHarness& lh() { return lh_; }
  engine::TestHarness& h() { return lh_.h(); }
  float cx() const { return lh_.cx(); }
  const framedtap::Member& member() const { return member_; }
  int errors() { return lh_.frame().errorCount(); }

  // Where a child touches choice `n`: its picture, or in the touch layer its frame.
  engine::Vec2 choicePoint(int n) const;
  void press(int n) { h().tap(choicePoint(n)); }
  void pressEvery();

  // Starts a new mark: later `played()` times count from now.
  void mark();
  // Does what a child does and marks the moment it ends (its sounds count as played at 0).
  void actAndMark(const std::function<void()>& action);
  void pressAndMark(int n) {
    actAndMark([&] { press(n); });
  }
  std::vector<Played> played();
  // Runs the game until `seconds` after the mark (whole frames; nothing when that time has passed).
  void runUntil(double seconds);
  double sinceMark() { return now() - markTime_; }
  // Whether a green frame is shown over the point of choice n and no white frame is.
  bool showsPicked(int n);

  std::vector<NodeState> puzzleState();

 private:
  void giveImages();
  double now();

  const framedtap::Member& member_;
  leveltest::LevelHarness lh_;
  size_t markLine_ = 0;
  double markTime_ = 0;
};

}  // namespace framedtaptest

namespace framedtap {
inline void PrintTo(const Member& m, std::ostream* out) { *out << m.level << "-" << m.puzzle; }
}  // namespace framedtap
