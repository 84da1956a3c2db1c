#include "app/StartGame.h"

#include "app/MyApp.h"
#include "app/Trackback.h"
#include "engine/app/Engine.h"
#include "engine/app/ErrorBoundary.h"

std::unique_ptr<engine::Application> startGame() {
  engine::setErrorHandler(__G__TRACKBACK__);
  engine::engine().resources().setMissingFileNotice(false);
  auto app = std::make_unique<MyApp>();
  app->run();
  return app;
}
