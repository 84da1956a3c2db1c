#pragma once
// Application: the base of the game's application object, reachable as `engine::app`.
//  - Listeners are kept per event name for the rest of the run; dispatching an event calls them in the order
//    they were added.
//  - The platform's background and foreground notifications arrive as the events
//    "APP_ENTER_BACKGROUND_EVENT" and "APP_ENTER_FOREGROUND_EVENT".
//  - Entering a scene by name builds the registered screen with no arguments and shows it at once.
//  - Making a scene by name builds the registered screen without showing it (for a change through a fade).
//  - Whether a name is registered can be asked first; making an unregistered one is an error.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  virtual void run() = 0;

  void addEventListener(const std::string& event, std::function<void()> listener);
  void dispatchEvent(const std::string& event);

  using SceneFactory = std::function<std::unique_ptr<Scene>()>;
  void registerScene(const std::string& name, SceneFactory factory);
  void enterScene(const std::string& name);
  std::unique_ptr<Scene> makeScene(const std::string& name) const;
  bool hasScene(const std::string& name) const { return scenes_.contains(name); }

 private:
  std::map<std::string, std::vector<std::function<void()>>> listeners_;
  std::map<std::string, SceneFactory> scenes_;
};

// The application object of the running game, or null before one is built.
extern Application* app;

}  // namespace engine
