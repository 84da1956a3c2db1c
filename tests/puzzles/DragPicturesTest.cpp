// The drag puzzles with the pictures the game ships: every picture is there, and none of them reaches under
// the prompt bar at the top, or, on a 16:9 screen, the back button and the speaker in the bottom corners
// while it rests; only the scenery beneath them all, which takes no touch, may pass under those two.
// (Narrower screens draw the puzzle layer smaller; the level's own tests walk every puzzle on them.)

#include <gtest/gtest.h>

#include <stdexcept>

#include "DragFixture.h"
#include "Scenery.h"
#include "SceneryPoints.h"

using namespace dragtest;

namespace {

struct Puzzle {
  int level;
  int puzzle;
};

std::vector<Puzzle> dragPuzzles() {
  std::vector<Puzzle> all;
  for (const auto& m : ownspot::members()) all.push_back({m.level, m.puzzle});
  for (const auto& m : sorting::members()) all.push_back({m.level, m.puzzle});
  return all;
}

class DragPictures : public ::testing::TestWithParam<Puzzle> {};

std::string nameOf(const ::testing::TestParamInfo<Puzzle>& info) {
  return "Puzzle" + std::to_string(info.param.level) + "_" + std::to_string(info.param.puzzle);
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

// The pictures of the puzzle, but the level's own frames (their places are the level's).
std::vector<engine::Node*> puzzlePictures(DragFixture& f) {
  std::vector<engine::Node*> pictures;
  for (const auto& child : f.puzzle().children()) {
    std::string image = child->imagePath().value_or("");
    if (!image.empty() && !image.starts_with("shut/game/public/") && child->shownInTree()) {
      pictures.push_back(child.get());
    }
  }
  return pictures;
}

TEST_P(DragPictures, AreThereAndKeepClearOfThePromptBarAndTheCornerButtons) {
  DragFixture f(GetParam().level, GetParam().puzzle, {}, Resources::Real, {1136, 640});
  for (const auto& line : f.h().logLines()) EXPECT_FALSE(line.starts_with("missing image: ")) << line;
  const float right = f.h().designWidth();
  const engine::Rect promptBar{0, 560, right, 80}, back{8, 8, 84, 84}, speaker{right - 92, 6, 84, 84};
  for (engine::Node* picture : puzzlePictures(f)) {
    SCOPED_TRACE(*picture->imagePath());
    engine::Rect box = picture->boundingBox();
    EXPECT_FALSE(overlaps(box, promptBar));
    const bool scenery = leveltest::isScenery(*picture);
    EXPECT_FALSE(overlaps(box, back) && !scenery);
    EXPECT_FALSE(overlaps(box, speaker) && !scenery);
  }
}

INSTANTIATE_TEST_SUITE_P(Drag, DragPictures, ::testing::ValuesIn(dragPuzzles()), nameOf);

// The scenery beneath a sorting puzzle (the meadow of 5-2, the knoll of 8-1 to 8-3) takes no touch: taps and
// drags on it anywhere but on a piece, a frame or a target sound nothing, cost nothing and leave the puzzle
// as fresh. And every target stands on it: the middle of its bottom edge lies on the scenery.
class SortingScenery : public ::testing::TestWithParam<sorting::Member> {};

Boxes sceneryAndTheRest(const engine::Node& puzzle) {
  Boxes boxes;
  for (const auto& child : puzzle.children()) {
    (leveltest::isScenery(*child) ? boxes.scenery : boxes.touched).push_back(child->boundingBox());
  }
  return boxes;
}

// The picture whose box target t was taken from: the one built at the target's point.
engine::Rect targetBox(const sorting::Member& m, int target, DragFixture& f) {
  const engine::Vec2 at = aimOf(m, target, f);
  for (const auto& child : f.puzzle().children()) {
    if (child->position() == at && !leveltest::isScenery(*child)) return child->boundingBox();
  }
  throw std::logic_error("no picture at target " + std::to_string(target));
}

TEST_P(SortingScenery, TakesNoTouchAndEveryTargetStandsOnIt) {
  const sorting::Member& m = GetParam();
  for (engine::Size screen : {kThreeByTwo, kSixteenByNine}) {
    SCOPED_TRACE(std::to_string(int(screen.width)) + "x" + std::to_string(int(screen.height)));
    DragFixture f(m, Resources::Real, screen);
    const Boxes boxes = sceneryAndTheRest(f.puzzle());
    ASSERT_EQ(boxes.scenery.size(), 1u);
    const auto points = sceneryPoints(f, boxes);
    ASSERT_GE(points.size(), 10u);

    const auto log = f.lh().logLines();
    for (engine::Vec2 point : points) {
      f.down(point);
      f.up(point);
      f.down(point);
      f.move(point + engine::Vec2{30, 20});
      f.up(point + engine::Vec2{30, 20});
    }
    f.runUntil(2);
    EXPECT_TRUE(f.played().empty());
    EXPECT_EQ(f.errors(), 0);
    EXPECT_EQ(f.lh().logLines(), log);

    // The first right piece still drops onto its target as on a fresh puzzle.
    int n = 1;
    while (m.pieces.at(static_cast<size_t>(n - 1)).targets.empty()) ++n;
    f.dropAndMark(n, aimOf(m, m.pieces.at(static_cast<size_t>(n - 1)).targets.front(), f));
    EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kRight}}));

    for (int t = 1; t <= static_cast<int>(m.targets.size()); ++t) {
      const engine::Rect box = targetBox(m, t, f);
      EXPECT_TRUE(boxes.scenery.front().contains({box.x + box.width / 2, box.bottom()})) << "target " << t;
    }
  }
}

// The sorting puzzles whose targets stand on the ground of their scenery.
std::vector<sorting::Member> onTheGround() {
  std::vector<sorting::Member> members;
  for (const auto& m : sorting::members()) {
    if ((m.level == 5 && m.puzzle == 2) || (m.level == 8 && m.puzzle <= 3)) members.push_back(m);
  }
  return members;
}

INSTANTIATE_TEST_SUITE_P(Sorting, SortingScenery, ::testing::ValuesIn(onTheGround()), [](const auto& info) {
  return "Puzzle" + std::to_string(info.param.level) + "_" + std::to_string(info.param.puzzle);
});

}  // namespace
