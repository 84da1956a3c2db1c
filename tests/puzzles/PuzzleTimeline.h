#pragma once
// A level entered at one puzzle, and the sound effects it plays, timed from a mark: what every family's
// tests need to do what a child does and read what followed.

#include <gtest/gtest.h>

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

// A 3:2 screen, on which the level draws its puzzle layer smaller, and a 16:9 one, on which it stands as the
// puzzles write it.
inline constexpr engine::Size kThreeByTwo{960, 640};
inline constexpr engine::Size kSixteenByNine{1136, 640};

// What a visit of a level did: every sound effect with its time from the level's start (verdicts, star
// awards), every log line, and the error count at the end.
struct Outcome {
  std::vector<Played> effects;
  std::vector<std::string> log;
  int errors = 0;
  friend bool operator==(const Outcome&, const Outcome&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    for (const auto& p : o.effects) out << p << "\n";
    for (const auto& line : o.log) out << "log " << line << "\n";
    return out << o.errors << " errors";
  }
};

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
  // Everything the visit did so far.
  Outcome outcome();
  // Runs the game until `seconds` after the mark (whole frames; nothing when that time has passed).
  void runUntil(double seconds);
  double sinceMark() { return now() - markTime_; }
  // Runs through a timeline from the mark, checking that each sound comes exactly at its time (not a frame
  // earlier), and does `between` halfway to each next sound and to `lockedUntil` (a child's taps that must
  // change nothing).
  void walkTimeline(const std::vector<Played>& timeline, double lockedUntil,
                    const std::function<void()>& between);

  // A child's touches at points of the puzzle, written in its design coordinates as its rows are: each
  // goes where the level shows that point on the screen (the puzzle layer may be drawn scaled).
  engine::Vec2 onScreen(engine::Vec2 puzzlePoint) const;
  void tap(engine::Vec2 at) { lh_.h().tap(onScreen(at)); }
  void down(engine::Vec2 at) { lh_.h().down(onScreen(at)); }
  void move(engine::Vec2 at) { lh_.h().move(onScreen(at)); }
  void up(engine::Vec2 at) { lh_.h().up(onScreen(at)); }
  void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
    lh_.h().drag(onScreen(from), onScreen(to), steps);
  }

  // Whether the puzzle shows a green frame over `point` (of the puzzle), on the screen, and no white frame.
  bool greenFrameShownAt(engine::Vec2 point);

 protected:
  leveltest::LevelHarness lh_;

 private:
  double now();
  // The sound effects from trace line `first` on, timed from `time`.
  std::vector<Played> effectsSince(size_t first, double time);

  size_t markLine_ = 0;
  double markTime_ = 0;
};

// Runs `walk` through the fixture that `make` builds for a screen, once on a 3:2 screen, where every touch
// goes through the smaller puzzle layer, and once on a 16:9 one; both visits must do the same.
template <class Make, class Walk>
void expectAlikeOnBothScreens(const Make& make, const Walk& walk) {
  auto visit = [&](engine::Size screen) {
    auto fixture = make(screen);
    walk(*fixture);
    return fixture->outcome();
  };
  EXPECT_EQ(visit(kThreeByTwo), visit(kSixteenByNine));
}

}  // namespace puzzletest
