// The line matching rules that a walk through right and wrong sets does not reach: choosing an item that is
// selected or joined, a second choice in one row, the bottom row first, the log lines, where a touch on the
// touch layer counts, the colour reveal of 5-1, and leaving the level while a verdict waits.

#include <gtest/gtest.h>

#include "LineMatchingFixture.h"
#include "engine/scene/Sprite.h"

using namespace linetest;

namespace {

// --- Button rows

class ButtonRows : public ::testing::Test {
 protected:
  LineMatchingFixture f{linematching::member(1, 3)};
  // Line `i` runs between these points, x written from the centre.
  void expectLine(size_t i, engine::Vec2 from, engine::Vec2 to) {
    ASSERT_GT(f.lines().size(), i);
    const engine::Line& line = *f.lines()[i];
    EXPECT_NEAR(line.from().x, f.cx() + from.x, 1e-3);
    EXPECT_NEAR(line.from().y, from.y, 1e-3);
    EXPECT_NEAR(line.to().x, f.cx() + to.x, 1e-3);
    EXPECT_NEAR(line.to().y, to.y, 1e-3);
  }
};

TEST_F(ButtonRows, ChoosingASelectedOrAJoinedItemIsSilentAndStartsNoLine) {
  f.actAndMark([&] { f.choose(1); });
  f.choose(1);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}}));

  f.choose(6);  // joins 1-6
  f.actAndMark([&] {
    f.choose(1);
    f.choose(6);
  });
  EXPECT_TRUE(f.played().empty());
  f.choose(4);  // waits for a top item: item 1 is joined, not selected
  EXPECT_EQ(f.lines().size(), 1u);
  f.choose(2);
  ASSERT_EQ(f.lines().size(), 2u);
  expectLine(1, {8.19f, 296.96f}, {-281.81f, 263.96f});
  EXPECT_EQ(f.selectedItems(), (std::vector<int>{1, 2, 4, 6}));
}

TEST_F(ButtonRows, ANewChoiceInARowFreesTheRowsEarlierOneAndOnlyTheNewestIsJoined) {
  f.mark();
  f.choose(1);
  f.choose(2);
  f.choose(3);
  EXPECT_EQ(f.selectedItems(), (std::vector<int>{3}));
  EXPECT_EQ(f.played().size(), 3u) << "every new choice picks";
  f.choose(6);
  expectLine(0, {288.19f, 296.96f}, {288.19f, 263.96f});
  f.choose(4);
  f.choose(5);
  EXPECT_EQ(f.selectedItems(), (std::vector<int>{3, 5, 6}));
  f.choose(1);
  expectLine(1, {-281.81f, 296.96f}, {8.19f, 263.96f});
}

TEST_F(ButtonRows, ABottomItemChosenFirstIsJoinedFromTheTopItem) {
  f.choose(6);
  f.choose(1);
  expectLine(0, {-281.81f, 296.96f}, {288.19f, 263.96f});
}

// The log lines a choice writes: the button's tag where buttons carry one, then the row and the item, also
// for a click that changes nothing; the touch layer writes none.
struct LogCase {
  int level;
  int puzzle;
  std::vector<int> choices;
  std::vector<std::string> lines;
};

class ChoiceLog : public ::testing::TestWithParam<LogCase> {};

TEST_P(ChoiceLog, NamesTheRowAndTheItem) {
  const LogCase& c = GetParam();
  LineMatchingFixture f(linematching::member(c.level, c.puzzle));
  const size_t before = f.lh().logLines().size();
  for (int item : c.choices) f.choose(item);
  const auto log = f.lh().logLines();
  EXPECT_EQ(std::vector<std::string>(log.begin() + static_cast<long>(before), log.end()), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    LineMatching, ChoiceLog,
    ::testing::Values(LogCase{1, 3, {1, 1, 5}, {"上:\t1", "下:\t5"}},
                      LogCase{3, 3, {1, 1, 5}, {"name1", "上:\t1", "name1", "name5", "下:\t5"}},
                      LogCase{4, 1, {8, 2}, {"name8", "下:\t8", "name2", "上:\t2"}},
                      LogCase{5, 8, {1, 5}, {}}));

// --- Leaving the level while a verdict waits

TEST(LeavingTheLevel, DuringTheRetryDelayNothingIsBuiltAgain) {
  LineMatchingFixture f(linematching::member(2, 6));
  f.joinAndMark(f.allWrong());
  f.runUntil(1);
  f.h().key();
  f.runUntil(6);
  EXPECT_EQ(f.h().sceneName(), "shut");
  EXPECT_EQ(f.builds(), 1);
  EXPECT_TRUE(f.h().errors().empty());
}

TEST(LeavingTheLevel, DuringTheStarDelayNoStarIsAwarded) {
  LineMatchingFixture f(linematching::member(5, 1));
  f.joinAndMark(f.rightSet());
  f.runUntil(2.5);
  f.h().key();
  f.runUntil(8);
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kRight}}));
  EXPECT_TRUE(f.h().errors().empty());
}

// --- The touch layer: only the point where a touch ends counts

class LineTouchLayer : public ::testing::Test {
 protected:
  LineMatchingFixture f{linematching::member(5, 8)};
};

TEST_F(LineTouchLayer, ATouchChoosesTheItemWhereItEnds) {
  f.actAndMark([&] { f.drag(f.itemPoint(1), f.itemPoint(3)); });
  EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}}));
  EXPECT_EQ(f.selectedItems(), (std::vector<int>{3}));
  f.actAndMark([&] { f.drag(f.itemPoint(5), {f.cx(), 277}); });  // between the rows
  EXPECT_TRUE(f.played().empty());
  EXPECT_EQ(f.selectedItems(), (std::vector<int>{3}));
}

TEST_F(LineTouchLayer, ACancelledTouchOrOneOnAChosenItemDoesNothing) {
  f.mark();
  f.down(f.itemPoint(2));
  f.move(f.itemPoint(6));
  f.h().cancel();
  EXPECT_TRUE(f.played().empty());
  f.choose(2);
  f.actAndMark([&] { f.choose(2); });
  EXPECT_TRUE(f.played().empty());
  f.choose(6);
  f.actAndMark([&] {
    f.choose(2);
    f.choose(6);
  });
  EXPECT_TRUE(f.played().empty());
  EXPECT_EQ(f.lines().size(), 1u);
}

// Every frame's box takes a touch that ends just inside any of its corners, and the gaps between the boxes
// take none: each member's boxes are 231 x 242 around its answer frames.
struct Boxes {
  int level;
  int puzzle;
  std::vector<float> xs;  // the frames' x from the centre
  float bottomY;          // the bottom row's y; the top row stands at 412.96
};

class HitRectangles : public ::testing::TestWithParam<Boxes> {};

engine::Vec2 insideCorner(float x, float y, int corner) {
  const float dx = 115.5f - 0.5f, dy = 121 - 0.5f;
  return {x + (corner % 2 ? dx : -dx), y + (corner / 2 ? dy : -dy)};
}

TEST_P(HitRectangles, AreTheAnswerFramesBoxes) {
  const Boxes& b = GetParam();
  LineMatchingFixture f(linematching::member(b.level, b.puzzle));
  const float cx = f.cx();
  const int n = static_cast<int>(b.xs.size());
  f.mark();
  for (int k = 0; k + 1 < n; ++k) {
    const float gap = cx + (b.xs[k] + 115.5f + b.xs[k + 1] - 115.5f) / 2;
    for (float y : {412.96f, b.bottomY, (412.96f - 121 + b.bottomY + 121) / 2}) f.tap({gap, y});
  }
  for (float x : b.xs) f.tap({cx + x, (412.96f - 121 + b.bottomY + 121) / 2});
  EXPECT_TRUE(f.played().empty()) << "a touch in a gap";

  for (int k = 0; k < n; ++k) {
    f.tap(insideCorner(cx + b.xs[k], 412.96f, k % 4));
    EXPECT_TRUE(f.showsSelected(k + 1)) << "item " << k + 1;
    f.tap(insideCorner(cx + b.xs[k], b.bottomY, (k + 1) % 4));
  }
  EXPECT_EQ(f.lines().size(), static_cast<size_t>(n));
  EXPECT_EQ(f.selectedItems().size(), static_cast<size_t>(2 * n));
}

const std::vector<float> kFour = {-360, -120, 120, 360};
INSTANTIATE_TEST_SUITE_P(LineMatching, HitRectangles,
                         ::testing::Values(Boxes{5, 1, kFour, 141.96f}, Boxes{5, 8, kFour, 141.96f},
                                           Boxes{6, 3, kFour, 141.96f}, Boxes{6, 5, {-280, 1, 290}, 142.96f},
                                           Boxes{8, 10, kFour, 141.96f}));

// --- 5-1: a right line colours its own top item

class ColourReveal : public ::testing::Test {
 protected:
  LineMatchingFixture f{linematching::member(5, 1)};
  // Which top items show their coloured picture, and which their plain one.
  std::vector<int> coloured() { return shownOf(1); }
  std::vector<int> plain() { return shownOf(9); }

 private:
  std::vector<int> shownOf(int firstPicture) {
    std::vector<int> items;
    for (int k = 1; k <= 4; ++k) {
      auto* picture = f.h().find(
          {.image = "shut/game/1-5/5-1-" + std::to_string(firstPicture + k - 1) + ".png", .shownOnly = true});
      if (picture) items.push_back(k);
    }
    return items;
  }
};

TEST_F(ColourReveal, ARightSetColoursEveryFruitAtTheVerdict) {
  f.join({4, 7});
  f.join({1, 6});
  f.join({3, 8});
  EXPECT_EQ(plain(), (std::vector<int>{1, 2, 3, 4})) << "nothing shows before the verdict";
  f.join({2, 5});
  EXPECT_EQ(coloured(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(plain().empty());
}

TEST_F(ColourReveal, AWrongSetColoursTheTopItemsOfItsRightLinesUntilTheRetry) {
  f.join({3, 8});  // right, made first
  f.join({2, 7});
  f.join({4, 5});
  f.actAndMark([&] { f.join({1, 6}); });  // right, made last
  EXPECT_EQ(coloured(), (std::vector<int>{1, 3}));
  EXPECT_EQ(plain(), (std::vector<int>{2, 4}));
  f.runUntil(4);
  EXPECT_TRUE(coloured().empty());
  EXPECT_EQ(plain(), (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
