#include "app/scenes/Screens.h"

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/Log.h"

namespace screens {

void show(const std::string& name, engine::Transition transition) {
  if (!engine::app || !engine::app->hasScene(name)) {
    engine::log("no screen named", name);
    return;
  }
  engine::director().replaceScene(engine::app->makeScene(name), transition);
}

}  // namespace screens
