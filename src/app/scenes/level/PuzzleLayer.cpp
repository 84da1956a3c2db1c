#include "app/scenes/level/PuzzleLayer.h"

#include <algorithm>

namespace level {

namespace {

// The widest thing a child taps in any puzzle: a row of four answer frames 231 wide, centred at cx - 360 ..
// cx + 360, so reaching 475.5 either side of the centre. Where two such rows stand, the lower one (y 141.96)
// reaches down to y 21. (Only scenery reaches further, which takes no touch: the backdrops behind the
// frames of 7-9 and 7-10.)
constexpr float kRowOfFourHalfWidth = 360 + 231.f / 2;

// The bottom corner controls: the back button stands at left + 50 and the speaker toggle at right - 50,
// both 84 wide, so they reach in to x 92 and right - 92 (from y 6 to 92). The exit button (right - 40,
// top - 40, 64 high) stands above the prompt bar, which no puzzle reaches, so it sets no bound.
// At 1136 wide the row of four ends half a unit short of them; that gap is kept on narrower screens.
constexpr float kCornerControlReach = 50 + 84.f / 2 + 0.5f;

}  // namespace

// The layer is scaled about the screen's centre, so the row's outer edge stands at cx - s * 475.5; it
// keeps clear of the back button (and, mirrored, the speaker toggle) while cx - s * 475.5 >= 92.5.
// Passing over the buttons instead would take the row's bottom edge (y 21, 299 below the middle) above
// y 92: s <= 0.76, smaller than the bound across for any screen 960 or more wide (narrower ones are
// letterboxed to 960), so the bound across is the largest scale that keeps the row clear. At 960 wide it
// is 0.815, at 1024 (16:10) 0.882; from 1136 on, 1.
float puzzleLayerScale(float designWidth) {
  const float cx = designWidth / 2;
  return std::min(1.f, (cx - kCornerControlReach) / kRowOfFourHalfWidth);
}

void fitPuzzleLayer(engine::Node& layer, float designWidth) {
  const float scale = puzzleLayerScale(designWidth);
  if (scale >= 1) return;
  const engine::Vec2 middle{designWidth / 2, 320};
  layer.setScale(scale);
  layer.setPosition(middle * (1 - scale));
}

}  // namespace level
