// The game's entry: hands start-up to the engine, which opens the window or runs a headless script.

#include <memory>

#include "engine/app/Engine.h"
#include "engine/platform/Start.h"

namespace {

// Until the game's own start-up is in place: an application that shows one empty scene.
class FirstApp : public engine::Application {
 public:
  void run() override {
    engine::engine().resources().addSearchPath("res/");
    engine::director().replaceScene(std::make_unique<engine::Scene>("start"));
  }
};

}  // namespace

int main(int argc, char** argv) {
  return engine::runGame(argc, argv, [] {
    auto app = std::make_unique<FirstApp>();
    app->run();
    return app;
  });
}
