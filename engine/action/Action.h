#pragma once
// Actions: small timed animations, linear in time, one property each.
//  - ScaleTo moves both scales, RotateTo the rotation (no reduction modulo 360: 0 to 3600 is ten turns),
//    MoveTo the position, FadeOut the opacity to 0, Blink the visibility.
//  - Several actions run at once on one node, each on its own property; a new action on a property that
//    already has one replaces it, starting from the value the property holds now (the replaced action first
//    catches up with the clock, so one that ends at this instant has landed on its target).
//  - Values land exactly on the target. Blink hides the node in the first half of each of its n cycles and
//    shows it in the second; when it ends or is stopped, the visibility it started with is restored.
//  - Actions advance with the scene's clock: they freeze while the scene is paused and end with their node.
//    An action run on a node that is not yet in a scene starts when the node joins one.

#include <variant>

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

namespace engine {

struct ScaleTo {
  Seconds duration;
  float scale;
};
struct RotateTo {
  Seconds duration;
  float degrees;
};
struct MoveTo {
  Seconds duration;
  Vec2 target;
};
struct FadeOut {
  Seconds duration;
};
struct Blink {
  Seconds duration;
  int times;
};

using Action = std::variant<ScaleTo, RotateTo, MoveTo, FadeOut, Blink>;

enum class AnimatedProperty { Scale, Rotation, Position, Opacity, Visibility, Count };

AnimatedProperty propertyOf(const Action& action);

}  // namespace engine
