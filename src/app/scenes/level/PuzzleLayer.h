#pragma once
// How the level fits its puzzle layer to the screen. The puzzles are laid out from the screen's centre for
// a screen at least 16:9 wide (1136 design units); on a narrower one their widest rows reach under the
// back button and the speaker toggle in the bottom corners. There the level draws the whole layer smaller,
// about the screen's middle (cx, 320), so that every puzzle keeps clear of both; the puzzles keep working
// in their own design coordinates, and the frame's own pictures and controls keep their places.
//  - `puzzleLayerScale` is 1 for a design width of 1136 or more; below it, the largest scale that keeps
//    the widest puzzle row clear of the bottom corner controls.
//  - At scale 1 the layer stays at the origin, unscaled: every position is as it would be without this.

#include "engine/scene/Node.h"

namespace level {

float puzzleLayerScale(float designWidth);

// Scales `layer` by `puzzleLayerScale(designWidth)` about (designWidth / 2, 320).
void fitPuzzleLayer(engine::Node& layer, float designWidth);

}  // namespace level
