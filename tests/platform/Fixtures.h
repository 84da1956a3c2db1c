#pragma once
// Files the platform tests read: PNG images of one colour, WAV tones, a throwaway folder; and events put on
// SDL's queue as a window would get them.

#include <cstdint>
#include <filesystem>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace fixtures {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A folder that is removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A hidden window of SDL's offscreen video driver and its renderer, for drawing with no display.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }
  // The colour of one pixel drawn so far (x right, y down from the top-left corner).
  Rgba pixelAt(int x, int y) const;
  void present() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

void writePng(const std::filesystem::path& file, int width, int height, Rgba colour);
// The first bytes of a PNG whose header claims `width` x `height` (a damaged or cut-off file).
void writePngHeader(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height);
// The colour of one pixel of a PNG (x right, y down from the top-left corner).
Rgba pixelAt(const std::filesystem::path& png, int x, int y);
std::pair<int, int> pngSize(const std::filesystem::path& png);
// A 16-bit mono tone of the given length.
void writeWav(const std::filesystem::path& file, double seconds);
void writeText(const std::filesystem::path& file, const std::string& text);

// Positions in window pixels from the top-left corner. `type` is an SDL event type: a press, a release or a
// motion of the left mouse button; a finger's down, motion or up in a `width` x `height` window.
void pushMouse(std::uint32_t type, int x, int y);
void pushFinger(std::uint32_t type, std::int64_t finger, int x, int y, int width, int height);
// A mouse press and release at one point.
void clickPixel(int x, int y);
// A key pressed and released.
void pushKey(std::int32_t key);

}  // namespace fixtures
