// The framed tap choice members whose own rules need more than a walk through their choices: the touch
// layer of 4-10, the horn of 3-6 and 3-7, the pictures of 5-9 that take no touch, the puzzles that show one
// screen with another right answer, the points that follow the screen's centre, and the choice handler that
// level 1 keeps for 1-2.

#include <gtest/gtest.h>

#include <cmath>

#include "FramedTapFixture.h"
#include "app/scenes/game1.h"
#include "config.h"

using namespace framedtaptest;

namespace {

// --- 4-10: the frames are the choices; a touch is judged where it ends.

class TouchLayer : public ::testing::Test {
 protected:
  FramedTapFixture f{framedtap::member(4, 10)};
  engine::Vec2 frame(int n) const { return f.choicePoint(n); }
};

TEST_F(TouchLayer, ATouchThatBeginsWhileTheLockIsTakenIsIgnoredToItsEndEvenOnTheRightFrame) {
  f.pressAndMark(1);
  f.runUntil(0.5);
  f.down(frame(3));
  f.runUntil(1.5);  // the wrong verdict frees the lock meanwhile
  f.up(frame(2));
  f.runUntil(3);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {1, kWrong}}));
  EXPECT_EQ(f.errors(), 1);
}

TEST_F(TouchLayer, ATouchThatEndsOnNoFrameOrIsCancelledFreesTheLockSilently) {
  f.mark();
  f.down(frame(1));
  f.up({f.cx() + 100, 560});
  f.down(frame(2));
  f.h().cancel();
  EXPECT_TRUE(f.played().empty());
  EXPECT_EQ(f.errors(), 0);
  f.pressAndMark(3);  // the lock is free at once
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}}));
  EXPECT_EQ(f.errors(), 1);
}

// The frames are 177 high and stand 175 apart, so neighbouring boxes share a strip 2 high.
TEST_F(TouchLayer, APointInTwoFrameBoxesCountsForTheFirst) {
  f.actAndMark([&] { f.tap({f.cx() - 244, 373.5f}); });  // frames 1 and 2
  EXPECT_TRUE(f.showsPicked(1));
  EXPECT_EQ(f.errors(), 1);
  f.runUntil(1);
  f.actAndMark([&] { f.tap({f.cx() - 244, 198.5f}); });  // frames 2 and 3
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kRight}}));
  EXPECT_EQ(f.errors(), 1);
}

// Where a touch begins does not matter: one that ends on frame 2 is right, one frame after it began or later.
class TouchLayerFrom : public ::testing::TestWithParam<framedtap::At> {};

TEST_P(TouchLayerFrom, ATouchThatEndsOnFrameTwoIsRight) {
  FramedTapFixture f{framedtap::member(4, 10)};
  const engine::Vec2 frame2 = f.choicePoint(2);
  f.actAndMark([&] {
    f.down(GetParam().on(f.cx()));
    f.move(frame2);
    f.h().stepFrames(1);
    f.up(frame2);
  });
  f.runUntil(1);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kRight}, {1, kStar}}));
  EXPECT_TRUE(f.showsPicked(2));
  EXPECT_EQ(f.errors(), 0);
}

// From frame 1, and from the puppy at the far end of the paths.
INSTANTIATE_TEST_SUITE_P(FramedTap, TouchLayerFrom,
                         ::testing::Values(framedtap::At{-244, 461}, framedtap::At{302.22f, 268.96f}));

// --- 3-6 and 3-7: the horn.

class Horn : public ::testing::TestWithParam<int> {
 protected:
  FramedTapFixture f{framedtap::member(3, GetParam())};
  const framedtap::SoundButton& horn() const { return *f.member().soundButton; }
  engine::Vec2 hornPoint() const { return horn().horn.at.on(f.cx()); }
  // The horn's sound events since the fixture's mark, in order, with their handles.
  std::vector<std::string> hornEvents() {
    std::vector<std::string> events;
    for (const auto& e : f.h().traceEvents()) {
      if (e.starts_with("effect play " + horn().sound) || e.starts_with("effect pause")) events.push_back(e);
    }
    return events;
  }
  // play #a, then for each later touch: pause #a, play #b, ... with a new handle each time.
  void expectEachPlayPausesTheOneBefore(const std::vector<std::string>& events, size_t plays) {
    ASSERT_EQ(events.size(), 2 * plays - 1);
    for (size_t i = 0; i < events.size(); i += 2) {
      EXPECT_TRUE(events[i].starts_with("effect play " + horn().sound)) << events[i];
      if (i == 0) continue;
      EXPECT_EQ(events[i - 1], "effect pause " + handleOf(events[i - 2]));
      EXPECT_NE(handleOf(events[i]), handleOf(events[i - 2]));
    }
  }
  static std::string handleOf(const std::string& event) { return event.substr(event.rfind('#')); }
};

TEST_P(Horn, EachTouchDownPausesTheSoundItStartedLastAndStartsItAgain) {
  f.runUntil(3);
  EXPECT_TRUE(hornEvents().empty()) << "the puzzle never plays it by itself";
  f.down(hornPoint());
  ASSERT_EQ(hornEvents().size(), 1u);
  f.up(hornPoint());
  f.tap(hornPoint());
  expectEachPlayPausesTheOneBefore(hornEvents(), 2);
}

TEST_P(Horn, WorksDuringAVerdictWaitAndAfterTheRightVerdictWithoutTouchingTheLock) {
  const int wrong = f.member().right == 1 ? 2 : 1;
  f.tap(hornPoint());
  f.pressAndMark(wrong);  // the horn took no lock
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}}));
  f.runUntil(0.5);
  f.tap(hornPoint());
  f.runUntil(1);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0.5, horn().sound}, {1, kWrong}}));

  f.pressAndMark(f.member().right);
  f.runUntil(1.5);  // the star award has started
  f.tap(hornPoint());
  f.runUntil(3.9);
  f.tap(hornPoint());
  EXPECT_EQ(f.played(), (std::vector<Played>{
                            {0, kPick}, {1, kRight}, {1, kStar}, {1.5, horn().sound}, {3.9, horn().sound}}));
  expectEachPlayPausesTheOneBefore(hornEvents(), 4);
}

INSTANTIATE_TEST_SUITE_P(FramedTap, Horn, ::testing::Values(6, 7));

// --- 5-9: the pictures on the right-hand frames and the dog in the middle take no touch.

TEST(TwoChoices, PicturesBesideTheChoicesTakeNoTouch) {
  FramedTapFixture f{framedtap::member(5, 9)};
  const float cx = f.cx();
  f.mark();
  for (engine::Vec2 p :
       {engine::Vec2{cx + 290, 412.96f}, engine::Vec2{cx + 288.19f, 142.96f}, engine::Vec2{cx, 280}})
    f.tap(p);
  f.runUntil(2);
  EXPECT_TRUE(f.played().empty());
  EXPECT_EQ(f.errors(), 0);
}

// --- Puzzles that show one screen and ask another question of it.

std::vector<NodeState> screenOf(int level, int puzzle) {
  FramedTapFixture f{framedtap::member(level, puzzle)};
  return f.puzzleState();
}

class SameScreen : public ::testing::TestWithParam<std::vector<std::pair<int, int>>> {};

TEST_P(SameScreen, ShowsTheSamePicturesAtTheSamePoints) {
  const auto& puzzles = GetParam();
  const auto first = screenOf(puzzles[0].first, puzzles[0].second);
  for (size_t i = 1; i < puzzles.size(); ++i) {
    SCOPED_TRACE(std::to_string(puzzles[i].first) + "-" + std::to_string(puzzles[i].second));
    EXPECT_EQ(screenOf(puzzles[i].first, puzzles[i].second), first);
  }
}

INSTANTIATE_TEST_SUITE_P(FramedTap, SameScreen,
                         ::testing::Values(std::vector<std::pair<int, int>>{{1, 4}, {2, 1}},
                                           std::vector<std::pair<int, int>>{{2, 2}, {6, 1}},
                                           std::vector<std::pair<int, int>>{{3, 6}, {3, 7}},
                                           std::vector<std::pair<int, int>>{{4, 4}, {4, 5}},
                                           std::vector<std::pair<int, int>>{{8, 5}, {8, 6}, {8, 7}, {8, 8}}));

// 7-7 and 7-8 differ in the thing on the left only.
TEST(SameScreen, WhoLovesItShowsTheSameFourChoices) {
  auto buttons = [](int puzzle) {
    FramedTapFixture f{framedtap::member(7, puzzle)};
    std::vector<NodeState> state;
    for (const auto& node : f.puzzleState()) {
      if (!node.image.starts_with("shut/game/1-7/7-" + std::to_string(puzzle) + "-5")) state.push_back(node);
    }
    return state;
  };
  EXPECT_EQ(buttons(7), buttons(8));
}

// --- On a wider screen every picture keeps its place relative to the centre.

class EveryMemberOnAWideScreen : public ::testing::TestWithParam<framedtap::Member> {};

TEST_P(EveryMemberOnAWideScreen, StandsAsFarFromTheCentreAsOnANarrowOne) {
  // To a hundredth of a unit, and shifted by the difference of the centres.
  auto at = [](engine::Size screen) {
    auto state = FramedTapFixture(GetParam(), screen).puzzleState();
    for (auto& node : state) {
      if (!node.position) continue;
      node.position->x = std::round((node.position->x - screen.width / 2) * 100) / 100;
      node.position->y = std::round(node.position->y * 100) / 100;
    }
    return state;
  };
  EXPECT_EQ(at({1136, 640}), at({960, 640}));
}

INSTANTIATE_TEST_SUITE_P(FramedTap, EveryMemberOnAWideScreen, ::testing::ValuesIn(framedtap::members()),
                         [](const auto& info) {
                           return "Puzzle" + std::to_string(info.param.level) + "_" +
                                  std::to_string(info.param.puzzle);
                         });

}  // namespace

// --- 1-2: the level keeps the choice handler of its latest build.

TEST(MovingHighlight, TheLevelsChoiceHandlerTapsAChoiceAndDoesNothingOnceItsPuzzleIsGone) {
  FramedTapFixture f{framedtap::member(1, 2)};
  auto& level = dynamic_cast<game1&>(f.lh().frame());
  f.actAndMark([&] { f.h().dispatch([&] { level.button_game2(5); }); });
  f.runUntil(5);  // the star award, and 4 s later the next puzzle
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kRight}, {1, kStar}}));
  ASSERT_EQ(config::game_int_shut, 3);
  f.mark();
  f.h().dispatch([&] { level.button_game2(1); });
  EXPECT_TRUE(f.played().empty());
}
