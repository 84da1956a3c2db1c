// Every find-all tap puzzle played from its answer key through the level that asks it: a first right
// picture and that picture again, every wrong picture, then the other right pictures, the last of them
// starting the one star award; with picks on every picture while a verdict is pending and after the last.
// The pictures are touched where the member row shows them; what they do is checked against the key.

#include <gtest/gtest.h>

#include "FindAllFixture.h"

using namespace findalltest;
using answerkeys::FindVerdict;

namespace {

// Runs through a pick's timeline; picks of every picture between the sounds change nothing, up to
// `lockedUntil` (when the lock is freed or the next puzzle would come).
void walkTimeline(FindAllFixture& f, const std::vector<Played>& timeline, double lockedUntil) {
  f.walkTimeline(timeline, lockedUntil, [&] { f.pickEvery(); });
}

// A wrong pick: marked at once with the pick sound, undone after the verdict wait with the wrong sound; its
// error at the tap in the verdict at once, at the verdict otherwise, and none where the member counts none.
void walkWrong(FindAllFixture& f, int k) {
  SCOPED_TRACE("wrong picture " + std::to_string(k));
  const auto& key = f.key();
  const int cost = key.countsErrors ? 1 : 0;
  const int before = f.errors();
  f.pickAndMark(k);
  EXPECT_TRUE(f.showsPicked(k));
  EXPECT_EQ(f.errors(), before + (key.verdict == FindVerdict::AtTheTap ? cost : 0));
  walkTimeline(f, {{0, kPick}, {key.wait, kWrong}}, key.wait);
  EXPECT_EQ(f.errors(), before + cost);
  EXPECT_TRUE(f.showsUnpicked(k));
}

// A right pick: the right sound at the tap in the verdict at once, after the wait otherwise; the last one
// starts the star award at the member's time after its verdict and nothing reacts after it.
void walkRight(FindAllFixture& f, int k, bool last) {
  SCOPED_TRACE("right picture " + std::to_string(k));
  const auto& key = f.key();
  const int before = f.errors();
  std::vector<Played> timeline;
  if (key.verdict == FindVerdict::AtTheTap) {
    timeline = {{0, kRight}};
  } else {
    timeline = {{0, kPick}, {key.wait, kRight}};
  }
  const double star = key.starAward;
  if (last) timeline.push_back({star, kStar});
  f.pickAndMark(k);
  EXPECT_TRUE(f.showsPicked(k));
  walkTimeline(f, timeline, last ? star + 3.8 : key.wait);
  EXPECT_EQ(f.played(), timeline);
  EXPECT_TRUE(f.showsFound(k));
  EXPECT_EQ(f.errors(), before);
}

// A found picture picked again counts nothing: with the found test in the verdict it takes the lock for
// the wait with the pick sound, in the touch layer it frees the lock as the touch ends, elsewhere it does
// nothing at all (or cannot be touched). The lock is free afterwards: the walk goes on at once.
void walkFoundAgain(FindAllFixture& f, int k) {
  SCOPED_TRACE("found picture " + std::to_string(k) + " again");
  const Member& m = f.member();
  f.pickAndMark(k);
  if (m.verdict == Verdict::FoundInVerdict) {
    walkTimeline(f, {{0, kPick}}, f.key().wait);
  } else {
    EXPECT_TRUE(f.played().empty());
  }
  EXPECT_TRUE(f.showsFound(k));
}

class EveryFindAllMember : public ::testing::TestWithParam<Member> {};

std::string nameOf(const ::testing::TestParamInfo<Member>& info) {
  return "Puzzle" + std::to_string(info.param.level) + "_" + std::to_string(info.param.puzzle);
}

void walkEveryPicture(FindAllFixture& f) {
  const auto& key = f.key();
  const auto& right = key.right;
  ASSERT_EQ(f.pictureCount(), key.pictures);
  walkRight(f, right.front(), right.size() == 1);
  walkFoundAgain(f, right.front());
  for (int k : f.wrongPictures()) walkWrong(f, k);
  for (size_t i = 1; i < right.size(); ++i) walkRight(f, right[i], i + 1 == right.size());

  EXPECT_EQ(f.errors(), key.countsErrors ? static_cast<int>(f.wrongPictures().size()) : 0);
  for (int k : right) EXPECT_TRUE(f.showsFound(k)) << "picture " << k;
}

TEST_P(EveryFindAllMember, EachRightPictureCountsOnceWrongOnesCostTheirErrorsAndTheLastStartsOneStarAward) {
  FindAllFixture f(GetParam());
  walkEveryPicture(f);
}

TEST_P(EveryFindAllMember, PlaysOnAThreeByTwoScreenAsOnASixteenByNineOne) {
  expectAlikeOnBothScreens(
      [&](engine::Size screen) { return std::make_unique<FindAllFixture>(GetParam(), screen); },
      walkEveryPicture);
}

INSTANTIATE_TEST_SUITE_P(FindAll, EveryFindAllMember, ::testing::ValuesIn(findall::members()), nameOf);

TEST(FindAllMembers, AreTheTwelvePuzzlesOfTheFamily) {
  std::vector<std::string> ids;
  for (const auto& m : findall::members())
    ids.push_back(std::to_string(m.level) + "-" + std::to_string(m.puzzle));
  EXPECT_EQ(ids, (std::vector<std::string>{"3-1", "3-2", "3-5", "4-9", "5-5", "5-10", "6-8", "7-1", "7-2",
                                           "7-3", "7-5", "7-9"}));
}

}  // namespace
