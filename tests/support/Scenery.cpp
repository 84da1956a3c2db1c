#include "Scenery.h"

#include <set>
#include <string>

namespace leveltest {

namespace {

const std::set<std::string> kScenery = {
    "shut/game/1-7/7-9-3.png",   // 7-9: the beach behind the frames, 960 wide
    "shut/game/1-7/7-10-3.png",  // 7-10: the field behind the frames, 1440 wide
    "shut/game/1-7/7-1-6.png",   // 7-1 to 7-3: the grass along the bottom edge
    "shut/game/1-6/6-6-1.png",   // 6-6, 6-7: the house and the meadow under it, edge to edge
    "shut/game/1-8/8-5-6.png",   // 8-5 to 8-8: the meadow and its pond, edge to edge
    "shut/game/1-4/4-10-3.png",  // 4-10: a path, whose picture is empty below it, far below the screen
    "shut/game/7/b-9-5-6.png",   // 1-7, 2-3: the meadow the tall grass grows in, edge to edge
    "shut/game/1-5/5-6-3.png",   // 5-6: the grassland, edge to edge
    "shut/game/1-5/5-6-4.png",   // 5-6: the foot of the grassland, below the screen from 16:9 on
    "shut/game/1-6/6-9-8.png",   // 6-9, 6-10, 8-9: the meadow and the path the animals queue on
    "shut/game/1-5/5-2-8.png",   // 5-2: the meadow the tree, the barn and the mound stand on, edge to edge
    "shut/game/1-8/8-1-1.png",   // 8-1 to 8-3: the knoll the three homes stand on, edge to edge
};

}  // namespace

bool isScenery(const engine::Node& node) {
  return kScenery.contains(node.imagePath().value_or("")) && !node.touchEnabled();
}

}  // namespace leveltest
