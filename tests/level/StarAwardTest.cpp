// The star award, the next-puzzle step with its retry, and the level result, timed from the moment a
// puzzle's family starts the star award.

#include <gtest/gtest.h>

#include "LevelHarness.h"
#include "config.h"
#include "engine/scene/Sprite.h"

using namespace leveltest;

namespace {

engine::Node* starOf(engine::Node& puzzle) {
  for (const auto& child : puzzle.children()) {
    if (child->imagePath() == level::kStarImage) return child.get();
  }
  return nullptr;
}

// The level result's pictures in the puzzle layer.
std::vector<engine::Node*> layerChildren(LevelHarness& lh, const char* image) {
  std::vector<engine::Node*> found;
  for (const auto& child : lh.frame().puzzleLayer().children()) {
    if (child->imagePath() == image) found.push_back(child.get());
  }
  return found;
}

const engine::BitmapLabel* resultLabel(LevelHarness& lh) {
  for (const auto& child : lh.frame().puzzleLayer().children()) {
    if (auto* label = dynamic_cast<const engine::BitmapLabel*>(child.get())) return label;
  }
  return nullptr;
}

// The stamps of the trace events that begin with `prefix`.
std::vector<double> timesOf(LevelHarness& lh, std::string_view prefix) {
  std::vector<double> times;
  for (const auto& line : lh.h().trace()) {
    auto space = line.find(' ');
    if (std::string_view(line).substr(space + 1).starts_with(prefix)) {
      times.push_back(std::stod(line.substr(2, space - 2)));
    }
  }
  return times;
}

}  // namespace

// On a 3:2 screen the puzzle layer is drawn smaller, and the star still lands by the star icon; from 16:9 on
// every point is as the level writes it.
class StarAwardOn : public ::testing::TestWithParam<engine::Size> {};

TEST_P(StarAwardOn, StarAtOnceScoreAtTwoSecondsNextPuzzleAtFour) {
  LevelHarness lh(GetParam());
  lh.tapTile(1);
  lh.h().advance(1.5s);
  auto solved = lh.puzzle().lifeToken();
  lh.h().clearLog();
  lh.h().clearTrace();
  lh.solve();
  EXPECT_EQ(lh.h().countTraced("effect play studio/xing.mp3"), 1);
  engine::Node* star = starOf(lh.puzzle());
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star, lh.puzzle().children().back().get());
  EXPECT_EQ(star->position(), (engine::Vec2{lh.cx(), 320}));
  EXPECT_EQ(star->scaleX(), 0);

  lh.h().advance(2s - kFrame);
  EXPECT_EQ(lh.frame().scoreLabel().string(), "+ 0");
  lh.h().advance(kFrame);
  EXPECT_EQ(lh.frame().scoreLabel().string(), "+ 1");
  // By then the star has shrunk, faded and flown to the star icon.
  EXPECT_FLOAT_EQ(star->scaleX(), 0.1f);
  EXPECT_EQ(star->opacity(), 0);
  const engine::Vec2 landed = lh.puzzle().toWorld(star->position());
  EXPECT_NEAR(landed.x, lh.cx() - 421, 1e-3);
  EXPECT_NEAR(landed.y, 596, 1e-3);
  if (GetParam().width >= 1136) {
    EXPECT_EQ(star->position(), (engine::Vec2{lh.cx() - 421, 596}));
  }
  EXPECT_FLOAT_EQ(star->rotation(), 3600);

  lh.h().advance(2s - kFrame);
  EXPECT_EQ(config::game_int_shut, 1);
  EXPECT_TRUE(lh.logLines().empty());
  lh.h().advance(kFrame);
  EXPECT_EQ(config::game_int_shut, 2);
  EXPECT_TRUE(solved.expired());
  EXPECT_EQ(lh.logLines(), std::vector<std::string>{"2"});
  EXPECT_EQ(lh.frame().promptLabel().string(), config::promptTable(1)[1]);
  EXPECT_EQ(lh.frame().scoreLabel().string(), "+ 1");
  EXPECT_EQ(lh.h().countTraced("effect stop-all"), 1);
  lh.h().advance(1s);
  EXPECT_EQ(lh.h().countTraced(voicePlay(1, 2)), 1);
}

INSTANTIATE_TEST_SUITE_P(StarAward, StarAwardOn,
                         ::testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         [](const auto& info) { return "Width" + std::to_string(int(info.param.width)); });

TEST(StarAward, TheBackKeyBeforeTheFourSecondMarkBuildsNoNextPuzzle) {
  LevelHarness lh;
  lh.tapTile(6);
  lh.h().advance(1s);
  lh.solve();
  lh.h().advance(3s);
  lh.h().clearLog();
  lh.h().key();
  lh.h().advance(3s);
  EXPECT_EQ(lh.h().sceneName(), "shut");
  EXPECT_EQ(config::game_int_shut, 1);
  EXPECT_TRUE(lh.logLines().empty());
}

TEST(Retry, RebuildsTheSamePuzzleInAFreshNodeAndSpeaksItsPromptAgain) {
  LevelHarness lh;
  lh.enter(3, 9);
  lh.h().advance(2s);
  auto failed = lh.puzzle().lifeToken();
  lh.addErrors(1);
  lh.h().clearLog();
  lh.h().clearTrace();
  lh.retry();
  EXPECT_TRUE(failed.expired());
  EXPECT_EQ(config::game_int_shut, 9);
  EXPECT_EQ(lh.logLines(), std::vector<std::string>{"9"});
  EXPECT_EQ(lh.frame().puzzleLayer().children().size(), 1u);
  EXPECT_EQ(lh.frame().promptLabel().string(), config::promptTable(3)[8]);
  EXPECT_EQ(lh.frame().errorCount(), 1);
  EXPECT_TRUE(lh.h().traced("effect stop-all"));
  lh.h().advance(1s);
  EXPECT_EQ(lh.h().countTraced(voicePlay(3, 9)), 1);
}

// --- Level result

struct ResultCase {
  int level;
  int errors;
  int storedStars;  // the level's best star count before the visit
  const char* text;
  int stars;           // stars that fly
  double returnAfter;  // seconds from the start of the level result
};

class LevelResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(LevelResult, JudgesTheErrorsFliesTheStarsAndReturnsByItself) {
  const auto& c = GetParam();
  LevelHarness lh;
  config::game_xint[static_cast<size_t>(c.level - 1)].flag = true;
  config::game_xint[static_cast<size_t>(c.level - 1)].stars = c.storedStars;
  const auto before = config::game_xint;
  lh.enter(c.level, 10);
  lh.addErrors(c.errors);
  lh.h().advance(1.5s);
  lh.solve();
  lh.h().advance(4s);
  const double start = lh.now();
  EXPECT_EQ(config::game_int_shut, 11);
  EXPECT_EQ(lh.frame().promptLabel().string(), "");
  EXPECT_EQ(lh.frame().scoreLabel().string(), "+ 10");
  ASSERT_NE(resultLabel(lh), nullptr);
  EXPECT_EQ(resultLabel(lh)->string(), c.text);
  EXPECT_EQ(timesOf(lh, "effect play studio/guang.mp3"), std::vector<double>{start});

  bool success = c.errors < 5;
  auto& pair = config::game_xint[static_cast<size_t>(c.level - 1)];
  auto& next = config::game_xint[static_cast<size_t>(c.level)];
  if (success) {
    EXPECT_TRUE(next.unlocked());
    EXPECT_EQ(pair.starCount(), std::max(c.storedStars, 5 - c.errors));
  } else {
    EXPECT_EQ(next.unlocked(), before[static_cast<size_t>(c.level)].unlocked());
    EXPECT_EQ(pair.starCount(), c.storedStars);
  }

  lh.h().advance(engine::Seconds(c.returnAfter) - kFrame);
  EXPECT_EQ(lh.h().sceneName(), "game" + std::to_string(c.level));
  std::vector<double> expectedStars;
  for (int i = 1; i <= c.stars; ++i) expectedStars.push_back(start + 4 + i);
  auto flown = timesOf(lh, "effect play studio/dui.mp3");
  ASSERT_EQ(flown.size(), expectedStars.size());
  for (size_t i = 0; i < flown.size(); ++i) EXPECT_NEAR(flown[i], expectedStars[i], 0.001);
  EXPECT_EQ(layerChildren(lh, level::kStarImage).size(), static_cast<size_t>(c.stars));
  lh.h().advance(kFrame);
  EXPECT_TRUE(lh.h().traced("scene shut fade 0.8"));
}

INSTANTIATE_TEST_SUITE_P(
    ErrorCounts, LevelResult,
    ::testing::Values(
        ResultCase{1, 0, 0, "小朋友恭喜你成功解锁下一关卡，并获得 5 颗星星，继续加油哦！", 5, 15},
        ResultCase{3, 4, 3, "小朋友恭喜你成功解锁下一关卡，并获得 1 颗星星，继续加油哦！", 1, 11},
        ResultCase{5, 5, 2, "小朋友本次关卡你错误 5 次，没有获得解锁下一关卡的条件，不能获得星星哦！", 0, 8},
        ResultCase{2, 7, 0, "小朋友本次关卡你错误 7 次，没有获得解锁下一关卡的条件，不能获得星星哦！", 0, 8},
        ResultCase{8, 2, 0, "小朋友恭喜你成功解锁所有关卡，并获得 3 颗星星，继续加油哦！", 3, 13}));

// The stars fly from the score label on the screen into the result box, however the puzzle layer is drawn.
class FlyingStarsOn : public ::testing::TestWithParam<engine::Size> {};

TEST_P(FlyingStarsOn, SetOffByTheScoreLabelAndLandInTheBox) {
  LevelHarness lh(GetParam());
  lh.enter(2, 10);
  lh.h().advance(1.5s);
  lh.solve();
  lh.h().advance(4s);
  lh.h().advance(5s);  // the first star sets off
  auto stars = layerChildren(lh, level::kStarImage);
  ASSERT_EQ(stars.size(), 1u);
  const engine::Node& layer = lh.frame().puzzleLayer();
  const engine::Vec2 from = layer.toWorld(stars[0]->position());
  EXPECT_NEAR(from.x, lh.cx() - 381, 1e-3);
  EXPECT_NEAR(from.y, 596, 1e-3);
  lh.h().advance(1s);
  const engine::Vec2 to = layer.toWorld(stars[0]->position());
  const engine::Vec2 box = layer.toWorld(layerChildren(lh, "shut/game/public/xiangzi.png").at(0)->position());
  EXPECT_NEAR(to.x, box.x, 1e-3);
  EXPECT_NEAR(to.y, box.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(LevelResult, FlyingStarsOn,
                         ::testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         [](const auto& info) { return "Width" + std::to_string(int(info.param.width)); });

TEST(LevelResult, TheRaysTurnFromTheNextFrameAndGrowBeforeTheTextUnrolls) {
  LevelHarness lh;
  lh.enter(7, 10);
  lh.h().advance(1.5s);
  lh.solve();
  lh.h().advance(4s);
  auto rays = layerChildren(lh, "shut/game/public/guang.png");
  ASSERT_EQ(rays.size(), 2u);
  auto* box = layerChildren(lh, "shut/game/public/xiangzi.png").at(0);
  const auto* text = resultLabel(lh);
  EXPECT_EQ(rays[0]->rotation(), 0);
  EXPECT_FLOAT_EQ(rays[0]->scaleX(), 0.01f);
  EXPECT_EQ(text->scaleY(), 0);
  EXPECT_EQ(text->scaleX(), 1);

  lh.h().stepFrames(1);
  EXPECT_FLOAT_EQ(rays[0]->rotation(), -11);
  EXPECT_FLOAT_EQ(rays[1]->rotation(), 0);
  EXPECT_FLOAT_EQ(box->scaleX(), 0.02f);

  lh.h().stepFrames(100);
  EXPECT_EQ(rays[0]->scaleX(), 1);
  EXPECT_EQ(rays[1]->scaleY(), 1);
  EXPECT_EQ(box->scaleX(), 1);
  EXPECT_LT(text->scaleY(), 0.05f);
  lh.h().stepFrames(50);
  EXPECT_EQ(text->scaleY(), 1);
  EXPECT_FLOAT_EQ(rays[1]->rotation() - rays[0]->rotation(), 11);
}

TEST(LevelResult, TheExitQuestionFreezesTheRaysAndTheTimersAndNoGoesOn) {
  LevelHarness lh;
  lh.h().assets().setImageSize("shut/quit.png", {80, 80});
  lh.enter(1, 10);
  lh.addErrors(6);  // failure: back after 8 s
  lh.h().advance(1.5s);
  lh.solve();
  lh.h().advance(4s);
  lh.h().advance(1s);
  auto* ray = layerChildren(lh, "shut/game/public/guang.png").at(0);
  lh.h().tap(lh.h().find({.image = "shut/quit.png"}));
  ASSERT_TRUE(lh.h().alertOpen());
  float frozen = ray->rotation();
  lh.h().advance(10s);
  EXPECT_EQ(ray->rotation(), frozen);
  EXPECT_EQ(lh.h().sceneName(), "game1");
  lh.h().answerAlert(2);
  lh.h().stepFrames(1);
  EXPECT_NE(ray->rotation(), frozen);
  // 1 s and the tap's frame had passed before the question; the return is due 8 s into the result.
  lh.h().advance(7s - 3 * kFrame);
  EXPECT_EQ(lh.h().sceneName(), "game1");
  lh.h().advance(kFrame);
  EXPECT_TRUE(lh.h().traced("scene shut fade 0.8"));
}
