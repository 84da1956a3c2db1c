// Every line matching puzzle, played from its answer key through the level that asks it: a right set and
// its one star award; wrong sets that blink, cost one error each and bring the same puzzle back afresh, and
// the right set after them. The items are touched where the member row shows them; what the sets do is
// checked against the key.

#include <gtest/gtest.h>

#include "LineMatchingFixture.h"

using namespace linetest;
using linematching::Frames;

namespace {

constexpr double kLastFrame = 1.0 / 60;

class EveryLineMatching : public ::testing::TestWithParam<Member> {};

std::string nameOf(const ::testing::TestParamInfo<Member>& info) {
  return "Puzzle" + std::to_string(info.param.level) + "_" + std::to_string(info.param.puzzle);
}

// Where the lines end: under the top frames' lower edge, and on the bottom frames' upper edge.
std::vector<float> frameXs(const Member& m) {
  if (m.frames == Frames::OwnRows && m.pairs() == 3) return {-281.81f, 8.19f, 288.19f};
  if (m.pairs() == 3) return {-280, 1, 290};
  return {-360, -120, 120, 360};
}
constexpr float kLineTop = 296.96f;
float lineBottom(const Member& m) {
  return m.frames == Frames::AnswerFrameSet && m.pairs() == 4 ? 262.96f : 263.96f;
}

void expectLinesJoin(LineMatchingFixture& f, const std::vector<Pair>& set) {
  const auto& m = f.member();
  const auto xs = frameXs(m);
  const auto lines = f.lines();
  ASSERT_EQ(lines.size(), set.size());
  for (size_t i = 0; i < set.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    const float top = f.cx() + xs.at(static_cast<size_t>(set[i].top - 1));
    const float bottom = f.cx() + xs.at(static_cast<size_t>(set[i].bottom - m.pairs() - 1));
    EXPECT_NEAR(lines[i]->from().x, top, 1e-3);
    EXPECT_NEAR(lines[i]->from().y, kLineTop, 1e-3);
    EXPECT_NEAR(lines[i]->to().x, bottom, 1e-3);
    EXPECT_NEAR(lines[i]->to().y, lineBottom(m), 1e-3);
    EXPECT_EQ(lines[i]->color(), (engine::Color{0, 0, 0.8f, 1}));
    EXPECT_EQ(lines[i]->width(), 3);
  }
}

std::vector<bool> wrongOf(const LineMatchingFixture& f, const std::vector<Pair>& set) {
  std::vector<bool> wrong;
  for (const Pair& p : set) {
    bool right = false;
    for (const Pair& r : f.rightSet()) right = right || (r.top == p.top && r.bottom == p.bottom);
    wrong.push_back(!right);
  }
  return wrong;
}

std::vector<bool> negated(std::vector<bool> v) {
  v.flip();
  return v;
}

// The right set: the pick and the right sound with its last click, nothing from clicks while the star
// award waits, the star sound at the member's time, and the next puzzle 4 s after it.
void walkRightSet(LineMatchingFixture& f) {
  const auto& m = f.member();
  ASSERT_EQ(m.pairs(), f.key().pairs);
  const int before = f.errors();
  const double star = f.key().starAward;
  f.joinAndMark(f.rightSet());
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kRight}}));
  expectLinesJoin(f, f.rightSet());
  f.runUntil(star / 2);
  f.chooseEvery();
  f.runUntil(star - kLastFrame);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kRight}}));
  f.runUntil(star);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kRight}, {star, kStar}}));
  f.runUntil(star + 2);
  f.chooseEvery();
  f.runUntil(star + 4 - kLastFrame);
  EXPECT_EQ(f.played().size(), 3u);
  EXPECT_EQ(f.errors(), before);
  EXPECT_EQ(std::vector<bool>(m.pairs(), true), f.linesShown());
  f.runUntil(star + 4);
  EXPECT_EQ(f.lh().frame().currentPuzzle(), m.puzzle + 1) << "the level moves on, once";
}

// A wrong set: the wrong sound with its last click, one error, its wrong lines blinking and the right ones
// standing, nothing from clicks meanwhile, and at the member's time the same puzzle in a fresh node, its
// prompt voice 1 s later, the current puzzle and the score as they were.
void walkWrongSet(LineMatchingFixture& f, const std::vector<Pair>& set) {
  const auto& m = f.member();
  const int before = f.errors();
  const int builds = f.builds();
  const auto* failed = f.puzzle();
  const double retry = f.key().retry;
  const auto wrong = wrongOf(f, set);
  const auto score = f.lh().frame().scoreLabel().text();

  f.joinAndMark(set);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kWrong}}));
  EXPECT_EQ(f.errors(), before + 1);
  expectLinesJoin(f, set);
  f.runUntil(0.3);  // the first half of a blink cycle (4 s / 3)
  EXPECT_EQ(f.linesShown(), negated(wrong));
  f.runUntil(0.9);
  EXPECT_EQ(f.linesShown(), std::vector<bool>(wrong.size(), true));
  f.chooseEvery();
  f.runUntil(retry - kLastFrame);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kWrong}}));
  EXPECT_EQ(f.builds(), builds);
  EXPECT_EQ(f.puzzle(), failed);

  f.runUntil(retry);
  EXPECT_EQ(f.builds(), builds + 1);
  EXPECT_NE(f.puzzle(), failed);
  EXPECT_TRUE(f.lines().empty());
  EXPECT_TRUE(f.selectedItems().empty());
  EXPECT_EQ(f.errors(), before + 1);
  EXPECT_EQ(f.lh().frame().currentPuzzle(), m.puzzle);
  EXPECT_EQ(f.lh().frame().scoreLabel().text(), score);
  const int voices = f.h().countTraced(leveltest::voicePlay(m.level, m.puzzle));
  f.runUntil(retry + 1 - kLastFrame);
  EXPECT_EQ(f.h().countTraced(leveltest::voicePlay(m.level, m.puzzle)), voices);
  f.runUntil(retry + 1);
  EXPECT_EQ(f.h().countTraced(leveltest::voicePlay(m.level, m.puzzle)), voices + 1);
}

TEST_P(EveryLineMatching, TheRightSetStartsOneStarAward) {
  LineMatchingFixture f(GetParam());
  walkRightSet(f);
}

// Two wrong sets, then the right one.
void walkWrongSetsThenTheRightOne(LineMatchingFixture& f) {
  f.runUntil(1.5);  // past the first prompt voice
  {
    SCOPED_TRACE("two lines wrong");
    walkWrongSet(f, f.twoSwapped());
  }
  {
    SCOPED_TRACE("every line wrong");
    walkWrongSet(f, f.allWrong());
  }
  EXPECT_EQ(f.errors(), 2);
  walkRightSet(f);
}

TEST_P(EveryLineMatching, EachWrongSetCostsOneErrorAndBringsThePuzzleBackAfresh) {
  LineMatchingFixture f(GetParam());
  walkWrongSetsThenTheRightOne(f);
}

TEST_P(EveryLineMatching, PlaysOnAThreeByTwoScreenAsOnASixteenByNineOne) {
  expectAlikeOnBothScreens(
      [&](engine::Size screen) { return std::make_unique<LineMatchingFixture>(GetParam(), screen); },
      walkWrongSetsThenTheRightOne);
}

INSTANTIATE_TEST_SUITE_P(LineMatching, EveryLineMatching, ::testing::ValuesIn(linematching::members()),
                         nameOf);

TEST(LineMatchingMembers, AreTheThirteenPuzzlesOfTheFamily) {
  std::vector<std::string> ids;
  for (const auto& m : linematching::members())
    ids.push_back(std::to_string(m.level) + "-" + std::to_string(m.puzzle));
  EXPECT_EQ(ids, (std::vector<std::string>{"1-3", "1-6", "2-6", "2-10", "3-3", "3-9", "4-1", "4-3", "5-1",
                                           "5-8", "6-3", "6-5", "8-10"}));
}

}  // namespace
