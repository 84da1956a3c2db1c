/*
 * Enters a level at one framed tap puzzle with image sizes fixed beforehand, so that touch points
 * and frame boxes don't depend on real picture files. The constructor registers the sizes, enters
 * the puzzle and sets the mark from which tests read sounds and times. The fixture keeps a
 * reference to the member, which must outlive it.
 */
#include "FramedTapFixture.h"

#include <cmath>

#include "engine/scene/Sprite.h"

namespace framedtaptest {

namespace {

// The frame images whose size their file name gives.
const std::vector<std::pair<std::string, engine::Size>> kSizedFrames = {
    {"shut/game/public/white_147x154.png", {147, 154}},  {"shut/game/public/green1_148x155.png", {148, 155}},
    {"shut/game/public/white_170x177.png", {170, 177}},  {"shut/game/public/green2_170x177.png", {170, 177}},
    {"shut/game/public/green3_231x242.png", {231, 242}},
};

// Looks at the horizontal extent alone; a box that merely touches an edge is off: on a 960 wide
// screen, one whose left is 960.
bool liesOnScreen(const engine::Rect& box, float width) { return box.right() > 0 && box.left() < width; }

}  // namespace

FramedTapFixture::FramedTapFixture(const framedtap::Member& member, engine::Size screen)
    : PuzzleTimeline(screen), member_(member) {
  giveImages();
  lh_.enter(member.level, member.puzzle);
  mark();
}

void FramedTapFixture::giveImages() {
  auto& assets = h().assets();
  for (const auto& [image, size] : kSizedFrames) assets.setImageSize(image, size);
  auto give = [&](const framedtap::Picture& picture, engine::Size size) {
    std::string path = framedtap::imagePath(picture.image, member_.puzzle);
    // Shared pictures are skipped, or the choice size would overwrite the frame sizes set above.
    if (!path.starts_with("shut/game/public/")) assets.setImageSize(path, size);
  };
  for (const auto& choice : member_.choices) give(choice.picture, kChoiceSize);
  for (const auto& decoration : member_.decorations) give(decoration.picture, {100, 100});
  if (member_.soundButton) give(member_.soundButton->horn, {120, 120});
}

engine::Vec2 FramedTapFixture::choicePoint(int n) const {
  // Choices count from 1, so n = 1 reads index 0, and at() throws for n = 0 or a number past the
  // last.
  const auto& at = member_.verdict == framedtap::Verdict::TouchLayer
                       ? member_.ownFrames.at(static_cast<size_t>(n - 1)).at
                       : member_.choices.at(static_cast<size_t>(n - 1)).picture.at;
  return at.on(lh_.cx());
}

void FramedTapFixture::pressEvery() {
  for (int n = 1; n <= framedtap::choiceCount(member_); ++n) press(n);
}

bool FramedTapFixture::showsPicked(int n) { return greenFrameShownAt(choicePoint(n)); }

std::vector<NodeState> FramedTapFixture::puzzleState() {
  std::vector<NodeState> state;
  for (const auto& child : lh_.puzzle().children()) {
    std::optional<engine::Vec2> position;
    // Nodes parked at different places off screen thus compare equal.
    if (liesOnScreen(child->worldBoundingBox(), h().designWidth())) position = child->position();
    state.push_back({child->imagePath().value_or(""), position, child->visible()});
  }
  return state;
}

}  // namespace framedtaptest
