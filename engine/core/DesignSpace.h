#pragma once
// The design space that every scene is laid out in: 640 units high on every screen, y growing upward; its
// width follows the screen's shape and is never less than 960 (Screen.h).

#include "engine/core/Geometry.h"

namespace engine {

inline constexpr float kDesignHeight = 640;
inline constexpr float kNarrowestDesignWidth = 960;
inline constexpr Size kNarrowestDesign{kNarrowestDesignWidth, kDesignHeight};

}  // namespace engine
