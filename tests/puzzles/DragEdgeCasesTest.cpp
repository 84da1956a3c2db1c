// The drag puzzles' own rules beyond the member walks: drawing orders while dragged and after, lost touches,
// the pulsing flower, the logs, the half fitting, the shelf bands' edges, drops that lie in two targets,
// a drag during another piece's wrong rest, and leaving the level before the star award.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "DragFixture.h"

using namespace dragtest;

namespace {

bool same(engine::Vec2 a, engine::Vec2 b) {
  return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

engine::Vec2 homeOf(const sorting::Member& m, int n, float cx) {
  return m.pieces.at(static_cast<size_t>(n - 1)).picture.at.on(cx);
}

// --- Drawing orders: at the build, while dragged, and once a drop on no target has sent the piece home.

struct OrderCase {
  int level, puzzle, piece;
  int built, dragged, home;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
  *out << c.level << "-" << c.puzzle << " piece " << c.piece;
}

class DrawingOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DrawingOrder, FollowsTheDragAndTheRelease) {
  const OrderCase& c = GetParam();
  DragFixture f(sorting::member(c.level, c.puzzle));
  engine::Node& piece = f.piece(c.piece);
  EXPECT_EQ(piece.globalZ(), c.built);
  engine::Vec2 from = f.centre(c.piece);
  f.down(from);
  f.move(from + engine::Vec2{0, -40});
  EXPECT_EQ(piece.globalZ(), c.dragged);
  f.up({from.x, from.y - 40});  // on no target
  EXPECT_TRUE(same(f.centre(c.piece), from));
  EXPECT_EQ(piece.globalZ(), c.home);
}

INSTANTIATE_TEST_SUITE_P(
    Drag, DrawingOrder,
    ::testing::Values(OrderCase{1, 9, 1, 0, 0, 0},    // the flower keeps the tree's order throughout
                      OrderCase{1, 10, 1, 1, 6, 1},   // stacking ranks: a is 1 at home, 6 while dragged
                      OrderCase{2, 8, 4, 4, 6, 4},    // d is 4 at home
                      OrderCase{4, 2, 1, 0, 1, 0},    //
                      OrderCase{4, 8, 2, 0, 2, 1},    // a thing once dropped stays in front, even at home
                      OrderCase{7, 4, 3, 1, 2, 1}));  // the number cards stand in front from the build

TEST(DrawingOrder, OfAPlacedShadowSlotPieceIsItsSlotsNumberAndOfAWrongRestFive) {
  const auto& m = sorting::member(1, 10);
  DragFixture f(m);
  f.dropOn(1, aimOf(m, 1, f));  // a on the elephant's shadow: wrong
  EXPECT_EQ(f.piece(1).globalZ(), 5);
  f.runUntil(1);
  EXPECT_EQ(f.piece(1).globalZ(), 1);
  f.dropOn(1, aimOf(m, 3, f));  // a on its own, slot 3
  EXPECT_EQ(f.piece(1).globalZ(), 3);
}

TEST(DrawingOrder, OfAnOwnSpotPieceIsOneWhileDraggedAndNoneOnceLetGo) {
  DragFixture f(ownspot::member(1, 8));
  engine::Vec2 from = f.centre(2);
  f.down(from);
  f.move(from + engine::Vec2{30, 30});
  EXPECT_EQ(f.piece(2).globalZ(), 1);
  f.up(from + engine::Vec2{30, 30});
  EXPECT_EQ(f.piece(2).globalZ(), 0);
}

// --- A lost touch: the piece stays where it was dragged, free, at its dragging order; one that no longer
// lies wholly on the screen goes home silently with the order it had before that drag.

TEST(LostTouch, LeavesThePieceWhereItWasDraggedFreeToBePickedUpThere) {
  DragFixture f(ownspot::member(1, 1));
  engine::Vec2 from = f.centre(2), middle{f.cx(), 300};
  f.mark();
  f.down(from);
  f.move(middle);
  f.h().cancel();
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}}));
  EXPECT_TRUE(same(f.centre(2), middle));
  EXPECT_EQ(f.piece(2).globalZ(), 1);
  EXPECT_EQ(f.errors(), 0);
  f.dropAndMark(2, ownspot::member(1, 1).pieces[1].spot.on(f.cx()));  // from where it was left
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kRight}}));
  EXPECT_EQ(f.piece(2).globalZ(), 0);
}

TEST(LostTouch, SendsAPiecePartlyOffTheScreenHomeSilentlyAtTheOrderItHadBefore) {
  const auto& m = sorting::member(1, 10);
  DragFixture f(m);
  const engine::Vec2 home = homeOf(m, 1, f.cx());
  f.mark();
  f.down(home);
  f.move({f.cx(), 300});
  f.h().cancel();  // stays, at the dragging order
  EXPECT_EQ(f.piece(1).globalZ(), 6);
  f.down({f.cx(), 300});
  f.h().move({5, 300});  // on the screen: the piece half off its left edge
  f.h().cancel();
  EXPECT_TRUE(same(f.centre(1), home));
  EXPECT_EQ(f.piece(1).globalZ(), 1);  // its home rank, not the order the first lost drag left it at
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kPick}}));
  EXPECT_EQ(f.errors(), 0);
  EXPECT_TRUE(f.piece(1).touchEnabled());
}

TEST(LostTouch, OfAThingOnceDroppedRestoresTheOrderItKeptAtHome) {
  const auto& m = sorting::member(4, 8);
  DragFixture f(m);
  f.tapPiece(1);  // dropped once: order 1 from now on
  f.down(f.centre(1));
  f.h().move({f.cx(), 630});  // on the screen: over its top edge
  f.h().cancel();
  EXPECT_TRUE(same(f.centre(1), homeOf(m, 1, f.cx())));
  EXPECT_EQ(f.piece(1).globalZ(), 1);
}

// --- On a 3:2 screen the level draws its puzzle layer smaller: a dragged piece still moves with the finger
// on the screen.

TEST(SmallerLayer, APieceMovesWithTheFingerOnTheScreen) {
  DragFixture f(ownspot::member(1, 1), Resources::Fake, kThreeByTwo);
  const engine::Vec2 from = f.onScreen(f.centre(2));
  f.h().down(from);
  f.h().move(from + engine::Vec2{100, -50});
  const engine::Vec2 at = f.onScreen(f.centre(2));
  EXPECT_NEAR(at.x, from.x + 100, 1e-3);
  EXPECT_NEAR(at.y, from.y - 50, 1e-3);
}

// --- A piece dropped off the screen is judged like any other drop.

TEST(OffTheScreen, AnOwnSpotPieceLetGoOffTheScreenIsWrongAndGoesHome) {
  DragFixture f(ownspot::member(1, 1));
  const engine::Vec2 home = f.centre(3);
  f.dropAndMark(3, {-200, 300});
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kWrong}}));
  EXPECT_EQ(f.errors(), 1);
  EXPECT_TRUE(same(f.centre(3), home));
}

// --- 1-9: the flower pulses from the build until it is placed, and pauses during a wrong rest.

std::vector<int> opacities(DragFixture& f, int frames) {
  std::vector<int> seen;
  for (int i = 0; i < frames; ++i) {
    f.h().stepFrames(1);
    seen.push_back(f.piece(1).opacity());
  }
  return seen;
}

TEST(Pulse, FallsByThreeToNinetyNineRisesBackToTwoFiftyFiveAndTakesOneHundredAndFourFrames) {
  DragFixture f(sorting::member(1, 9));
  std::vector<int> seen = opacities(f, 208);
  EXPECT_EQ(seen.front(), 252);
  EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 99);
  EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 255);
  EXPECT_EQ(seen[51], 99);  // the 52nd step ends the first fall
  EXPECT_EQ(seen[103], 255);
  EXPECT_EQ(seen[104], 252);
  EXPECT_EQ(seen[103 + 104], 255);
}

TEST(Pulse, StopsAtTwoFiftyDuringAWrongRestAndResumesFromThereInItsDirection) {
  const auto& m = sorting::member(1, 9);
  DragFixture f(m);
  f.h().stepFrames(10);  // falling, at 225
  f.dropAndMark(1, aimOf(m, 2, f));
  EXPECT_EQ(f.piece(1).opacity(), 250);
  EXPECT_FALSE(f.piece(1).touchEnabled());
  std::vector<int> during = opacities(f, 50);
  EXPECT_EQ(std::count(during.begin(), during.end(), 250), 50);
  EXPECT_EQ(f.errors(), 0);  // its error comes at the end of the rest
  f.runUntil(1);
  EXPECT_EQ(f.errors(), 1);
  EXPECT_TRUE(f.piece(1).touchEnabled());
  std::vector<int> after = opacities(f, 2);
  EXPECT_LT(after[1], after[0]);
  EXPECT_LT(after[0], 250);
}

TEST(Pulse, EndsForGoodWhenTheFlowerIsPlacedAndTheVaseComesInFrontOfIt) {
  const auto& m = sorting::member(1, 9);
  DragFixture f(m);
  f.h().stepFrames(20);
  f.dropOn(1, aimOf(m, 4, f));
  std::vector<int> after = opacities(f, 30);
  EXPECT_EQ(std::count(after.begin(), after.end(), 250), 30);
  EXPECT_FLOAT_EQ(f.piece(1).scaleX(), 0.8f);
  auto vase = f.h().find({.image = "shut/game/9/b-12-10-1.png"});
  ASSERT_NE(vase, nullptr);
  EXPECT_EQ(vase->localZ(), 1);
}

// --- Logs.

TEST(DropLog, TwoEightWritesTheSlotAndTheTagOfEveryDropOnASlot) {
  const auto& m = sorting::member(2, 8);
  DragFixture f(m);
  f.h().clearLog();
  f.tapPiece(1);                // on no slot: no line
  f.dropOn(1, aimOf(m, 1, f));  // a on slot 1: wrong
  f.runUntil(1);
  f.dropOn(4, aimOf(m, 1, f));  // d on slot 1: right
  EXPECT_EQ(f.lh().logLines(), (std::vector<std::string>{"1\ta", "1\td"}));
}

TEST(DropLog, AnimalToBuildingWritesTheRightPairOnce) {
  for (const auto& [puzzle, animal, building] :
       {std::tuple{1, 3, 2}, std::tuple{2, 2, 1}, std::tuple{3, 1, 3}}) {
    SCOPED_TRACE("8-" + std::to_string(puzzle));
    const auto& m = sorting::member(8, puzzle);
    DragFixture f(m);
    EXPECT_EQ(f.lh().logLines(), std::vector<std::string>{"1"});
    f.dropOn(animal, aimOf(m, building, f));
    EXPECT_EQ(f.lh().logLines(),
              (std::vector<std::string>{"1", std::to_string(animal) + "\t" + std::to_string(building)}));
    EXPECT_FALSE(f.piece(animal).visible());
  }
}

TEST(DropLog, FourEightWritesTheTagsOfItsThingsAfterItsNumber) {
  DragFixture f(sorting::member(4, 8));
  EXPECT_EQ(f.lh().logLines(), (std::vector<std::string>{"8", "name1", "name2", "name3"}));
}

// --- 2-8: grapes are built 5 units right of their home point, and come back to the home point.

TEST(BuiltApart, TwoEightsGrapesComeBackFiveUnitsLeftOfWhereTheyWereBuilt) {
  const auto& m = sorting::member(2, 8);
  DragFixture f(m);
  EXPECT_TRUE(same(f.centre(3), {f.cx() + 120, 412.96f}));
  f.tapPiece(3);
  EXPECT_TRUE(same(f.centre(3), {f.cx() + 115, 412.96f}));
}

// --- 4-6: the half fitting puts both halves at half size, edge to edge at the fixed half's point.

TEST(HalfFitting, JoinsThePieceToTheLeftOfItsHalfWhichTakesThePiecesNudge) {
  const auto& m = sorting::member(4, 6);
  DragFixture f(m);
  engine::Node* half = f.h().find({.image = "shut/game/1-4/4-6-7.png"});
  ASSERT_NE(half, nullptr);
  const engine::Vec2 at = half->position();
  const float wp = f.piece(1).contentSize().width, wf = half->contentSize().width;
  f.dropOn(1, at);
  EXPECT_TRUE(same(f.piece(1).position(), {at.x - wp / 4, at.y}));
  EXPECT_TRUE(same(half->position(), {at.x + wf / 4 - 2, at.y - 5}));
  EXPECT_FLOAT_EQ(f.piece(1).scaleX(), 0.5f);
  EXPECT_FLOAT_EQ(half->scaleX(), 0.5f);
}

// --- 4-8: the thing's centre against the cabinet's width, then its own shelf; every bound is exclusive.

struct BandCase {
  float dx, y;
  int errors;
  bool placed;
};

void PrintTo(const BandCase& c, std::ostream* out) { *out << "(cx + " << c.dx << ", " << c.y << ")"; }

class ShelfBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(ShelfBands, JudgeTheShoesCentre) {
  const auto& m = sorting::member(4, 8);
  DragFixture f(m);
  const BandCase& c = GetParam();
  f.dropAndMark(1, {f.cx() + c.dx, c.y});
  EXPECT_EQ(f.errors(), c.errors);
  EXPECT_EQ(!f.piece(1).touchEnabled(), c.placed);
  if (!c.placed) {
    EXPECT_TRUE(same(f.centre(1), homeOf(m, 1, f.cx())));
    EXPECT_FLOAT_EQ(f.piece(1).scaleX(), 1.3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Drag, ShelfBands,
                         ::testing::Values(BandCase{129, 250, 0, true},   // on the bottom shelf
                                           BandCase{129, 309, 1, false},  // on the boundary: no shelf
                                           BandCase{129, 220, 1, false},  // on the bottom bound
                                           BandCase{129, 488, 1, false},  // on the top bound
                                           BandCase{129, 520, 1,
                                                    false},  // above the cabinet, inside its width
                                           BandCase{129, 100, 1, false},     // below it
                                           BandCase{129, 350, 1, false},     // another shelf
                                           BandCase{-33, 250, 0, false},     // on the width band's left bound
                                           BandCase{278, 250, 0, false},     // on its right bound
                                           BandCase{-100, 250, 0, false}));  // beside the cabinet

// --- Drops that lie in two targets.

TEST(TwoTargets, FiveTwosRabbitOnTheTreeCostsTwoErrorsAndTheBirdThereIsRight) {
  const auto& m = sorting::member(5, 2);
  DragFixture f(m);
  f.dropAndMark(1, aimOf(m, 2, f));  // the tree is the squirrel's and the bird's
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kWrong}, {0, kWrong}}));
  EXPECT_EQ(f.errors(), 2);
  f.dropAndMark(4, aimOf(m, 2, f));
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kRight}}));
  EXPECT_EQ(f.errors(), 2);
}

// The babies' frames, at 0.7, share a strip 4 units high.
TEST(TwoTargets, SixFoursClothingInTheStripOfTwoFramesIsRightForItsOwn) {
  const auto& m = sorting::member(6, 4);
  DragFixture f(m);
  f.dropAndMark(1, {f.cx() + 186, 374});
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kRight}}));
  EXPECT_EQ(f.errors(), 0);
  EXPECT_FALSE(f.piece(1).visible());
  EXPECT_TRUE(f.h().find({.image = "shut/game/1-6/6-4-4.png", .shownOnly = true}));
}

TEST(TwoTargets, SixTwosSmallWindowInTheDoorsPlaceIsPlacedAtItsOwnPointAndFullSize) {
  const auto& m = sorting::member(6, 2);
  DragFixture f(m);
  f.dropAndMark(5, m.pieces[2].placedAt->on(f.cx()));  // where the door goes
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kRight}}));
  EXPECT_TRUE(same(f.centre(5), m.pieces[4].placedAt->on(f.cx())));
  EXPECT_FLOAT_EQ(f.piece(5).scaleX(), 1.3f);
  EXPECT_FALSE(f.piece(5).touchEnabled());
}

TEST(TwoTargets, AStoneWhoseBoxHoldsTwoGapsIsRightForItsOwn) {
  const auto& m = ownspot::member(3, 10);
  DragFixture f(m, Resources::Real);
  engine::Vec2 gap3 = m.pieces[2].spot.on(f.cx()), gap4 = m.pieces[3].spot.on(f.cx());
  f.dropAndMark(3, (gap3 + gap4) * 0.5f);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kRight}}));
  EXPECT_TRUE(same(f.centre(3), gap3));
}

// --- Timing.

TEST(WrongRest, AnotherPieceCanBeDraggedWhileOneRests) {
  const auto& m = sorting::member(1, 10);
  DragFixture f(m);
  f.dropOn(1, aimOf(m, 1, f));  // a rests on the elephant's shadow
  f.runUntil(0.5);
  f.dropAndMark(3, aimOf(m, 1, f));  // c, the elephant, onto it: the box holds the slot point
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kRight}}));
  f.runUntil(0.5);
  EXPECT_TRUE(same(f.centre(1), homeOf(m, 1, f.cx())));
}

TEST(StarAward, IsDroppedWhenTheLevelIsLeftBeforeItsWait) {
  const auto& m = ownspot::member(1, 8);
  DragFixture f(m);
  for (int n = 1; n <= 3; ++n) f.dropOn(n, m.pieces[static_cast<size_t>(n - 1)].spot.on(f.cx()));
  f.runUntil(0.5);
  f.h().key();
  f.runUntil(2);
  EXPECT_EQ(f.starAwards(), 0);
}

}  // namespace
