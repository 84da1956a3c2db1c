// Every grow tap choice puzzle played from its answer key through the level that asks it: each wrong choice,
// then the right one, with picks on every choice while a verdict is pending and after the right one; then
// the hotspot picture's own rules and the puzzles that show one screen with another right answer. The
// choices are touched where the member row shows them; what they do is checked against the key.

#include <gtest/gtest.h>

#include "AnswerKeys.h"
#include "GrowTapFixture.h"

using namespace growtaptest;
using answerkeys::GrowTapKey;

namespace {

const GrowTapKey& keyOf(const Member& m) {
  return answerkeys::keyOf(answerkeys::growTapKeys(), m.level, m.puzzle);
}

// What the right pick plays, from the pick on: a tap sounds the pick sound and 1 s later the right sound; a
// touch on the hotspot picture sounds the right sound at once. Then the star award's star sound.
std::vector<Played> rightTimeline(const GrowTapKey& key) {
  std::vector<Played> timeline;
  if (!key.hotspot) {
    timeline = {{0, kPick}, {1, kRight}};
  } else {
    timeline = {{0, kRight}};
  }
  timeline.push_back({key.starAward, kStar});
  return timeline;
}

// A wrong pick: it grows with the pick sound, nothing reacts while its verdict is pending, and 1 s later the
// wrong sound, one error and every choice back at its size.
void walkWrongChoice(GrowTapFixture& f, int choice) {
  SCOPED_TRACE("wrong choice " + std::to_string(choice));
  const int before = f.errors();
  f.pickAndMark(choice);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}}));
  EXPECT_EQ(f.scales(), f.scalesWith({choice}));

  f.runUntil(0.5);
  f.pickEvery();
  const double verdict = answerkeys::kGrowTapWrongCostsAfter;
  f.runUntil(verdict - kLastFrame);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}}));
  EXPECT_EQ(f.errors(), before);
  EXPECT_EQ(f.scales(), f.scalesWith({choice}));

  f.runUntil(verdict);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {verdict, kWrong}}));
  EXPECT_EQ(f.errors(), before + 1);
  EXPECT_EQ(f.scales(), f.scalesWith({}));
}

// The right pick: each of its sounds at its time, exactly one star award, the choice grown to the end, and
// no pick reacting after it up to the next puzzle.
void walkRightChoice(GrowTapFixture& f) {
  const GrowTapKey& key = keyOf(f.member());
  const int before = f.errors();
  const auto timeline = rightTimeline(key);

  f.pickAndMark(key.right);
  f.walkTimeline(timeline, 0, [&] { f.pickEvery(); });
  const double last = timeline.back().at;
  for (double at : {last + 0.5, last + 2.5, last + 3.8}) {
    f.runUntil(at);
    f.pickEvery();
  }
  EXPECT_EQ(f.played(), timeline);
  EXPECT_EQ(f.errors(), before);
  EXPECT_EQ(f.scales(), f.scalesWith({key.right}));
}

class EveryGrowTapMember : public ::testing::TestWithParam<Member> {};

std::string nameOf(const ::testing::TestParamInfo<Member>& info) {
  return "Puzzle" + std::to_string(info.param.level) + "_" + std::to_string(info.param.puzzle);
}

void walkEveryChoice(GrowTapFixture& f) {
  const GrowTapKey& key = keyOf(f.member());
  ASSERT_EQ(f.choiceCount(), key.choices);
  ASSERT_EQ(f.member().growth, key.growth);
  for (int choice = 1; choice <= key.choices; ++choice) {
    if (choice != key.right) walkWrongChoice(f, choice);
  }
  EXPECT_EQ(f.errors(), f.choiceCount() - 1);
  walkRightChoice(f);
}

// A child who picks every wrong choice before the right one pays one error for each (six in 6-9).
TEST_P(EveryGrowTapMember, EachWrongChoiceCostsOneErrorAndTheRightOneStartsOneStarAward) {
  GrowTapFixture f(GetParam());
  walkEveryChoice(f);
}

TEST_P(EveryGrowTapMember, PlaysOnAThreeByTwoScreenAsOnASixteenByNineOne) {
  expectAlikeOnBothScreens(
      [&](engine::Size screen) { return std::make_unique<GrowTapFixture>(GetParam(), kChoiceSize, screen); },
      walkEveryChoice);
}

INSTANTIATE_TEST_SUITE_P(GrowTap, EveryGrowTapMember, ::testing::ValuesIn(growtap::members()), nameOf);

TEST(GrowTapMembers, AreTheEightPuzzlesOfTheFamily) {
  std::vector<std::string> ids;
  for (const auto& m : growtap::members())
    ids.push_back(std::to_string(m.level) + "-" + std::to_string(m.puzzle));
  EXPECT_EQ(ids, (std::vector<std::string>{"1-7", "2-3", "5-6", "6-6", "6-7", "6-9", "6-10", "8-9"}));
}

// --- The hotspot picture of 1-7 (the dog, figure 1, is right) and 2-3 (the rabbit, figure 3).

// Figures 140 wide standing 110 apart: each box shares a strip 30 wide with its neighbour's.
constexpr engine::Size kWideFigure{140, 100};

class Hotspot : public ::testing::Test {
 protected:
  engine::Vec2 between(const GrowTapFixture& f, int a, int b) const {
    const auto pa = f.choicePoint(a), pb = f.choicePoint(b);
    return {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
  }
};

TEST_F(Hotspot, APointInTheRightFiguresBoxIsRightAlsoWhereItOverlapsAnotherBox) {
  for (auto [puzzle, other] : {std::pair{7, 2}, std::pair{3, 2}}) {
    const Member& m = growtap::member(puzzle == 7 ? 1 : 2, puzzle);
    GrowTapFixture f(m, kWideFigure);
    SCOPED_TRACE(std::to_string(m.level) + "-" + std::to_string(m.puzzle));
    const int right = keyOf(m).right;
    f.actAndMark([&] { f.pickAt(between(f, right, other)); });
    f.runUntil(1);
    EXPECT_EQ(f.played(), (std::vector<Played>{{0, kRight}, {1, kStar}}));
    EXPECT_EQ(f.scales(), f.scalesWith({right}));
    EXPECT_EQ(f.errors(), 0);
  }
}

TEST_F(Hotspot, APointInTwoWrongFiguresBoxesGrowsBoth) {
  GrowTapFixture f(growtap::member(2, 3), kWideFigure);
  f.actAndMark([&] { f.pickAt(between(f, 1, 2)); });
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}}));
  EXPECT_EQ(f.scales(), f.scalesWith({1, 2}));
  f.runUntil(1);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {1, kWrong}}));
  EXPECT_EQ(f.scales(), f.scalesWith({}));
  EXPECT_EQ(f.errors(), 1);
}

TEST_F(Hotspot, AnEmptySpotOfThePictureIsAWrongPickThatGrowsNothing) {
  GrowTapFixture f(growtap::member(1, 7));
  f.actAndMark([&] { f.pickAt({f.cx() + 270, 180}); });  // inside the picture, right of the duck
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}}));
  EXPECT_EQ(f.scales(), f.scalesWith({}));
  f.runUntil(1);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {1, kWrong}}));
  EXPECT_EQ(f.errors(), 1);
}

// Figures 240 high: the cat's head (figure 2 at y 301) rises above the picture's top edge at y 410.
TEST_F(Hotspot, ATouchThatBeginsOutsideThePictureDoesNotReachThePuzzleEvenOnAFigure) {
  GrowTapFixture f(growtap::member(1, 7), {100, 240});
  f.mark();
  f.pickAt({f.cx() - 31, 416});
  f.runUntil(2);
  EXPECT_TRUE(f.played().empty());
  EXPECT_EQ(f.errors(), 0);
  f.pickAndMark(1);  // the lock is still free
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kRight}}));
}

TEST_F(Hotspot, OnlyTheTouchDownCountsNotWhereTheFingerGoesOrIsLifted) {
  GrowTapFixture f(growtap::member(1, 7));
  f.actAndMark([&] { f.down(f.choicePoint(4)); });
  f.move(f.choicePoint(1));
  f.h().stepFrames(2);
  f.up(f.choicePoint(1));
  f.runUntil(1);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {1, kWrong}}));
  EXPECT_EQ(f.errors(), 1);
}

// --- One screen, another right answer: the builder's argument picks the right choice alone.

std::vector<std::string> screenOf(int level, int puzzle) {
  GrowTapFixture f(growtap::member(level, puzzle));
  std::vector<std::string> nodes;
  for (const auto& child : f.lh().puzzle().children()) {
    const auto p = child->position();
    nodes.push_back(child->imagePath().value_or("") + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
                    " " + std::to_string(child->scaleX()));
  }
  return nodes;
}

TEST(GrowTapScreens, PuzzlesThatShareABuilderShowTheSamePicturesAtTheSamePoints) {
  EXPECT_EQ(screenOf(2, 3), screenOf(1, 7));
  EXPECT_EQ(screenOf(6, 7), screenOf(6, 6));
  EXPECT_EQ(screenOf(6, 10), screenOf(6, 9));
  EXPECT_EQ(screenOf(8, 9), screenOf(6, 9));
}

}  // namespace
