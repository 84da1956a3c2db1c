#pragma once
// The order in which a scene's nodes are drawn, and the state each is drawn with.
//  - Tree order: a node's children with negative local z, the node, then its other children, by local z and
//    insertion. Then a stable sort by global z, so a higher global z draws in front of everything lower.
//  - Hidden nodes and everything under them are left out; opacity multiplies down the tree; clipping nodes
//    narrow the clip of their descendants wherever global z puts them.
//  - Touches are offered in the reverse of this order (front-most first).

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct DrawItem {
  const Node* node;
  DrawState state;
};

std::vector<DrawItem> drawList(const Node& root);
void drawScene(const Node& root, Canvas& canvas);

}  // namespace engine
