#pragma once
// Screen edges in design units: the height is always the design height and the width follows the screen's
// shape.

#include "engine/app/Engine.h"
#include "engine/core/DesignSpace.h"

namespace layout {

inline float right() { return engine::designWidth(); }
inline float cx() { return engine::designWidth() / 2; }
inline constexpr float kTop = engine::kDesignHeight;
inline constexpr float kMiddleY = kTop / 2;

}  // namespace layout
