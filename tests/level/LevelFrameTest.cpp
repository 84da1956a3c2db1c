// The level frame: what entering a level shows and speaks, which builder each puzzle calls, the prompt
// label's replay, and the prompt voice on background and foreground.

#include <gtest/gtest.h>

#include <array>

#include "LevelHarness.h"
#include "config.h"

using namespace leveltest;

namespace {

int countVoicePlays(LevelHarness& lh, int level, int puzzle) {
  return lh.h().countTraced(voicePlay(level, puzzle));
}

// The handle ("#N") that the latest trace event beginning with `prefix` names.
std::string lastHandle(engine::TestHarness& h, std::string_view prefix) {
  std::string found;
  for (const auto& event : h.traceEvents()) {
    if (event.starts_with(prefix)) found = event.substr(event.rfind('#'));
  }
  return found;
}

}  // namespace

class EnteringALevel : public ::testing::TestWithParam<int> {};

TEST_P(EnteringALevel, ShowsNoScoreAndTheFirstPromptAtOnceAndSpeaksItOneSecondLater) {
  LevelHarness lh;
  const int level = GetParam();
  lh.tapTile(level);
  EXPECT_EQ(lh.frame().scoreLabel().string(), "+ 0");
  EXPECT_EQ(lh.frame().promptLabel().string(), config::promptTable(level)[0]);
  EXPECT_EQ(lh.logLines(), std::vector<std::string>{"1"});
  EXPECT_EQ(config::game_int_shut, 1);
  EXPECT_EQ(lh.frame().errorCount(), 0);
  lh.h().advance(1s - kFrame);
  EXPECT_EQ(countVoicePlays(lh, level, 1), 0);
  lh.h().advance(kFrame);
  EXPECT_EQ(countVoicePlays(lh, level, 1), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, EnteringALevel, ::testing::Range(1, 9));

// Each level's row: the log line of the builder that each of its ten puzzles calls.
struct DispatchRow {
  int level;
  std::array<const char*, 10> builders;
};

class Dispatch : public ::testing::TestWithParam<DispatchRow> {};

TEST_P(Dispatch, EachPuzzleCallsItsBuilderAndTakesItsOwnTextAndVoice) {
  LevelHarness lh;
  const auto& row = GetParam();
  for (int puzzle = 1; puzzle <= 10; ++puzzle) {
    SCOPED_TRACE("puzzle " + std::to_string(row.level) + "-" + std::to_string(puzzle));
    lh.h().clearLog();
    lh.enter(row.level, puzzle);
    // The builder's number comes first; a puzzle may log lines of its own after it (4-8 logs its tags).
    ASSERT_FALSE(lh.logLines().empty());
    EXPECT_EQ(lh.logLines().front(), row.builders[puzzle - 1]);
    EXPECT_EQ(lh.frame().promptLabel().string(), config::promptTable(row.level)[puzzle - 1]);
    EXPECT_EQ(config::game_int_shut, puzzle);
    EXPECT_EQ(lh.frame().puzzleLayer().children().size(), 1u);
    lh.h().advance(1s);
    EXPECT_EQ(countVoicePlays(lh, row.level, puzzle), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevel, Dispatch,
    ::testing::Values(DispatchRow{1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
                      DispatchRow{2, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
                      DispatchRow{3, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
                      DispatchRow{4, {"1", "2", "3", "4", "4", "46", "7", "8", "9", "10"}},
                      DispatchRow{5, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
                      DispatchRow{6, {"1", "2", "3", "4", "5", "6", "6", "8", "9", "9"}},
                      DispatchRow{7, {"1", "1", "1", "4", "5", "6", "7", "7", "9", "10"}},
                      DispatchRow{8, {"1", "1", "1", "4", "5", "5", "5", "5", "9", "10"}}));

TEST(PromptLabel, ATouchInTheFirstSecondSpeaksAtOnceAndTheOneSecondMarkStartsTheVoiceAgain) {
  LevelHarness lh;
  lh.tapTile(3);
  lh.h().advance(0.5s);
  lh.h().tap(&lh.frame().promptLabel());
  EXPECT_EQ(countVoicePlays(lh, 3, 1), 1);
  std::string touched = lastHandle(lh.h(), "voice play");
  lh.h().advance(0.5s);
  EXPECT_EQ(countVoicePlays(lh, 3, 1), 2);
  EXPECT_EQ(lastHandle(lh.h(), "voice pause"), touched);

  std::string timed = lastHandle(lh.h(), "voice play");
  lh.h().advance(2s);
  lh.h().tap(&lh.frame().promptLabel());
  EXPECT_EQ(countVoicePlays(lh, 3, 1), 3);
  EXPECT_EQ(lastHandle(lh.h(), "voice pause"), timed);
  EXPECT_NE(lastHandle(lh.h(), "voice play"), timed);
}

TEST(PromptLabel, LetsATouchGoOnToWhatLiesBehindIt) {
  LevelHarness lh;
  lh.tapTile(1);
  int behind = 0;
  lh.h().dispatch([&] {
    auto& puzzle = lh.puzzle();
    puzzle.setContentSize({2000, 2000});
    puzzle.setTouchEnabled(true);
    puzzle.onTouchBegan = [&](const engine::Touch&) {
      ++behind;
      return engine::TouchClaim::Take;
    };
    lh.frame().puzzleLayer().setLocalZ(-1);  // below the prompt label
  });
  lh.h().tap(&lh.frame().promptLabel());
  EXPECT_EQ(behind, 1);
  EXPECT_EQ(countVoicePlays(lh, 1, 1), 1);
}

TEST(PromptVoice, ASecondVisitOfTheLevelPausesTheVoiceLeftFromTheFirstBeforeItSpeaks) {
  LevelHarness lh;
  lh.tapTile(2);
  lh.h().advance(1.5s);
  std::string first = lastHandle(lh.h(), "voice play");
  lh.h().key();
  lh.h().advance(1s);
  ASSERT_EQ(lh.h().sceneName(), "shut");
  lh.h().clearTrace();
  lh.tapTile(2);
  lh.h().advance(1s);
  auto events = lh.h().traceEvents();
  auto play = std::find_if(events.begin(), events.end(), [](auto& e) { return e.starts_with("voice play"); });
  ASSERT_NE(play, events.end());
  ASSERT_NE(play, events.begin());
  EXPECT_EQ(*(play - 1), "voice pause " + first);
}

TEST(PromptVoice, TheBackKeyStopsTheEffectsPausesTheVoiceAndFadesToTheLevelSelectScreen) {
  LevelHarness lh;
  lh.tapTile(5);
  lh.h().advance(1.5s);
  std::string voice = lastHandle(lh.h(), "voice play");
  lh.h().clearTrace();
  lh.h().key();
  EXPECT_EQ(lh.h().traceEvents(),
            (std::vector<std::string>{"effect stop-all", "voice pause " + voice, "scene shut fade 0.8"}));
}

TEST(BackgroundAndForeground, PauseAndResumeThePromptVoiceWhileTheLevelRuns) {
  LevelHarness lh;
  lh.tapTile(4);
  lh.h().background();  // no prompt voice yet: nothing to pause
  lh.h().foreground();
  EXPECT_EQ(lh.h().countTraced("voice pause"), 0);
  EXPECT_EQ(lh.h().countTraced("voice resume"), 0);
  lh.h().advance(1.5s);
  std::string voice = lastHandle(lh.h(), "voice play");
  lh.h().clearTrace();
  lh.h().background();
  lh.h().foreground();
  EXPECT_EQ(lh.h().traceEvents(),
            (std::vector<std::string>{"voice pause " + voice, "voice resume " + voice}));
}

TEST(BackgroundAndForeground, DoNothingOnceTheLevelWasLeftAndActOnceAfterASecondVisit) {
  LevelHarness lh;
  lh.tapTile(4);
  lh.h().advance(1.5s);
  lh.h().key();
  lh.h().advance(1s);
  lh.h().clearTrace();
  lh.h().background();
  lh.h().foreground();
  EXPECT_EQ(lh.h().countTraced("voice"), 0);

  lh.tapTile(4);
  lh.h().advance(1.5s);
  lh.h().clearTrace();
  lh.h().background();
  EXPECT_EQ(lh.h().countTraced("voice pause"), 1);  // the first visit's listener stays quiet
}

TEST(ExitQuestion, PausesThePromptVoiceFirstAndNoResumesItBeforeTheScene) {
  LevelHarness lh;
  lh.tapTile(2);
  lh.h().advance(1.5s);
  std::string voice = lastHandle(lh.h(), "voice play");
  lh.h().clearTrace();
  lh.h().tap(lh.h().find({.image = "shut/quit.png"}));
  ASSERT_TRUE(lh.h().alertOpen());
  auto events = lh.h().traceEvents();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], "voice pause " + voice);
  EXPECT_EQ(events[1], "effect pause-all");

  lh.h().background();  // the question is open: the level leaves its voice alone
  lh.h().foreground();
  EXPECT_EQ(lh.h().countTraced("voice"), 1);

  lh.h().clearTrace();
  lh.h().answerAlert(2);
  events = lh.h().traceEvents();
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[1], "voice resume " + voice);
  EXPECT_EQ(events[2], "effect resume-all");
}

TEST(ExitQuestion, BeforeTheFirstPromptVoiceFreezesItsOneSecondTimer) {
  LevelHarness lh;
  lh.tapTile(7);
  lh.h().advance(0.5s);
  lh.h().tap(lh.h().find({.image = "shut/quit.png"}));
  lh.h().advance(3s);
  EXPECT_EQ(lh.h().countTraced("voice"), 0);
  lh.h().answerAlert(2);
  lh.h().advance(0.5s);
  EXPECT_EQ(lh.h().countTraced(voicePlay(7, 1)), 1);
}

// On a screen wider than the design everything follows the centre; on a 3:2 one, where the puzzle layer is
// drawn smaller, the frame's own pictures, labels and controls keep their places all the same.
class LevelFrameOn : public ::testing::TestWithParam<engine::Size> {};

TEST_P(LevelFrameOn, StandsItsFurnitureByTheScreenCentreAndKeepsPuzzlesBelowTheControls) {
  LevelHarness lh(GetParam());
  lh.tapTile(1);
  const auto& children = lh.frame().children();
  ASSERT_GE(children.size(), 10u);
  const float cx = lh.cx();
  EXPECT_EQ(children[0]->imagePath(), "Windos/home/bg2.png");
  EXPECT_EQ(children[0]->position(), (engine::Vec2{cx, 320}));
  EXPECT_EQ(children[1]->imagePath(), "shut/game_frame.png");
  EXPECT_EQ(children[1]->position(), (engine::Vec2{cx + 50, 594.1f}));
  EXPECT_EQ(children[2]->imagePath(), "shut/xing3.png");
  EXPECT_EQ(children[2]->position(), (engine::Vec2{cx - 371, 598}));
  EXPECT_EQ(children[3].get(), &lh.frame().promptLabel());
  EXPECT_EQ(children[3]->position(), (engine::Vec2{cx + 77, 594}));
  EXPECT_EQ(children[4].get(), &lh.frame().scoreLabel());
  EXPECT_EQ(children[4]->position(), (engine::Vec2{cx - 355, 594}));
  EXPECT_EQ(children[5].get(), &lh.frame().puzzleLayer());
  EXPECT_EQ(children.back()->imagePath(), "shut/quit.png");
  const float right = lh.h().designWidth();
  EXPECT_EQ(children.back()->position(), (engine::Vec2{right - 40, 600}));
  EXPECT_EQ(lh.h().find({.image = "Windos/home/page_up1.png"})->position(), (engine::Vec2{50, 50}));
  EXPECT_EQ(lh.h().find({.image = "Windos/home/horn1.png"})->position(), (engine::Vec2{right - 50, 48}));
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelFrameOn,
                         ::testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         [](const auto& info) { return "Width" + std::to_string(int(info.param.width)); });
