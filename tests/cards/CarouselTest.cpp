// The study carousel: the ring centred on the current category, one-slot turns by swipe and arrows, the tap
// flag that keeps turns and drags from overlapping, and the tap zone that opens a category's cards.

#include <chrono>

#include "CardsFixture.h"

using namespace std::chrono_literals;

namespace cardstest {
namespace {

// The slot that category i's button stands in while category c is centred.
int slotOf(int i, int c) { return ((i - c + 2) % 12 + 12) % 12 + 1; }

class Carousel : public CardsTest {
 protected:
  void expectCentredOn(int c) {
    for (int i = 1; i <= 12; ++i) {
      const engine::Button& button = carousel().categoryButton(i);
      SCOPED_TRACE("category " + std::to_string(i));
      EXPECT_FLOAT_EQ(centreOf(button).x, study1::slotX(slotOf(i, c)));
      EXPECT_FLOAT_EQ(centreOf(button).y, study1::kStripY);
      EXPECT_FLOAT_EQ(button.scaleX(), i == c ? 1.05f : 0.9f);
      EXPECT_FLOAT_EQ(button.scaleY(), i == c ? 1.05f : 0.9f);
      EXPECT_FLOAT_EQ(carousel().categoryTitle(i).position().y, i == c ? 563 : 763);
    }
  }
  float centreButtonX(int c) { return centreOf(carousel().categoryButton(c)).x; }
};

class Centring : public Carousel, public ::testing::WithParamInterface<int> {};

TEST_P(Centring, PutsTheCurrentCategoryInTheCentreSlotWithItsTitle) {
  showCarousel(GetParam());
  expectCentredOn(GetParam());
  EXPECT_FLOAT_EQ(study1::slotX(study1::kCentreSlot), cx());
  EXPECT_TRUE(carousel().tapFlag());
}

INSTANTIATE_TEST_SUITE_P(EveryCategory, Centring, ::testing::Range(1, 13));

enum class Gesture { LeftArrow, RightArrow, SwipeLeft, SwipeRight };
struct TurnCase {
  Gesture gesture;
  int from;
  int to;
};

class Turns : public Carousel, public ::testing::WithParamInterface<TurnCase> {
 protected:
  void perform(Gesture g) {
    switch (g) {
      case Gesture::LeftArrow:
        tapLeftArrow();
        break;
      case Gesture::RightArrow:
        tapRightArrow();
        break;
      case Gesture::SwipeLeft:
        h.drag({cx(), 320}, {cx() - 200, 320});
        break;
      case Gesture::SwipeRight:
        h.drag({cx(), 320}, {cx() + 200, 320});
        break;
    }
  }
};

TEST_P(Turns, MoveTheCurrentCategoryByOneAndShowItsTitleAfterTheTurn) {
  auto [gesture, from, to] = GetParam();
  showCarousel(from);
  perform(gesture);
  EXPECT_EQ(config::know_int, to);
  EXPECT_FALSE(carousel().tapFlag());
  EXPECT_FLOAT_EQ(carousel().categoryTitle(from).position().y, 563);  // the title waits for the turn
  h.advance(0.1s);
  expectCentredOn(to);
  EXPECT_TRUE(carousel().tapFlag());
}

INSTANTIATE_TEST_SUITE_P(
    ArrowsAndSwipes, Turns,
    ::testing::Values(TurnCase{Gesture::LeftArrow, 1, 2}, TurnCase{Gesture::RightArrow, 1, 12},
                      TurnCase{Gesture::LeftArrow, 12, 1}, TurnCase{Gesture::RightArrow, 5, 4},
                      TurnCase{Gesture::SwipeLeft, 3, 4}, TurnCase{Gesture::SwipeLeft, 12, 1},
                      TurnCase{Gesture::SwipeRight, 1, 12}));

TEST_F(Carousel, TheWrappingButtonGlidesStraightAcrossTheRing) {
  showCarousel(1);  // category 11 stands in slot 1
  tapRightArrow();
  h.advance(0.05s);
  float x = centreButtonX(11);
  EXPECT_GT(x, study1::slotX(1));
  EXPECT_LT(x, study1::slotX(12));
  h.advance(0.05s);
  EXPECT_FLOAT_EQ(centreButtonX(11), study1::slotX(2));
  EXPECT_FLOAT_EQ(centreButtonX(10), study1::slotX(1));
}

TEST_F(Carousel, ASecondArrowTapDuringATurnDoesNothing) {
  showCarousel(6);
  tapLeftArrow();
  tapRightArrow();
  tapLeftArrow();
  h.advance(0.1s);
  EXPECT_EQ(config::know_int, 7);
  tapLeftArrow();
  EXPECT_EQ(config::know_int, 8);
}

TEST_F(Carousel, ADragWithinTheBandFollowsTheFingerThenSnapsBackAndBlocksTheArrowsBriefly) {
  showCarousel(2);
  h.down(cx(), 320);
  h.move(cx() - 60, 320);
  h.move(cx() - 100, 320);
  EXPECT_FLOAT_EQ(centreButtonX(2), cx() - 100);
  EXPECT_FLOAT_EQ(centreButtonX(3), cx() + 140);
  h.up(cx() - 100, 320);
  expectCentredOn(2);
  EXPECT_EQ(h.sceneName(), "study1");  // a drag is not a tap
  tapLeftArrow();
  EXPECT_EQ(config::know_int, 2);
  h.advance(0.2s);
  tapLeftArrow();
  EXPECT_EQ(config::know_int, 3);
}

TEST_F(Carousel, AFingerThatComesBackInsideTheBandEndsArmedAndCatchesTheStripUp) {
  showCarousel(2);
  h.down(cx(), 320);
  h.move(cx() - 200, 320);  // a swipe: the strip moves with this move, then stays
  h.move(cx() - 260, 320);
  EXPECT_FLOAT_EQ(centreButtonX(2), cx() - 200);
  EXPECT_FALSE(carousel().tapFlag());
  h.move(cx() - 100, 320);  // back inside: armed again, the strip stays
  EXPECT_TRUE(carousel().tapFlag());
  EXPECT_FLOAT_EQ(centreButtonX(2), cx() - 200);
  h.move(cx() - 90, 320);  // catches up with the finger
  EXPECT_FLOAT_EQ(centreButtonX(2), cx() - 90);
  h.up(cx() - 90, 320);
  h.advance(0.3s);
  EXPECT_EQ(config::know_int, 2);
  expectCentredOn(2);
}

// A swipe that lifts inside the band with no move reported there: no turn, and the strip goes back into its
// slots instead of staying dragged aside with the arrows dead.
class SwipeLiftedInsideTheBand : public Carousel, public ::testing::WithParamInterface<float> {};

TEST_P(SwipeLiftedInsideTheBand, SnapsBackWithoutATurnAndReArms) {
  showCarousel(2);
  h.down(cx(), 320);
  h.move(cx() - 200, 320);
  h.up(cx() + GetParam(), 320);
  EXPECT_EQ(config::know_int, 2);
  expectCentredOn(2);
  EXPECT_FALSE(carousel().tapFlag());
  h.advance(0.2s);
  EXPECT_TRUE(carousel().tapFlag());
}

INSTANTIATE_TEST_SUITE_P(LiftPoints, SwipeLiftedInsideTheBand, ::testing::Values(-100.f, -150.f, 150.f, 0.f));

TEST_F(Carousel, AMoveExactly150AwayNeitherLowersNorRaisesTheFlag) {
  showCarousel(2);
  h.down(cx(), 320);
  h.move(cx() - 150, 320);
  EXPECT_TRUE(carousel().tapFlag());
  h.move(cx() - 151, 320);
  EXPECT_FALSE(carousel().tapFlag());
  h.move(cx() - 150, 320);
  EXPECT_FALSE(carousel().tapFlag());
  h.up(cx() - 151, 320);
  EXPECT_EQ(config::know_int, 3);
}

TEST_F(Carousel, ATouchThatBeginsDuringATurnAndEndsWhereItBeganLeavesTheTurnAlone) {
  showCarousel(2);
  tapLeftArrow();
  h.tap(cx() + 350, 320);  // on a button, outside the tap zone
  EXPECT_FALSE(carousel().tapFlag());
  EXPECT_EQ(h.sceneName(), "study1");
  h.advance(0.1s);
  EXPECT_TRUE(carousel().tapFlag());
  expectCentredOn(3);
}

// A tap opens the category of the button under the finger, but only inside the window's tap zone
// (cx - 349 < x < cx + 347, both bounds strict).
struct TapCase {
  float dx;
  int opened;  // 0: nothing happens
};

class TapZone : public Carousel, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapZone, OpensTheTappedCategoryOnlyInsideTheZone) {
  showCarousel(1);
  h.tap(cx() + GetParam().dx, 320);
  if (GetParam().opened == 0) {
    EXPECT_EQ(h.sceneName(), "study1");
    EXPECT_EQ(config::know_int, 1);
    return;
  }
  EXPECT_EQ(h.sceneName(), "know");
  EXPECT_EQ(config::know_int, GetParam().opened);
  EXPECT_EQ(h.countTraced("effect play studio/anjian.wav"), 1);
}

INSTANTIATE_TEST_SUITE_P(Points, TapZone,
                         ::testing::Values(TapCase{0, 1}, TapCase{-300, 12}, TapCase{300, 2},
                                           TapCase{-348, 12}, TapCase{346, 2}, TapCase{-349, 0},
                                           TapCase{347, 0}));

TEST_F(Carousel, ATapAfterATurnOpensTheNewCentreCategory) {
  showCarousel(12);
  tapLeftArrow();
  h.advance(0.1s);
  h.tap(cx(), 320);
  EXPECT_EQ(h.sceneName(), "know");
  EXPECT_EQ(config::know_int, 1);
}

TEST_F(Carousel, TheNextVisitIsCentredOnTheCategoryLastTurnedTo) {
  showCarousel(4);
  tapRightArrow();
  h.advance(0.1s);
  tapRightArrow();
  h.key();
  EXPECT_EQ(h.sceneName(), "home1");
  h.show(std::make_unique<study1>());
  expectCentredOn(2);
  EXPECT_TRUE(carousel().tapFlag());
}

}  // namespace
}  // namespace cardstest
