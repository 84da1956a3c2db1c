#include "Fixtures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fixtures {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zindarou-fixture-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

OffscreenRenderer::OffscreenRenderer(int width, int height) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  window_ = SDL_CreateWindow("fixture", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) throw std::runtime_error(SDL_GetError());
}

OffscreenRenderer::~OffscreenRenderer() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rgba OffscreenRenderer::pixelAt(int x, int y) const {
  Rgba c;
  SDL_Rect one{x, y, 1, 1};
  SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ABGR8888, &c, 4);
  return c;
}

void OffscreenRenderer::present() const { SDL_RenderPresent(renderer_); }

void writePng(const std::filesystem::path& file, int width, int height, Rgba c) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

void writePngHeader(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (std::uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) out.put(static_cast<char>((v >> shift) & 0xFF));
  }
  out.write("\x08\x06\0\0\0\0\0\0\0", 9);  // 8-bit RGBA, then a CRC that is not checked
}

Rgba pixelAt(const std::filesystem::path& png, int x, int y) {
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  if (!loaded) throw std::runtime_error("cannot read " + png.string());
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  Rgba c{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(s);
  return c;
}

std::pair<int, int> pngSize(const std::filesystem::path& png) {
  SDL_Surface* s = IMG_Load(png.string().c_str());
  if (!s) return {0, 0};
  std::pair<int, int> size{s->w, s->h};
  SDL_FreeSurface(s);
  return size;
}

namespace {
void put16(std::ofstream& out, std::uint16_t v) { out.put(char(v & 0xFF)).put(char(v >> 8)); }
void put32(std::ofstream& out, std::uint32_t v) {
  put16(out, std::uint16_t(v & 0xFFFF));
  put16(out, std::uint16_t(v >> 16));
}
}  // namespace

void writeWav(const std::filesystem::path& file, double seconds) {
  const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(seconds * rate);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  put32(out, 36 + samples * 2);
  out << "WAVEfmt ";
  put32(out, 16), put16(out, 1), put16(out, 1), put32(out, rate), put32(out, rate * 2), put16(out, 2),
      put16(out, 16);
  out << "data";
  put32(out, samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i)
    put16(out, std::uint16_t(std::int16_t(8000 * std::sin(i * 0.1))));
}

void writeText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void pushMouse(std::uint32_t type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x, e.button.y = y;
  }
  SDL_PushEvent(&e);
}

void pushFinger(std::uint32_t type, std::int64_t finger, int x, int y, int width, int height) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = static_cast<float>(x) / static_cast<float>(width);
  e.tfinger.y = static_cast<float>(y) / static_cast<float>(height);
  SDL_PushEvent(&e);
}

void clickPixel(int x, int y) {
  pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
  pushMouse(SDL_MOUSEBUTTONUP, x, y);
}

void pushKey(std::int32_t key) {
  for (std::uint32_t type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
}

}  // namespace fixtures
