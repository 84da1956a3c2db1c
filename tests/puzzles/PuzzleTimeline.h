#pragma once
// A level entered at one puzzle, and the sound effects it plays, timed from a mark: what every family's
// tests need to do what a child does and read what followed.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "LevelHarness.h"

namespace puzzletest {

using namespace std::chrono_literals;

inline constexpr const char* kPick = "studio/xuan.mp3";
inline constexpr const char* kRight = "studio/dui.mp3";
inline constexpr const char* kWrong = "studio/cuo3.mp3";
inline constexpr const char* kStar = "studio/xing.mp3";
inline constexpr double kLastFrame = 1.0 / 60;

// One sound effect started, with its time relative to a mark.
struct Played {
  double at;
  std::string path;
  friend bool operator==(const Played&, const Played&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Played& p) { return out << p.at << " " << p.path; }
};

// The part of a timeline that has sounded by `t`.
std::vector<Played> until(const std::vector<Played>& timeline, double t);

class PuzzleTimeline {
 public:
  explicit PuzzleTimeline(engine::Size screen = {960, 640}, leveltest::LevelHarness::Resources resources =
                                                                leveltest::LevelHarness::Resources::Fake)
      : lh_(screen, resources) {}

  leveltest::LevelHarness& lh() { return lh_; }
  engine::TestHarness& h() { return lh_.h(); }
  float cx() const { return lh_.cx(); }
  int errors() { return lh_.frame().errorCount(); }

  // Starts a new mark: later `played()` times count from now.
  void mark();
  // Does what a child does and marks the moment it ends (its sounds count as played at 0).
  void actAndMark(const std::function<void()>& action);
  // The sound effects started since the mark, with their times from it.
  std::vector<Played> played();
  // Runs the game until `seconds` after the mark (whole frames; nothing when that time has passed).
  void runUntil(double seconds);
  double sinceMark() { return now() - markTime_; }
  // Runs through a timeline from the mark, checking that each sound comes exactly at its time (not a frame
  // earlier), and does `between` halfway to each next sound and to `lockedUntil` (a child's taps that must
  // change nothing).
  void walkTimeline(const std::vector<Played>& timeline, double lockedUntil,
                    const std::function<void()>& between);

  // Whether the puzzle shows a green frame over `point`, on the screen, and no white frame.
  bool greenFrameShownAt(engine::Vec2 point);

 protected:
  leveltest::LevelHarness lh_;

 private:
  double now();

  size_t markLine_ = 0;
  double markTime_ = 0;
};

}  // namespace puzzletest
