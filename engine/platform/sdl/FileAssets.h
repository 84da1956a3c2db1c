#pragma once
// FileAssets: images, text resources and TrueType fonts read from the resource tree through the engine's
// Resources, with no window.
//  - Image sizes are read once per path and cached, missing images too (0 x 0). PNG sizes come from the
//    file's header alone; other formats are decoded with SDL_image.
//  - An image wider or higher than kLargestImageSide (a damaged header, say) counts as missing, so nothing
//    ever allocates what such a header claims.
//  - Whoever draws may watch for the pictures the scenes build (`watchImages`): each image size asked for,
//    of an image that is there, is told to the watcher, so that it can start decoding early.
//  - A font name stands for a TrueType file (a resource path or an absolute path) and a face index, given by
//    registerFont; text is measured with SDL_ttf at the font's size rounded to whole points. An unknown name,
//    or a font file that cannot be opened, measures 0 x 0.
//  - readText reads a resource whole.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Graphics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FileAssets : public Assets {
 public:
  FileAssets();
  ~FileAssets() override;
  FileAssets(const FileAssets&) = delete;
  FileAssets& operator=(const FileAssets&) = delete;

  static constexpr float kLargestImageSide = 4096;

  Size imageSize(const std::string& path) override;
  // The same, without telling the watcher.
  Size peekImageSize(const std::string& path);
  using ImageWatcher = std::function<void(const std::string& path)>;
  void watchImages(ImageWatcher watcher) { onImageWanted_ = std::move(watcher); }
  Size textSize(const FontSpec& font, const std::string& text) override;
  std::optional<std::string> readText(const std::string& path) override;
  void registerFont(const std::string& name, const std::string& path, int faceIndex) override;

  // The named font opened at a whole point size (kept open and owned here), or null.
  TTF_Font* font(const std::string& name, int pointSize);

 private:
  struct FontFile {
    std::string path;
    int face = 0;
  };
  std::map<std::string, Size> imageSizes_;
  ImageWatcher onImageWanted_;
  std::map<std::string, FontFile> fontFiles_;
  std::map<std::pair<std::string, int>, TTF_Font*> openFonts_;
};

}  // namespace engine
