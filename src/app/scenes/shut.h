#pragma once
// The level-select screen: eight level tiles built from the progress record, with the unlock pass, a save of
// the record on every build, and the data-clear question once level 8 holds a star.

#include <memory>

#include "app/scenes/SharedControls.h"
#include "engine/scene/Scene.h"

class shut : public engine::Scene {  // level-select screen
 public:
  shut();  // ctor

  // The tile of level n (1..8) as the progress record has it, not yet placed; a tile is 197 x 209 and stands
  // by its lower-left corner.
  std::unique_ptr<engine::Node> createShut(int n);

 private:
  void addTiles();
  void addUnlockedContents(engine::Node& tile, int n);
  void addLockedContents(engine::Node& tile, int n);
  void askDataClear();

  engine::Button* born5 = nullptr;  // speaker-on button
  engine::Button* born6 = nullptr;  // speaker-off button
};
