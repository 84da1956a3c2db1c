#pragma once
// Scenery: the pictures that puzzles draw out to the screen's edges on purpose, beneath or along everything
// else. It takes no touch, so a tap on it by a control is the control's and never an answer; its box may
// reach under the corner controls and past the screen's edges, as it does at the puzzles' own points on a
// 16:9 screen. Never under the prompt bar.

#include "engine/scene/Node.h"

namespace leveltest {

// A picture of the scenery, with its touch off.
bool isScenery(const engine::Node& node);

}  // namespace leveltest
