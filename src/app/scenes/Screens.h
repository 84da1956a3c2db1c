#pragma once
// Moving to another screen by its class name ("home1", "shut", "game1".."game8", "study1", ...), so a screen
// need not know the header of the one it leads to.
//  - The new screen is built (its constructor builds it whole) and replaces the running one, at once or
//    through the fade.
//  - A name that no screen is registered under logs one line and changes nothing.

#include <string>

#include "engine/app/Director.h"

namespace screens {

void show(const std::string& name, engine::Transition transition);

}  // namespace screens
