/*
 * Enters a level at one grow tap puzzle with fixed picture sizes, then picks choices and reads
 * their scales. Sizes are registered before the level is entered, and the mark comes last, so a
 * test's times start at the finished puzzle.
 */
#include "GrowTapFixture.h"

#include <algorithm>

namespace growtaptest {

GrowTapFixture::GrowTapFixture(const Member& member, engine::Size choiceSize, engine::Size screen)
    : PuzzleTimeline(screen), member_(member) {
  giveImages(choiceSize);
  lh_.enter(member.level, member.puzzle);
  mark();
}

void GrowTapFixture::giveImages(engine::Size choiceSize) {
  auto& assets = h().assets();
  for (const auto& choice : member_.choices) assets.setImageSize(choice.image, choiceSize);
  for (const auto& decoration : member_.decorations) assets.setImageSize(decoration.image, {100, 100});
  if (member_.hotspot) assets.setImageSize(member_.hotspot->image, kHotspotSize);
}

void GrowTapFixture::pickAt(engine::Vec2 point) {
  if (member_.pick == Pick::Tap) return tap(point);
  down(point);
  up(point);
}

void GrowTapFixture::pickEvery() {
  for (int n = 1; n <= choiceCount(); ++n) pick(n);
}

// The choices follow the decorations in the puzzle node, in their own order.
std::vector<float> GrowTapFixture::scales() const {
  std::vector<float> scales;
  const auto& children = lh_.puzzle().children();
  for (size_t i = 0; i < member_.choices.size(); ++i) {
    // With two decorations, choice 1 is child 2; at() throws if the puzzle has too few children.
    scales.push_back(children.at(member_.decorations.size() + i)->scaleX());
  }
  return scales;
}

std::vector<float> GrowTapFixture::scalesWith(const std::vector<int>& grown) const {
  std::vector<float> scales;
  for (int n = 1; n <= choiceCount(); ++n) {
    // Order and repeats in `grown` don't matter, and an empty list expects every choice at its
    // built scale.
    const bool picked = std::find(grown.begin(), grown.end(), n) != grown.end();
    // The growth replaces the built scale rather than multiplying it.
    scales.push_back(picked ? member_.growth : member_.choices[static_cast<size_t>(n - 1)].scale);
  }
  return scales;
}

}  // namespace growtaptest
