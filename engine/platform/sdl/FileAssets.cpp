#include "engine/platform/sdl/FileAssets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/app/Engine.h"

namespace engine {

namespace {

std::optional<std::filesystem::path> resolve(const std::string& path) {
  return Engine::current().resources().resolve(path);
}

std::uint32_t bigEndian32(const unsigned char* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// A PNG's size from its IHDR chunk, which the format puts first.
std::optional<Size> pngHeaderSize(const std::filesystem::path& file) {
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  unsigned char head[24] = {};
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(head), sizeof head);
  if (in.gcount() < 24 || !std::equal(signature, signature + 8, head)) return std::nullopt;
  if (std::string(reinterpret_cast<char*>(head) + 12, 4) != "IHDR") return std::nullopt;
  return Size{static_cast<float>(bigEndian32(head + 16)), static_cast<float>(bigEndian32(head + 20))};
}

Size decodedSize(const std::filesystem::path& file) {
  SDL_Surface* surface = IMG_Load(file.string().c_str());
  if (!surface) return {};
  Size size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
  SDL_FreeSurface(surface);
  return size;
}

// Only a PNG whose header gives no size is decoded to find it.
Size fileImageSize(const std::filesystem::path& file) {
  if (auto header = pngHeaderSize(file)) return *header;
  return decodedSize(file);
}

bool withinLargestImage(Size size) {
  return size.width <= FileAssets::kLargestImageSide && size.height <= FileAssets::kLargestImageSide;
}

}  // namespace

FileAssets::FileAssets() { TTF_Init(); }

FileAssets::~FileAssets() {
  for (auto& [key, font] : openFonts_) {
    if (font) TTF_CloseFont(font);
  }
  TTF_Quit();
}

Size FileAssets::imageSize(const std::string& path) {
  Size size = peekImageSize(path);
  if (onImageWanted_ && !size.empty()) onImageWanted_(path);
  return size;
}

Size FileAssets::peekImageSize(const std::string& path) {
  auto cached = imageSizes_.find(path);
  if (cached != imageSizes_.end()) return cached->second;
  Size size;
  if (auto file = resolve(path)) size = fileImageSize(*file);
  if (!withinLargestImage(size)) size = {};  // a damaged header: never allocate what it claims
  imageSizes_[path] = size;
  return size;
}

std::optional<std::string> FileAssets::readText(const std::string& path) {
  auto file = resolve(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void FileAssets::registerFont(const std::string& name, const std::string& path, int faceIndex) {
  fontFiles_[name] = FontFile{path, faceIndex};
  std::erase_if(openFonts_, [&](auto& entry) {
    if (entry.first.first != name) return false;
    if (entry.second) TTF_CloseFont(entry.second);
    return true;
  });
}

TTF_Font* FileAssets::font(const std::string& name, int pointSize) {
  if (pointSize <= 0) return nullptr;
  auto key = std::make_pair(name, pointSize);
  auto open = openFonts_.find(key);
  if (open != openFonts_.end()) return open->second;
  TTF_Font* font = nullptr;
  auto registered = fontFiles_.find(name);
  if (registered != fontFiles_.end()) {
    if (auto file = resolve(registered->second.path)) {
      font = TTF_OpenFontIndex(file->string().c_str(), pointSize, registered->second.face);
    }
  }
  openFonts_[key] = font;
  return font;
}

Size FileAssets::textSize(const FontSpec& spec, const std::string& text) {
  if (text.empty()) return {};
  TTF_Font* f = font(spec.name, static_cast<int>(std::lround(spec.size)));
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return {};
  return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace engine
