#pragma once
// A puzzle context for family tests, so that a family runs without a level scene.
//  - Puzzle nodes are made in a layer of the test's own scene (which must be running, for the timers).
//  - Sounds are played as the level plays them (so they reach the trace with their times); errors, star
//    awards and retries are counted, each award and retry with the engine's time in seconds.
//  - `gotoAsk` only records: rebuilding is the level's business, so the test decides what follows.
//
//   engine::TestHarness h;
//   h.show(std::make_unique<engine::Scene>("game3"));
//   RecordingPuzzleContext context(*h.scene(), 3, 4);
//   framedTap(member(3, 4), context);
//   h.tap(...); h.advance(1s);
//   EXPECT_EQ(context.awards.size(), 1u);

#include <vector>

#include "app/scenes/level/AnswerFrames.h"
#include "app/scenes/level/PuzzleContext.h"
#include "engine/app/Engine.h"

class RecordingPuzzleContext : public level::PuzzleContext {
 public:
  struct Call {
    engine::Node* puzzle;
    double time;  // engine seconds
  };

  RecordingPuzzleContext(engine::Node& layer, int level, int puzzle)
      : layer_(layer), level_(level), puzzle_(puzzle) {}

  engine::Node& makePuzzleNode() override { return layer_.add<engine::Node>(); }
  int level() const override { return level_; }
  int currentPuzzle() const override { return puzzle_; }
  void addError() override { ++errors; }
  void playPick() override { engine::audio().playEffect(level::kPickSound); }
  void playRight() override { engine::audio().playEffect(level::kRightSound); }
  void playWrong() override { engine::audio().playEffect(level::kWrongSound); }
  void xing_(engine::Node& puzzle) override { awards.push_back({&puzzle, now()}); }
  void gotoAsk(engine::Node& puzzle) override { retries.push_back({&puzzle, now()}); }
  level::FrameList gotoSp(engine::Node& node, int mode) override { return level::gotoSp(node, mode); }

  int errors = 0;
  std::vector<Call> awards;
  std::vector<Call> retries;

 private:
  static double now() { return engine::toSeconds(engine::engine().now()); }

  engine::Node& layer_;
  int level_;
  int puzzle_;
};
