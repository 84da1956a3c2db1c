#include "engine/scene/DrawList.h"

#include <algorithm>

namespace engine {

namespace {

void visit(const Node& node, const DrawState& parentState, std::vector<DrawItem>& out) {
  if (!node.visible()) return;
  DrawState state{parentState.transform * node.localTransform(), parentState.alpha * node.opacity() / 255.f,
                  parentState.clip};
  DrawState childState = state;
  if (auto clip = node.clipRect()) {
    Rect world = transformRect(state.transform, *clip).bounds();
    childState.clip = parentState.clip ? parentState.clip->intersect(world) : world;
  }
  auto children = node.childrenInDrawOrder();
  auto firstNonNegative =
      std::find_if(children.begin(), children.end(), [](const Node* c) { return c->localZ() >= 0; });
  for (auto it = children.begin(); it != firstNonNegative; ++it) visit(**it, childState, out);
  out.push_back({&node, state});
  for (auto it = firstNonNegative; it != children.end(); ++it) visit(**it, childState, out);
}

}  // namespace

std::vector<DrawItem> drawList(const Node& root) {
  std::vector<DrawItem> items;
  DrawState top;
  // The root's own transform is identity for a scene; other roots start from their parent's world transform.
  if (root.parent()) top.transform = root.parent()->worldTransform();
  visit(root, top, items);
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.node->globalZ() < b.node->globalZ();
  });
  return items;
}

void drawScene(const Node& root, Canvas& canvas) {
  for (const DrawItem& item : drawList(root)) item.node->draw(canvas, item.state);
}

}  // namespace engine
