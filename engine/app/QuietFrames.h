#pragma once
// QuietFrames: how many of the coming frames will change nothing, so that a platform may sleep through them.
//  - A frame changes nothing when no scene change or fade is under way and the running scene is paused, or
//    none of its nodes runs an action or a per-frame update and none of its callbacks falls due in it.
//  - The game counts frames, so quiet frames must still be stepped, late; stepping one does nothing.
//  - Input, an alert's answer or an application event may end the quiet at any time; ask again after each.

#include <cstdint>
#include <optional>

namespace engine {

class Engine;

// The number of quiet frames before the next one that does something (0: the very next one does); nothing
// when every frame stays quiet until input comes.
std::optional<std::int64_t> quietFrames(Engine& engine);

}  // namespace engine
