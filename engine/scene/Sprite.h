#pragma once
// Sprite: a picture from an image file, standing by its centre.
//  - Its content size is the image's size; a missing image gives an empty sprite of size 0 and one log line
//    naming the path, never a failure.

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  explicit Sprite(std::string path);
  NodeKind kind() const override { return NodeKind::Sprite; }

  void setImage(std::string path);
  const std::string& image() const { return path_; }

  void draw(Canvas& canvas, const DrawState& state) const override;
  std::optional<std::string> imagePath() const override { return path_; }

 private:
  std::string path_;
};

// A plain container that keeps its kind apart in inspection; it behaves like a plain node.
class Layer : public Node {
 public:
  NodeKind kind() const override { return NodeKind::Layer; }
};

// Looks up an image's size, logging once per call when it is missing.
Size imageSizeOrLog(const std::string& path);

}  // namespace engine
