#include "engine/platform/headless/FakeAssets.h"

#include "engine/core/Utf8.h"

namespace engine {

Size FakeAssets::imageSize(const std::string& path) {
  auto it = images_.find(path);
  return it == images_.end() ? Size{} : it->second;
}

Size FakeAssets::textSize(const FontSpec& font, const std::string& text) {
  if (text.empty()) return {};
  return {font.size * static_cast<float>(decodeUtf8(text).size()), font.size};
}

std::optional<std::string> FakeAssets::readText(const std::string& path) {
  auto it = texts_.find(path);
  if (it == texts_.end()) return std::nullopt;
  return it->second;
}

void FakeAssets::registerFont(const std::string& name, const std::string& path, int faceIndex) {
  fonts_[name] = path + "#" + std::to_string(faceIndex);
}

std::string FakeAssets::registeredFont(const std::string& name) const {
  auto it = fonts_.find(name);
  return it == fonts_.end() ? std::string() : it->second;
}

}  // namespace engine
