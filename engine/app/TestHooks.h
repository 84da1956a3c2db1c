#pragma once
// Test hooks: ways into the game that only tests and the headless script driver use.
//  - The enter hook builds one level's scene starting at a given puzzle and shows it at once. The game
//    registers it; until it does, there is none and asking for it is an error the caller reports.

#include <functional>

namespace engine {

using EnterHook = std::function<void(int level, int puzzle)>;

void setEnterHook(EnterHook hook);
const EnterHook& enterHook();

}  // namespace engine
