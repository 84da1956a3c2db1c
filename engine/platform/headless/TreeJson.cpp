#include "engine/platform/headless/TreeJson.h"

namespace engine {

std::string kindName(NodeKind kind) {
  switch (kind) {
    case NodeKind::Scene:
      return "scene";
    case NodeKind::Node:
      return "node";
    case NodeKind::Layer:
      return "layer";
    case NodeKind::Sprite:
      return "sprite";
    case NodeKind::Label:
      return "label";
    case NodeKind::Button:
      return "button";
    case NodeKind::Line:
      return "line";
    case NodeKind::Clip:
      return "clip";
    case NodeKind::PageView:
      return "pageview";
  }
  return "node";
}

namespace {

nlohmann::ordered_json orNull(const std::optional<std::string>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

Vec2 worldPosition(const Node& node) {
  return node.parent() ? node.parent()->toWorld(node.position()) : node.position();
}

}  // namespace

nlohmann::ordered_json treeJson(const Node& node) {
  Vec2 pos = worldPosition(node);
  Rect box = node.worldBoundingBox();
  nlohmann::ordered_json j;
  j["kind"] = kindName(node.kind());
  j["tag"] = node.tag().empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(node.tag());
  j["image"] = orNull(node.imagePath());
  j["text"] = orNull(node.text());
  j["pos"] = {pos.x, pos.y};
  j["scale"] = {node.scaleX(), node.scaleY()};
  j["rotation"] = node.rotation();
  j["opacity"] = node.opacity();
  j["visible"] = node.visible();
  j["z"] = node.localZ();
  j["globalZ"] = node.globalZ();
  j["box"] = {box.left(), box.bottom(), box.width, box.height};
  j["touch"] = node.touchEnabled();
  auto children = nlohmann::ordered_json::array();
  for (const Node* child : node.childrenInDrawOrder()) children.push_back(treeJson(*child));
  j["children"] = std::move(children);
  return j;
}

}  // namespace engine
