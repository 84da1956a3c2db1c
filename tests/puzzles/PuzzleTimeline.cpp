/*
 * Measures what a level plays against a mark, which is a position in the harness trace plus a
 * time. Actions set the mark, runUntil() steps whole frames from it, and played() parses the trace
 * lines added since. Times are rounded to milliseconds throughout, so expected and measured sounds
 * can be compared with ==.
 */
#include "PuzzleTimeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace puzzletest {

namespace {

bool liesOnScreen(const engine::Rect& box, float width) { return box.right() > 0 && box.left() < width; }

}  // namespace

std::vector<Played> until(const std::vector<Played>& timeline, double t) {
  std::vector<Played> played;
  for (const auto& p : timeline) {
    // The tolerance keeps a sound due exactly at t despite floating point error.
    if (p.at <= t + 1e-9) played.push_back(p);
  }
  return played;
}

// Expects the timeline in ascending order. With sounds at 0 and 3 and a lock until 7, between()
// runs at 0.5 and 3.5, and sounds are checked one frame before and exactly at 3 and 7.
void PuzzleTimeline::walkTimeline(const std::vector<Played>& timeline, double lockedUntil,
                                  const std::function<void()>& between) {
  EXPECT_EQ(played(), until(timeline, 0));
  double last = 0;
  auto stops = timeline;
  stops.push_back({lockedUntil, ""});
  for (const auto& stop : stops) {
    // Skips sounds at 0, simultaneous ones, and a lock that ends before the last sound.
    if (stop.at <= last) continue;
    runUntil(last + std::min(0.5, (stop.at - last) / 2));
    between();
    runUntil(stop.at - kLastFrame);
    EXPECT_EQ(played(), until(timeline, stop.at - kLastFrame));
    runUntil(stop.at);
    EXPECT_EQ(played(), until(timeline, stop.at));
    last = stop.at;
  }
}

// Times as the trace writes them, to the millisecond, so that differences are exact.
double PuzzleTimeline::now() { return std::round(lh_.now() * 1000) / 1000; }

void PuzzleTimeline::mark() {
  markLine_ = h().trace().size();
  markTime_ = now();
}

// The trace position is taken before the action and the time after it, so sounds made along the
// way are included, and those before its last moment get negative times.
void PuzzleTimeline::actAndMark(const std::function<void()>& action) {
  markLine_ = h().trace().size();
  action();
  markTime_ = now();
}

void PuzzleTimeline::runUntil(double seconds) {
  // Rounding to the nearest frame absorbs the millisecond rounding in sinceMark().
  auto frames = std::llround((seconds - sinceMark()) * engine::kFramesPerSecond);
  if (frames > 0) h().stepFrames(static_cast<int>(frames));
}

std::vector<Played> PuzzleTimeline::played() { return effectsSince(markLine_, markTime_); }

Outcome PuzzleTimeline::outcome() { return {effectsSince(0, 0), lh_.logLines(), errors()}; }

std::vector<Played> PuzzleTimeline::effectsSince(size_t first, double time) {
  std::vector<Played> effects;
  const auto& trace = h().trace();
  for (size_t i = first; i < trace.size(); ++i) {
    const std::string& line = trace[i];
    auto event = line.find(" effect play ");
    if (event == std::string::npos) continue;
    // The time stands between a two-character prefix and the event text, which is 13 characters
    // long; the path ends at the last " #".
    double at = std::stod(line.substr(2, event - 2)) - time;
    std::string path = line.substr(event + 13, line.rfind(" #") - event - 13);
    effects.push_back({std::round(at * 1000) / 1000, path});
  }
  return effects;
}

engine::Vec2 PuzzleTimeline::onScreen(engine::Vec2 puzzlePoint) const {
  return lh_.frame().puzzleLayer().toWorld(puzzlePoint);
}

// Any visible frame from the public folder without "/green" in its path counts as white and turns
// the answer to false, even over a green one.
bool PuzzleTimeline::greenFrameShownAt(engine::Vec2 point) {
  bool green = false, white = false;
  for (const auto& child : lh_.puzzle().children()) {
    auto image = child->imagePath().value_or("");
    if (!image.starts_with("shut/game/public/") || !child->shownInTree()) continue;
    // The point is tested in the puzzle's coordinates, the screen overlap in world ones.
    if (!child->boundingBox().contains(point) || !liesOnScreen(child->worldBoundingBox(), h().designWidth()))
      continue;
    (image.find("/green") != std::string::npos ? green : white) = true;
  }
  return green && !white;
}

}  // namespace puzzletest
