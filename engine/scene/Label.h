#pragma once
// Labels, standing by their centre.
//  - BitmapLabel draws text with a bitmap font (.fnt): alignment left, centre or right within the label, an
//    optional wrap width (0: one line per text line), content size = the laid-out text (0 x 0 when empty or
//    when the font is missing or damaged, which logs "missing font: PATH" or "damaged font: PATH (WHAT)",
//    and then it draws nothing); with a wrap width the label is that wide, so that the alignment has room.
//    Wrapping breaks between CJK characters or at blanks (a Latin word moves to the next line whole unless it
//    fills a line by itself), and never puts closing punctuation at a line start. Characters the font lacks
//    are skipped.
//  - Label draws one line of text in a named TrueType font at a size and colour; content size = its text's.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/BitmapFont.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class BitmapLabel : public Node {
 public:
  BitmapLabel(std::string fontPath, std::string text, TextAlign align = TextAlign::Center,
              float wrapWidth = 0);
  NodeKind kind() const override { return NodeKind::Label; }

  void setText(std::string text);
  const std::string& string() const { return text_; }
  const std::string& fontPath() const { return fontPath_; }
  std::optional<std::string> text() const override { return text_; }
  void draw(Canvas& canvas, const DrawState& state) const override;

  struct PlacedGlyph {
    Rect source;  // in the page image
    Rect target;  // in the label's space
    int page;
  };
  const std::vector<PlacedGlyph>& glyphs() const { return placed_; }

 private:
  void layout();

  std::string fontPath_;
  std::string text_;
  TextAlign align_;
  float wrapWidth_;
  const BitmapFont* font_ = nullptr;
  std::vector<PlacedGlyph> placed_;
};

class Label : public Node {
 public:
  Label(FontSpec font, std::string text);
  NodeKind kind() const override { return NodeKind::Label; }

  void setText(std::string text);
  const std::string& string() const { return text_; }
  const FontSpec& font() const { return font_; }
  std::optional<std::string> text() const override { return text_; }
  void draw(Canvas& canvas, const DrawState& state) const override;

 private:
  FontSpec font_;
  std::string text_;
};

// Splits text into lines no wider than `wrapWidth` (0: split at line breaks only), measuring each character
// with `advance`.
std::vector<std::u32string> wrapText(const std::u32string& text, float wrapWidth,
                                     const std::function<float(char32_t)>& advance);

}  // namespace engine
