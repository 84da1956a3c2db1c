#include "engine/scene/Sprite.h"

#include "engine/app/Engine.h"
#include "engine/app/Log.h"

namespace engine {

Size imageSizeOrLog(const std::string& path) {
  if (path.empty()) return {};
  Size size = Engine::current().assets().imageSize(path);
  if (size.empty()) log("missing image: " + path);
  return size;
}

Sprite::Sprite(std::string path) {
  setAnchor({0.5f, 0.5f});
  setImage(std::move(path));
}

void Sprite::setImage(std::string path) {
  path_ = std::move(path);
  setContentSize(imageSizeOrLog(path_));
}

void Sprite::draw(Canvas& canvas, const DrawState& state) const {
  Size size = contentSize();
  if (size.empty()) return;
  Quad target = transformRect(state.transform, {0, 0, size.width, size.height});
  canvas.drawImage(path_, {0, 0, size.width, size.height}, target, state.alpha, state.clip);
}

}  // namespace engine
