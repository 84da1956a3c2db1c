// The drag puzzles with the pictures the game ships: every picture is there, and none of them reaches under
// the prompt bar at the top, or, on a 16:9 screen, the back button and the speaker in the bottom corners
// while it rests. (Narrower screens draw the puzzle layer smaller; the level's own tests walk every puzzle
// on them.)

#include <gtest/gtest.h>

#include "DragFixture.h"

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
    EXPECT_FALSE(overlaps(box, back));
    EXPECT_FALSE(overlaps(box, speaker));
  }
}

INSTANTIATE_TEST_SUITE_P(Drag, DragPictures, ::testing::ValuesIn(dragPuzzles()), nameOf);

}  // namespace
