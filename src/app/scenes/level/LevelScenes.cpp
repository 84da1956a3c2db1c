#include "app/scenes/level/LevelScenes.h"

#include <algorithm>
#include <array>

#include "app/scenes/game1.h"
#include "app/scenes/game2.h"
#include "app/scenes/game3.h"
#include "app/scenes/game4.h"
#include "app/scenes/game5.h"
#include "app/scenes/game6.h"
#include "app/scenes/game7.h"
#include "app/scenes/game8.h"
#include "config.h"
#include "engine/app/Engine.h"
#include "engine/app/TestHooks.h"

namespace level {

namespace {

template <class Level>
std::unique_ptr<engine::Scene> makeAt(int startPuzzle) {
  return std::make_unique<Level>(startPuzzle);
}

using Maker = std::unique_ptr<engine::Scene> (*)(int);
constexpr std::array<Maker, 8> kLevels = {makeAt<game1>, makeAt<game2>, makeAt<game3>, makeAt<game4>,
                                          makeAt<game5>, makeAt<game6>, makeAt<game7>, makeAt<game8>};

}  // namespace

void registerLevelScenes(engine::Application& app) {
  app.registerScene("game1", [] { return std::make_unique<game1>(); });
  app.registerScene("game2", [] { return std::make_unique<game2>(); });
  app.registerScene("game3", [] { return std::make_unique<game3>(); });
  app.registerScene("game4", [] { return std::make_unique<game4>(); });
  app.registerScene("game5", [] { return std::make_unique<game5>(); });
  app.registerScene("game6", [] { return std::make_unique<game6>(); });
  app.registerScene("game7", [] { return std::make_unique<game7>(); });
  app.registerScene("game8", [] { return std::make_unique<game8>(); });
  engine::setEnterHook(enterLevel);
}

std::unique_ptr<engine::Scene> makeLevelScene(int level, int startPuzzle) {
  level = std::clamp(level, 1, 8);
  return kLevels[static_cast<size_t>(level - 1)](std::clamp(startPuzzle, 1, kPuzzlesPerLevel));
}

void enterLevel(int level, int puzzle) {
  level = std::clamp(level, 1, 8);
  puzzle = std::clamp(puzzle, 1, kPuzzlesPerLevel);
  config::game_int = level;
  config::game_int_shut = 1;
  engine::director().replaceScene(makeLevelScene(level, puzzle));
}

void forgetLatestPromptVoices() {
  for (auto* voice : {&game1::title_sound, &game2::title_sound, &game3::title_sound, &game4::title_sound,
                      &game5::title_sound, &game6::title_sound, &game7::title_sound, &game8::title_sound}) {
    *voice = {};
  }
}

}  // namespace level
