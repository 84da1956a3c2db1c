#pragma once
// What nodes need from a graphics backend: image and text sizes (Assets) and drawing (Canvas).
//  - Assets answer sizes without drawing, so scenes can be built and tested with no window.
//  - A missing image has size 0 x 0; asking for it never fails.
//  - Canvas coordinates are world design units (y up); the backend maps them to pixels.

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// A named font at a size and colour, for labels drawn with a system or bundled TrueType font.
struct FontSpec {
  std::string name;
  float size = 20;
  Color color{0, 0, 0, 1};
};

// Where drawing may reach: a rectangle in world coordinates, or everywhere.
using ClipRect = std::optional<Rect>;

class Assets {
 public:
  virtual ~Assets() = default;
  // Size in pixels (= design units at scale 1) of an image under the resource root; 0 x 0 when missing.
  virtual Size imageSize(const std::string& path) = 0;
  // Size of one line of text in a named font; 0 x 0 for an empty text or an unknown font.
  virtual Size textSize(const FontSpec& font, const std::string& text) = 0;
  // Whole contents of a text resource (a .fnt file, say), or nothing when it cannot be read.
  virtual std::optional<std::string> readText(const std::string& path) = 0;
  // Makes a font name stand for a TrueType file (a resource path) and a face index within it.
  virtual void registerFont(const std::string& name, const std::string& path, int faceIndex) {
    (void)name, (void)path, (void)faceIndex;
  }
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Draws the part `source` (pixels, origin top-left of the image) of an image onto a world quad.
  virtual void drawImage(const std::string& path, const Rect& source, const Quad& target, float alpha,
                         const ClipRect& clip) = 0;
  virtual void drawText(const FontSpec& font, const std::string& text, const Quad& target, float alpha,
                        const ClipRect& clip) = 0;
  virtual void drawLine(Vec2 from, Vec2 to, float width, const Color& color, const ClipRect& clip) = 0;
  virtual void fillRect(const Rect& rect, const Color& color) = 0;
};

}  // namespace engine
