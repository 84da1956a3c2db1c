// The grow tap choice puzzles with their own pictures.
//  - The scenery (the meadows beneath the tall grass of 1-7 and 2-3 and beneath the queue of 6-9, 6-10 and
//    8-9, the grassland of 5-6) reaches out to the screen's edges and takes no touch: a touch anywhere on it
//    but on a choice (or on the tall grass) does nothing at all, and the next pick plays as if none had come.
//  - A picked choice, grown, stays clear of its neighbours, so the pick shows on the animal it was.

#include <gtest/gtest.h>

#include "GrowTapFixture.h"
#include "SceneryPoints.h"

using namespace growtaptest;
using Resources = leveltest::LevelHarness::Resources;

namespace {

Boxes boxesOf(const Member& m, const engine::Node& puzzle) {
  Boxes boxes;
  const auto& children = puzzle.children();
  for (size_t i = 0; i < children.size(); ++i) {
    auto& list = i < m.decorations.size() ? boxes.scenery : boxes.touched;
    list.push_back(children[i]->boundingBox());
  }
  return boxes;
}

class GrowTapScenery : public ::testing::TestWithParam<Member> {};

TEST_P(GrowTapScenery, TakesNoTouchAndLeavesTheNextPickAsItWas) {
  const Member& m = GetParam();
  for (engine::Size screen : {kThreeByTwo, kSixteenByNine}) {
    SCOPED_TRACE(std::to_string(int(screen.width)) + "x" + std::to_string(int(screen.height)));
    PuzzleTimeline t(screen, Resources::Real);
    t.lh().enter(m.level, m.puzzle);
    const auto log = t.lh().logLines();
    const auto points = sceneryPoints(t, boxesOf(m, t.lh().puzzle()));
    ASSERT_GT(points.size(), 40u);

    t.mark();
    for (engine::Vec2 point : points) {
      t.down(point);
      t.up(point);
    }
    t.runUntil(2);
    EXPECT_TRUE(t.played().empty());
    EXPECT_EQ(t.errors(), 0);
    EXPECT_EQ(t.lh().logLines(), log);

    // The verdict lock is still free: the right pick plays as it does on a fresh puzzle.
    const engine::Vec2 right = m.choices.at(static_cast<size_t>(m.right - 1)).at.on(t.cx());
    t.actAndMark([&] {
      t.down(right);
      t.up(right);
    });
    EXPECT_EQ(t.played(), (std::vector<Played>{{0, m.pick == Pick::Hotspot ? kRight : kPick}}));
  }
}

engine::Rect grownAboutItsCentre(const engine::Rect& box, float growth) {
  const float w = box.width * growth, h = box.height * growth;
  return {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

TEST(GrowTapChoices, GrownStayClearOfTheirNeighboursAtRest) {
  for (const Member& m : growtap::members()) {
    if (m.pick != Pick::Tap) continue;  // the figures stand in the tall grass together
    SCOPED_TRACE(std::to_string(m.level) + "-" + std::to_string(m.puzzle));
    PuzzleTimeline t(kSixteenByNine, Resources::Real);
    t.lh().enter(m.level, m.puzzle);
    const auto boxes = boxesOf(m, t.lh().puzzle()).touched;
    ASSERT_EQ(boxes.size(), m.choices.size());
    for (size_t picked = 0; picked < boxes.size(); ++picked) {
      ASSERT_FALSE(boxes[picked].empty());
      const engine::Rect grown = grownAboutItsCentre(boxes[picked], m.growth);
      for (size_t other = 0; other < boxes.size(); ++other) {
        EXPECT_TRUE(other == picked || !overlaps(grown, boxes[other]))
            << "choice " << picked + 1 << " grown reaches choice " << other + 1;
      }
    }
  }
}

std::vector<Member> withScenery() {
  std::vector<Member> members;
  for (const Member& m : growtap::members()) {
    if (!m.decorations.empty()) members.push_back(m);
  }
  return members;
}

INSTANTIATE_TEST_SUITE_P(GrowTap, GrowTapScenery, ::testing::ValuesIn(withScenery()), [](const auto& info) {
  return "Puzzle" + std::to_string(info.param.level) + "_" + std::to_string(info.param.puzzle);
});

}  // namespace
