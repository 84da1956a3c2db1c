#pragma once
// TreeJson: a node tree as JSON, for the script driver's `tree` command and for tests.
//  - One object per node: {"kind", "tag", "image", "text", "pos": [x, y], "scale": [sx, sy], "rotation",
//    "opacity", "visible", "z", "globalZ", "box": [left, bottom, width, height], "touch", "children": [...]}.
//  - `kind` is one of scene, node, layer, sprite, label, button, line, clip, pageview; `pos` and `box` are in
//    world design coordinates; `image` is the resource path (a button's normal image); `text` a label's or a
//    button's text; an empty tag, and an image or text the node does not have, are null.
//  - Children are listed in drawing order.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

std::string kindName(NodeKind kind);
nlohmann::ordered_json treeJson(const Node& node);

}  // namespace engine
