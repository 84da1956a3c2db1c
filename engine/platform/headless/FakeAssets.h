#pragma once
// FakeAssets: image sizes and text resources given by a test, for scenes built without a resource tree.
//  - An image the test did not give has size 0 x 0 (a missing image); a text it did not give cannot be read.
//  - Sounds the test names count as playable (see HeadlessAudio::setSoundCheck).
//  - Text in any font measures one font size per character wide and one font size high, so tests can tell
//    sizes without a font file.

#include <map>
#include <set>
#include <string>

#include "engine/scene/Graphics.h"

namespace engine {

class FakeAssets : public Assets {
 public:
  void setImageSize(const std::string& path, Size size) { images_[path] = size; }
  void setText(const std::string& path, std::string text) { texts_[path] = std::move(text); }
  void addSound(const std::string& path) { sounds_.insert(path); }
  bool hasSound(const std::string& path) const { return sounds_.contains(path); }

  Size imageSize(const std::string& path) override;
  Size textSize(const FontSpec& font, const std::string& text) override;
  std::optional<std::string> readText(const std::string& path) override;
  void registerFont(const std::string& name, const std::string& path, int faceIndex) override;

  // The font file and face a name was registered with, as "path#face"; empty when it was not.
  std::string registeredFont(const std::string& name) const;

 private:
  std::map<std::string, Size> images_;
  std::map<std::string, std::string> texts_;
  std::map<std::string, std::string> fonts_;
  std::set<std::string> sounds_;
};

}  // namespace engine
