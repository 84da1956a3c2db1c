// Every framed tap choice puzzle, played from its answer key through the level that asks it: each wrong
// choice, the first wrong one again, then the right one, with taps on every choice while a verdict is
// pending and after the right one. The choices are touched where the member row shows them; what they do
// is checked against the key.

#include <gtest/gtest.h>

#include "AnswerKeys.h"
#include "FramedTapFixture.h"

using namespace framedtaptest;
using answerkeys::FramedTapKey;
using answerkeys::TapCost;
using answerkeys::TapVerdict;

namespace {

const FramedTapKey& keyOf(const framedtap::Member& m) {
  return answerkeys::keyOf(answerkeys::framedTapKeys(), m.level, m.puzzle);
}

class EveryMember : public ::testing::TestWithParam<framedtap::Member> {};

std::string nameOf(const ::testing::TestParamInfo<framedtap::Member>& info) {
  return "Puzzle" + std::to_string(info.param.level) + "_" + std::to_string(info.param.puzzle);
}

// A wrong choice: the pick sound at once, the wrong sound 1 s later, its error at the member's time, nothing
// from taps while it is pending, and afterwards every frame back where it was built.
void walkWrongChoice(FramedTapFixture& f, int choice) {
  SCOPED_TRACE("wrong choice " + std::to_string(choice));
  const auto& key = keyOf(f.member());
  const int cost = key.wrong == TapCost::NoError ? 0 : 1;
  const int atTheTap = key.wrong == TapCost::ErrorAtTheTap ? 1 : 0;
  const int before = f.errors();
  const auto home = f.puzzleState();

  f.pressAndMark(choice);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}}));
  EXPECT_EQ(f.errors(), before + atTheTap);
  EXPECT_TRUE(f.showsPicked(choice));

  f.runUntil(0.5);
  f.pressEvery();
  f.runUntil(1 - kLastFrame);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}}));
  EXPECT_EQ(f.errors(), before + atTheTap);
  EXPECT_TRUE(f.showsPicked(choice));

  f.runUntil(1);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {1, kWrong}}));
  EXPECT_EQ(f.errors(), before + cost);
  EXPECT_EQ(f.puzzleState(), home);
}

// What the right choice plays, from its tap on: its tap sounds, the right sound 1 s later when the verdict
// waits, and the star sound when the star award starts.
std::vector<Played> rightTimeline(const FramedTapKey& key) {
  std::vector<Played> timeline;
  switch (key.verdict) {
    case TapVerdict::Delayed:
      timeline = {{0, kPick}, {1, kRight}};
      break;
    case TapVerdict::MovingHighlight:
      timeline = {{0, kPick}, {0, kRight}};
      break;
    default:
      timeline = {{0, kRight}};
      break;
  }
  timeline.push_back({key.starAward, kStar});
  return timeline;
}

// The right choice: each of its sounds at its time, exactly one star award, and no tap reacting after it
// up to the next puzzle.
void walkRightChoice(FramedTapFixture& f) {
  const auto& key = keyOf(f.member());
  const int before = f.errors();
  const auto timeline = rightTimeline(key);

  f.pressAndMark(key.right);
  EXPECT_TRUE(f.showsPicked(key.right));
  f.walkTimeline(timeline, 0, [&] { f.pressEvery(); });
  const double last = timeline.back().at;
  for (double at : {last + 0.5, last + 2.5, last + 3.8}) {
    f.runUntil(at);
    f.pressEvery();
  }
  EXPECT_EQ(f.played(), timeline);
  EXPECT_EQ(f.errors(), before);
}

void walkEveryChoice(FramedTapFixture& f) {
  const auto& key = keyOf(f.member());
  ASSERT_EQ(framedtap::choiceCount(f.member()), key.choices);
  int firstWrong = 0;
  for (int choice = 1; choice <= key.choices; ++choice) {
    if (choice == key.right) continue;
    walkWrongChoice(f, choice);
    if (!firstWrong) firstWrong = choice;
  }
  walkWrongChoice(f, firstWrong);  // the same wrong choice again costs again
  walkRightChoice(f);
}

TEST_P(EveryMember, WrongChoicesCostTheirErrorsAndTheRightOneStartsOneStarAward) {
  FramedTapFixture f(GetParam());
  walkEveryChoice(f);
}

TEST_P(EveryMember, PlaysOnAThreeByTwoScreenAsOnASixteenByNineOne) {
  expectAlikeOnBothScreens(
      [&](engine::Size screen) { return std::make_unique<FramedTapFixture>(GetParam(), screen); },
      walkEveryChoice);
}

TEST_P(EveryMember, ChoicesOfLevelsThreeFiveAndSevenAreTaggedByTheirNumber) {
  FramedTapFixture f(GetParam());
  std::vector<std::string> tags, expected;
  for (const auto& child : f.lh().puzzle().children()) {
    if (child->kind() == engine::NodeKind::Button) tags.push_back(child->tag());
  }
  for (int n = 1; n <= static_cast<int>(f.member().choices.size()); ++n) {
    expected.push_back(f.member().nameTags ? "name" + std::to_string(n) : "");
  }
  EXPECT_EQ(tags, expected);
  EXPECT_EQ(f.member().nameTags, f.member().level == 3 || f.member().level == 5 || f.member().level == 7);
}

INSTANTIATE_TEST_SUITE_P(FramedTap, EveryMember, ::testing::ValuesIn(framedtap::members()), nameOf);

TEST(FramedTapMembers, AreTheTwentySevenPuzzlesOfTheFamily) {
  std::vector<std::string> ids;
  for (const auto& m : framedtap::members())
    ids.push_back(std::to_string(m.level) + "-" + std::to_string(m.puzzle));
  EXPECT_EQ(ids, (std::vector<std::string>{"1-2", "1-4", "1-5", "2-1", "2-2",  "2-5",  "2-9", "3-4", "3-6",
                                           "3-7", "3-8", "4-4", "4-5", "4-7",  "4-10", "5-3", "5-4", "5-7",
                                           "5-9", "6-1", "7-7", "7-8", "7-10", "8-5",  "8-6", "8-7", "8-8"}));
}

}  // namespace
