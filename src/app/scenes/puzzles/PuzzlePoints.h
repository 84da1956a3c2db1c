#pragma once
// What the puzzle families share to place their pictures: points written from the screen's centre, so that
// a puzzle keeps its shape on every screen width, and picture paths that carry the puzzle's number.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace puzzles {

// A point whose x is written from the screen's centre cx: x = cx + dx, or -cx + dx for a point parked off
// the left edge.
struct At {
  float dx = 0;
  float y = 0;
  float cxSign = 1;
  engine::Vec2 on(float cx) const { return {cxSign * cx + dx, y}; }
};

// A picture centred on a point, at a scale (its y scale apart when given). "{P}" in the path stands for the
// current puzzle's number.
struct Picture {
  std::string image;
  At at;
  float scale = 1;
  std::optional<float> scaleY = std::nullopt;
};

// Puts a node where its picture stands, at the picture's scale.
inline void place(engine::Node& node, const Picture& picture, float cx) {
  node.setPosition(picture.at.on(cx));
  node.setScaleX(picture.scale);
  node.setScaleY(picture.scaleY.value_or(picture.scale));
}

// A picture's path with "{P}" replaced by the puzzle number.
inline std::string imagePath(const std::string& pattern, int puzzle) {
  std::string path = pattern;
  auto mark = path.find("{P}");
  if (mark != std::string::npos) path.replace(mark, 3, std::to_string(puzzle));
  return path;
}

// Adds the picture to `parent` as a sprite, for the puzzle being built.
inline engine::Sprite& addPicture(engine::Node& parent, const Picture& picture, int puzzle, float cx) {
  auto& sprite = parent.add<engine::Sprite>(imagePath(picture.image, puzzle));
  place(sprite, picture, cx);
  return sprite;
}

// "prefix1.png" .. "prefixN.png"
inline std::vector<std::string> numbered(const std::string& prefix, int count) {
  std::vector<std::string> images;
  for (int i = 1; i <= count; ++i) images.push_back(prefix + std::to_string(i) + ".png");
  return images;
}

}  // namespace puzzles
