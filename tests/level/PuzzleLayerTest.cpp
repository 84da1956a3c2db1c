// The puzzle layer on screens of every shape: below 16:9 it is drawn smaller about the screen's middle, so
// that no puzzle reaches under the corner controls or the prompt bar or off the screen; from 16:9 on it
// stands as the puzzles write it.

#include <gtest/gtest.h>

#include "LevelHarness.h"
#include "Scenery.h"
#include "app/scenes/level/PuzzleLayer.h"

using namespace leveltest;

namespace {

using Resources = LevelHarness::Resources;

// The screens a child's device may have: 3:2, 4:3 (shown as 3:2, letterboxed), 16:10 and 16:9.
const std::vector<engine::Size> kScreens = {{960, 640}, {1024, 768}, {1280, 800}, {1136, 640}};

struct ScaleCase {
  float designWidth;
  float scale;
};

class PuzzleLayerScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(PuzzleLayerScale, IsOneFromSixteenByNineOnAndSmallerOnNarrowerScreens) {
  EXPECT_NEAR(level::puzzleLayerScale(GetParam().designWidth), GetParam().scale, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(Widths, PuzzleLayerScale,
                         ::testing::Values(ScaleCase{960, 0.8149f},       // 3:2, and 4:3 letterboxed
                                           ScaleCase{1024, 0.8822f},      // 16:10
                                           ScaleCase{1066.67f, 0.9271f},  // 5:3
                                           ScaleCase{1135, 0.9989f}, ScaleCase{1136, 1},  // 16:9
                                           ScaleCase{1400, 1}));

// The rows of four frames, the widest thing the puzzles show, end half a unit short of the back button and
// the speaker toggle at the scale the layer takes: any larger scale would bring them under both.
class RowsOfFour : public ::testing::TestWithParam<engine::Size> {};

TEST_P(RowsOfFour, EndHalfAUnitShortOfTheCornerControls) {
  LevelHarness lh(GetParam());
  lh.enter(3, 9);  // two rows of four answer frames, entries 5 to 8 the bottom row
  const auto& frames = lh.puzzle().children();
  const float right = lh.h().designWidth();
  EXPECT_NEAR(frames.at(4)->worldBoundingBox().left(), 50 + 42 + 0.5f, 1e-3);
  EXPECT_NEAR(frames.at(7)->worldBoundingBox().right(), right - 50 - 42 - 0.5f, 1e-3);
  EXPECT_LT(frames.at(4)->worldBoundingBox().bottom(), 92);  // so they could not pass over the buttons
}

INSTANTIATE_TEST_SUITE_P(Screens, RowsOfFour, ::testing::ValuesIn(kScreens));

// From 16:9 on the layer stands at the origin, unscaled, so every point is the one the puzzles write.
class WideScreen : public ::testing::TestWithParam<engine::Size> {};

TEST_P(WideScreen, LeavesThePuzzleLayerUntouched) {
  LevelHarness lh(GetParam());
  lh.tapTile(3);
  const engine::Node& layer = lh.frame().puzzleLayer();
  EXPECT_EQ(layer.position(), (engine::Vec2{0, 0}));
  EXPECT_EQ(layer.scaleX(), 1);
  EXPECT_EQ(layer.scaleY(), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, WideScreen,
                         ::testing::Values(engine::Size{1136, 640}, engine::Size{1920, 1080},
                                           engine::Size{2400, 1080}));

TEST(NarrowScreen, ScalesThePuzzleLayerAboutTheScreensMiddle) {
  LevelHarness lh({960, 640});
  lh.tapTile(3);
  const engine::Node& layer = lh.frame().puzzleLayer();
  EXPECT_FLOAT_EQ(layer.scaleX(), level::puzzleLayerScale(960));
  EXPECT_FLOAT_EQ(layer.scaleY(), layer.scaleX());
  const engine::Vec2 middle = layer.toWorld({480, 320});
  EXPECT_NEAR(middle.x, 480, 1e-3);
  EXPECT_NEAR(middle.y, 320, 1e-3);
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

bool whollyInside(const engine::Rect& box, const engine::Rect& screen) {
  constexpr float kSlack = 1e-3f;
  return box.left() >= screen.left() - kSlack && box.right() <= screen.right() + kSlack &&
         box.bottom() >= screen.bottom() - kSlack && box.top() <= screen.top() + kSlack;
}

bool opaqueInTree(const engine::Node& node) {
  for (const engine::Node* n = &node; n; n = n->parent()) {
    if (n->opacity() == 0) return false;
  }
  return true;
}

// Every picture, frame and button of the puzzle layer that a child can see: shown, not transparent, and
// at least partly on the screen (a picture parked wholly off the screen is not seen).
void collectSeen(const engine::Node& node, const engine::Rect& screen,
                 std::vector<const engine::Node*>& seen) {
  for (const auto& child : node.children()) {
    if (!child->shownInTree()) continue;
    if (!child->contentSize().empty() && opaqueInTree(*child) && overlaps(child->worldBoundingBox(), screen))
      seen.push_back(child.get());
    collectSeen(*child, screen, seen);
  }
}

// The frame's own pictures that no puzzle may reach under, by image, where they stand on the screen.
std::vector<std::pair<std::string, engine::Rect>> frameBoxes(LevelHarness& lh, const engine::Rect& screen) {
  std::vector<std::pair<std::string, engine::Rect>> boxes;
  for (const auto& child : lh.frame().children()) {
    const std::string image = child->imagePath().value_or("");
    for (const char* kept : {"Windos/home/page_up1.png", "Windos/home/horn1.png", "Windos/home/horn3.png",
                             "shut/quit.png", "shut/game_frame.png"}) {
      if (image == kept && overlaps(child->worldBoundingBox(), screen))
        boxes.emplace_back(image, child->worldBoundingBox());
    }
  }
  return boxes;
}

struct Puzzle {
  int level;
  int puzzle;
};

std::vector<Puzzle> everyPuzzle() {
  std::vector<Puzzle> all;
  for (int level = 1; level <= 8; ++level) {
    for (int puzzle = 1; puzzle <= 10; ++puzzle) all.push_back({level, puzzle});
  }
  return all;
}

class EveryPuzzleAtItsStart : public ::testing::TestWithParam<Puzzle> {};

TEST_P(EveryPuzzleAtItsStart, KeepsClearOfTheControlsAndThePromptBarAndStaysOnTheScreen) {
  for (engine::Size pixels : kScreens) {
    SCOPED_TRACE(std::to_string(int(pixels.width)) + "x" + std::to_string(int(pixels.height)));
    LevelHarness lh(pixels, Resources::Real);
    lh.enter(GetParam().level, GetParam().puzzle);
    const engine::Rect screen{0, 0, lh.h().designWidth(), 640};
    const auto kept = frameBoxes(lh, screen);
    ASSERT_EQ(kept.size(), 4u);  // the back button, the speaker shown, the exit button, the prompt bar
    std::vector<const engine::Node*> seen;
    collectSeen(lh.frame().puzzleLayer(), screen, seen);
    ASSERT_FALSE(seen.empty());
    for (const engine::Node* node : seen) {
      SCOPED_TRACE(node->imagePath().value_or("(no image)"));
      const engine::Rect box = node->worldBoundingBox();
      const bool scenery = isScenery(*node);
      EXPECT_TRUE(scenery || whollyInside(box, screen)) << "cut by the screen's edge";
      for (const auto& [image, frameBox] : kept) {
        const bool control = image != "shut/game_frame.png";
        EXPECT_FALSE(overlaps(box, frameBox) && !(scenery && control)) << "under " << image;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryPuzzleAtItsStart, ::testing::ValuesIn(everyPuzzle()),
                         [](const auto& info) {
                           return "Puzzle" + std::to_string(info.param.level) + "_" +
                                  std::to_string(info.param.puzzle);
                         });

}  // namespace
