#pragma once
// DrawRecord: one frame's drawing calls, kept so that the window does not draw a frame again when it would
// come out exactly like the one on screen (an idle screen then costs next to nothing).
//  - Recording is a Canvas: draw the frame into it, compare it with the last one shown, replay it onto the
//    real canvas when it differs.
//  - Two records are equal when they hold the same calls with the same arguments, in the same order.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Graphics.h"

namespace engine {

class DrawRecord : public Canvas {
 public:
  void drawImage(const std::string& path, const Rect& source, const Quad& target, float alpha,
                 const ClipRect& clip) override;
  void drawText(const FontSpec& font, const std::string& text, const Quad& target, float alpha,
                const ClipRect& clip) override;
  void drawLine(Vec2 from, Vec2 to, float width, const Color& color, const ClipRect& clip) override;
  void fillRect(const Rect& rect, const Color& color) override;

  void clear() { calls_.clear(); }
  void replay(Canvas& canvas) const;
  bool sameAs(const DrawRecord& other) const;
  size_t size() const { return calls_.size(); }
  // Calls `visit` with the path of every image drawn, in drawing order.
  void forEachImage(const std::function<void(const std::string&)>& visit) const;

 private:
  enum class Kind { Image, Text, Line, Fill };
  struct Call {
    Kind kind;
    std::string name;  // image path or text
    FontSpec font;
    Rect rect;         // image source, or the filled rectangle
    Quad quad;         // target; a line's ends are its first two corners
    float number = 0;  // alpha, or a line's width
    Color color;
    ClipRect clip;
    bool operator==(const Call& o) const;
  };
  std::vector<Call> calls_;
};

}  // namespace engine
