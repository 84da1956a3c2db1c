#pragma once
// Screen edges in design units: the height is always 640 and the width follows the screen's shape.

#include "engine/app/Engine.h"

namespace layout {

inline float right() { return engine::designWidth(); }
inline float cx() { return engine::designWidth() / 2; }
inline constexpr float kTop = 640;
inline constexpr float kMiddleY = 320;

}  // namespace layout
