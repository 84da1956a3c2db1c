#pragma once
// A headless game with the eight level scenes registered and a bare level-select screen, fonts that hold
// every glyph the level frame writes, and every prompt voice playable: fakes, or the built resource tree.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/level/LevelFrame.h"
#include "engine/platform/headless/TestHarness.h"

namespace leveltest {

using namespace std::chrono_literals;

inline constexpr engine::Seconds kFrame{1.0 / 60};

class LevelHarness {
 public:
  enum class Resources { Fake, Real };
  explicit LevelHarness(engine::Size screen = {960, 640}, Resources resources = Resources::Fake);
  ~LevelHarness();

  engine::TestHarness& h() { return h_; }
  float cx() const { return h_.designWidth() / 2; }

  // As the level-select screen's tile does: current level L, current puzzle 1, then the level's scene by its
  // registered name, shown at once.
  void tapTile(int level);
  // The enter hook: level L from puzzle P.
  void enter(int level, int puzzle);

  level::LevelFrame& frame() const;
  // The puzzle node the level's builder made last.
  engine::Node& puzzle() const;
  // Runs a star award (or a retry) on the current puzzle, as its family would.
  void solve() {
    h_.dispatch([this] { frame().xing_(puzzle()); });
  }
  void retry() {
    h_.dispatch([this] { frame().gotoAsk(puzzle()); });
  }
  void addErrors(int count);

  // The log lines, without the "missing image: " lines that the puzzles' pictures write under fake assets.
  std::vector<std::string> logLines() const;

  // The stamp of the first trace event (without stamp) that begins with `prefix`, or -1.
  double timeOf(std::string_view prefix) const;
  // The engine's clock now, in seconds.
  double now();

 private:
  void giveFakes();

  engine::TestHarness h_;
};

// The prompt voice of a puzzle as the trace names it, without the handle.
std::string voicePlay(int level, int puzzle);

}  // namespace leveltest
