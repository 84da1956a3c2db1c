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

// Adds the picture to `parent` as a node of kind T (a sprite, or a push button showing it), for the puzzle
// being built.
template <class T = engine::Sprite>
T& addPicture(engine::Node& parent, const Picture& picture, int puzzle, float cx) {
  auto& node = parent.add<T>(imagePath(picture.image, puzzle));
  place(node, picture, cx);
  return node;
}

// Points at one height.
inline std::vector<At> rowAt(const std::vector<float>& xs, float y) {
  std::vector<At> points;
  for (float x : xs) points.push_back({x, y});
  return points;
}

// Picture i shows image i on point i; all at one scale.
inline std::vector<Picture> picturesAt(const std::vector<std::string>& images, const std::vector<At>& points,
                                       float scale = 1) {
  std::vector<Picture> pictures;
  for (size_t i = 0; i < images.size(); ++i) pictures.push_back({images[i], points.at(i), scale});
  return pictures;
}

// "prefixN.png"
inline std::string numberedImage(const std::string& prefix, int n) {
  return prefix + std::to_string(n) + ".png";
}

// "prefixFROM.png" .. "prefixTO.png"
inline std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> images;
  for (int n = from; n <= to; ++n) images.push_back(numberedImage(prefix, n));
  return images;
}

// "prefix1.png" .. "prefixCOUNT.png"
inline std::vector<std::string> numbered(const std::string& prefix, int count) {
  return numbered(prefix, 1, count);
}

}  // namespace puzzles
