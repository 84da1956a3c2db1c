#include "engine/app/Application.h"

#include "engine/app/Engine.h"
#include "engine/app/ErrorBoundary.h"

namespace engine {

Application* app = nullptr;

Application::Application() {
  app = this;
  Engine::current().setEventRelay([this](const std::string& event) { dispatchEvent(event); });
}

Application::~Application() {
  if (Engine::exists()) Engine::current().setEventRelay(nullptr);
  if (app == this) app = nullptr;
}

void Application::addEventListener(const std::string& event, std::function<void()> listener) {
  listeners_[event].push_back(std::move(listener));
}

void Application::dispatchEvent(const std::string& event) {
  auto it = listeners_.find(event);
  if (it == listeners_.end()) return;
  // Listeners added while dispatching wait for the next event.
  auto count = it->second.size();
  for (size_t i = 0; i < count; ++i) {
    auto listener = listeners_[event][i];
    guarded([&] { listener(); });
  }
}

void Application::registerScene(const std::string& name, SceneFactory factory) {
  scenes_[name] = std::move(factory);
}

void Application::enterScene(const std::string& name) { director().replaceScene(makeScene(name)); }

std::unique_ptr<Scene> Application::makeScene(const std::string& name) const {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) throw Error("no scene named " + name);
  return it->second();
}

}  // namespace engine
