// The find-all tap members whose touches need more than a walk through their pictures: the touch layer of
// 6-8, the own-box touches of 7-5 and the grow-and-lock touches of 7-1 to 7-3 with their release check.

#include <gtest/gtest.h>

#include "FindAllFixture.h"

using namespace findalltest;

namespace {

// --- 6-8: the puzzle node takes the touch and judges the answer frame where it ends.

class FindAllTouchLayer : public ::testing::Test {
 protected:
  FindAllFixture f{findall::member(6, 8)};
  engine::Vec2 onFrame(int k) const { return f.picturePoint(k); }
  // A touch from `from` to `to`, ending one frame after it began.
  void touch(engine::Vec2 from, engine::Vec2 to) {
    f.down(from);
    f.move(to);
    f.h().stepFrames(1);
    f.up(to);
  }
};

TEST_F(FindAllTouchLayer, ATouchThatEndsBetweenFramesOrIsCancelledFreesTheLockAtOnceWithNoSound) {
  f.mark();
  touch(onFrame(1), {f.cx() - 240, 412.96f});  // between frames 1 and 2
  touch(onFrame(2), {f.cx() - 120, 277});      // between the rows
  f.down(onFrame(3));
  f.h().cancel();
  EXPECT_TRUE(f.played().empty());
  f.pickAndMark(1);  // the lock is free at once
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}}));
  EXPECT_EQ(f.errors(), 0);
}

TEST_F(FindAllTouchLayer, ATouchIsJudgedByTheFrameWhereItEndsWhereverItBegan) {
  f.actAndMark([&] { touch(onFrame(1), onFrame(3)); });  // picture 1 is wrong, picture 3 right
  EXPECT_TRUE(f.showsPicked(3));
  EXPECT_TRUE(f.showsUnpicked(1));
  f.runUntil(1);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {1, kRight}}));
  EXPECT_EQ(f.errors(), 0);
}

TEST_F(FindAllTouchLayer, ATouchThatBeginsWhileTheLockIsTakenIsIgnoredToItsEnd) {
  f.pickAndMark(1);
  f.runUntil(0.5);
  f.down(onFrame(2));
  f.runUntil(1.5);  // the wrong verdict frees the lock meanwhile
  f.up(onFrame(3));
  f.runUntil(3);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {1, kWrong}}));
  EXPECT_FALSE(f.showsPicked(3));
}

// --- 7-5: each picture claims its touches and judges only those that end inside its own box.

TEST(FindAllOwnBox, ATouchThatEndsOutsideItsPicturesBoxDoesNothingEvenOnAnotherPicture) {
  FindAllFixture f{findall::member(7, 5)};
  f.mark();
  f.drag(f.picturePoint(3), f.picturePoint(4), 4);
  f.drag(f.picturePoint(1), f.picturePoint(3), 4);
  f.runUntil(2);
  EXPECT_TRUE(f.played().empty());
  EXPECT_TRUE(f.showsUnpicked(3));
  f.pickAndMark(3);  // the lock was never taken
  f.runUntil(1);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {1, kRight}}));
}

TEST(FindAllOwnBox, ATouchThatEndsWhileAVerdictIsPendingDoesNothing) {
  FindAllFixture f{findall::member(7, 5)};
  f.pickAndMark(1);
  f.runUntil(0.5);
  f.down(f.picturePoint(3));
  f.runUntil(0.8);
  f.up(f.picturePoint(3));
  f.runUntil(1);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {1, kWrong}}));
  EXPECT_TRUE(f.showsUnpicked(3));
  f.pickAndMark(3);  // the wrong verdict has freed the lock
  f.runUntil(1);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {1, kRight}}));
  EXPECT_EQ(f.errors(), 1);
}

// --- 7-1 to 7-3: a picture claims a touch at its start while the lock is free; the touch is judged where it
// ends, and the release check frees the lock 1 s after every claimed touch.

struct Across {
  int puzzle;
  std::vector<Played> played;
  int errors;
};

class FindAllGrowAndLockAcross : public ::testing::TestWithParam<Across> {};

// Picture 1 (an apple) is right in 7-1 and wrong in 7-2; picture 2 (the carrot) the reverse.
TEST_P(FindAllGrowAndLockAcross, ATouchFromPictureOneToPictureTwoJudgesPictureOne) {
  FindAllFixture f{findall::member(7, GetParam().puzzle)};
  f.actAndMark([&] { f.drag(f.picturePoint(1), f.picturePoint(2), 4); });
  EXPECT_TRUE(f.showsPicked(1));
  EXPECT_TRUE(f.showsUnpicked(2));
  f.runUntil(1);
  EXPECT_EQ(f.played(), GetParam().played);
  EXPECT_EQ(f.errors(), GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(FindAll, FindAllGrowAndLockAcross,
                         ::testing::Values(Across{1, {{0, kPick}, {1, kRight}}, 0},
                                           Across{2, {{0, kPick}, {1, kWrong}}, 1}));

class FindAllGrowAndLock : public ::testing::Test {
 protected:
  FindAllFixture f{findall::member(7, 1)};
  const engine::Vec2 nowhere{f.cx() - 190, 300};  // above the basket, on no picture
};

// A touch that ends on no picture, and a cancelled one, hold the lock silently until the release check.
TEST_F(FindAllGrowAndLock, ATouchThatEndsOnNoPictureOrIsCancelledBlocksEveryPickFor1s) {
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "ends on no picture");
    f.down(f.picturePoint(1));
    f.actAndMark([&] { cancelled ? f.h().cancel() : f.up(nowhere); });
    f.runUntil(0.5);
    f.pick(3);
    f.runUntil(1 - 1.0 / 60);
    f.pick(3);
    EXPECT_TRUE(f.played().empty());
    EXPECT_TRUE(f.showsUnpicked(3));
    f.runUntil(1);
    f.pickAndMark(4);
    f.runUntil(1);
    EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {1, kWrong}}));
  }
  EXPECT_EQ(f.errors(), 2);
}

// The last verdict and its touch's release check fall due at the same instant; the verdict runs first, so
// the check leaves the solved puzzle's lock taken.
TEST_F(FindAllGrowAndLock, TheReleaseCheckAtTheInstantOfTheLastVerdictLeavesTheLockTaken) {
  for (int k : {1, 3}) {
    f.pick(k);
    f.runUntil(f.sinceMark() + 1);
  }
  f.pickAndMark(5);
  f.runUntil(1.5);
  f.pick(2);
  f.runUntil(3.5);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {1, kRight}, {2, kStar}}));
  EXPECT_TRUE(f.showsUnpicked(2));
  EXPECT_EQ(f.errors(), 0);
}

}  // namespace
