#include "engine/platform/sdl/DrawRecord.h"

#include <algorithm>

namespace engine {

namespace {
bool sameQuad(const Quad& a, const Quad& b) { return std::equal(a.corner, a.corner + 4, b.corner); }
}  // namespace

bool DrawRecord::Call::operator==(const Call& o) const {
  return kind == o.kind && name == o.name && font.name == o.font.name && font.size == o.font.size &&
         font.color == o.font.color && rect == o.rect && sameQuad(quad, o.quad) && number == o.number &&
         color == o.color && clip == o.clip;
}

void DrawRecord::drawImage(const std::string& path, const Rect& source, const Quad& target, float alpha,
                           const ClipRect& clip) {
  calls_.push_back({Kind::Image, path, {}, source, target, alpha, {}, clip});
}

void DrawRecord::drawText(const FontSpec& font, const std::string& text, const Quad& target, float alpha,
                          const ClipRect& clip) {
  calls_.push_back({Kind::Text, text, font, {}, target, alpha, {}, clip});
}

void DrawRecord::drawLine(Vec2 from, Vec2 to, float width, const Color& color, const ClipRect& clip) {
  calls_.push_back({Kind::Line, {}, {}, {}, Quad{{from, to, {}, {}}}, width, color, clip});
}

void DrawRecord::fillRect(const Rect& rect, const Color& color) {
  calls_.push_back({Kind::Fill, {}, {}, rect, {}, 0, color, std::nullopt});
}

bool DrawRecord::sameAs(const DrawRecord& other) const { return calls_ == other.calls_; }

void DrawRecord::forEachImage(const std::function<void(const std::string&)>& visit) const {
  for (const Call& c : calls_) {
    if (c.kind == Kind::Image) visit(c.name);
  }
}

void DrawRecord::replay(Canvas& canvas) const {
  for (const Call& c : calls_) {
    switch (c.kind) {
      case Kind::Image:
        canvas.drawImage(c.name, c.rect, c.quad, c.number, c.clip);
        break;
      case Kind::Text:
        canvas.drawText(c.font, c.name, c.quad, c.number, c.clip);
        break;
      case Kind::Line:
        canvas.drawLine(c.quad.corner[0], c.quad.corner[1], c.number, c.color, c.clip);
        break;
      case Kind::Fill:
        canvas.fillRect(c.rect, c.color);
        break;
    }
  }
}

}  // namespace engine
