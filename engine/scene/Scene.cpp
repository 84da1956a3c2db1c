#include "engine/scene/Scene.h"

namespace engine {

namespace {

struct Live {
  Node* node;
  std::weak_ptr<void> token;
};

void collect(Node& node, std::vector<Live>& withActions, std::vector<Live>& withUpdates) {
  if (node.hasActions()) withActions.push_back({&node, node.lifeToken()});
  if (node.updating()) withUpdates.push_back({&node, node.lifeToken()});
  for (const auto& c : node.children()) collect(*c, withActions, withUpdates);
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {
  setContentSize({0, 0});
  attachTo(this);
}

Scene::~Scene() {
  // Children go first, while the scene they point to still exists. Nodes removed elsewhere are left to the
  // engine's collection: a scene may be dropped inside a handler whose own node was just removed (a change
  // that is ignored), and that node must live until the handler returns.
  destroyChildren();
}

void Scene::tick() {
  if (paused_) return;
  ++frame_;
  now_ = frameStart(frame_);
  scheduler_.runDue(now_, [this] { return paused_; });
  std::vector<Live> withActions, withUpdates;
  collect(*this, withActions, withUpdates);
  for (auto& a : withActions) {
    if (!a.token.expired() && !paused_) a.node->stepActions(now_);
  }
  for (auto& u : withUpdates) {
    if (!u.token.expired() && !paused_) u.node->runUpdate();
  }
}

}  // namespace engine
