#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/app/Log.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {

bool isCjk(char32_t c) { return c >= 0x2E80; }
bool closesPhrase(char32_t c) {
  static const std::u32string closers = U"，。！？、；：）」』”’》】〉…,.!?;:)";
  return closers.find(c) != std::u32string::npos;
}

// Where the word that `line` ends with begins: after its last blank or CJK character (CJK text breaks
// anywhere); 0 when the whole line is one word.
size_t wordStart(const std::u32string& line) {
  size_t i = line.size();
  while (i > 0 && line[i - 1] != U' ' && !isCjk(line[i - 1])) --i;
  return i;
}

// Ends `line` before the character `next`, and returns what the next line starts with: the Latin word in
// progress moves along with `next` unless it fills the whole line. Blanks at the break are dropped.
std::u32string breakBefore(std::u32string& line, char32_t next) {
  std::u32string carried;
  if (!isCjk(next) && next != U' ') {
    size_t start = wordStart(line);
    if (start > 0) {
      carried.assign(line.begin() + static_cast<std::ptrdiff_t>(start), line.end());
      line.resize(start);
    }
  }
  while (!line.empty() && line.back() == U' ') line.pop_back();
  return carried;
}

}  // namespace

std::vector<std::u32string> wrapText(const std::u32string& text, float wrapWidth,
                                     const std::function<float(char32_t)>& advance) {
  std::vector<std::u32string> lines(1);
  float width = 0;
  for (char32_t c : text) {
    if (c == '\n') {
      lines.emplace_back();
      width = 0;
      continue;
    }
    float w = advance(c);
    bool overflows = wrapWidth > 0 && width + w > wrapWidth && !lines.back().empty();
    if (overflows && !closesPhrase(c)) {  // closing punctuation stays on the line it closes
      auto carried = breakBefore(lines.back(), c);
      lines.push_back(std::move(carried));
      width = 0;
      for (char32_t k : lines.back()) width += advance(k);
      if (c == U' ') continue;
    }
    lines.back().push_back(c);
    width += w;
  }
  return lines;
}

BitmapLabel::BitmapLabel(std::string fontPath, std::string text, TextAlign align, float wrapWidth)
    : fontPath_(std::move(fontPath)), text_(std::move(text)), align_(align), wrapWidth_(wrapWidth) {
  setAnchor({0.5f, 0.5f});
  std::string problem;
  font_ = loadBitmapFont(fontPath_, &problem);
  if (!font_) log(problem);
  layout();
}

void BitmapLabel::setText(std::string text) {
  text_ = std::move(text);
  layout();
}

void BitmapLabel::layout() {
  placed_.clear();
  if (!font_ || text_.empty()) {
    setContentSize({0, 0});
    return;
  }
  auto advance = [this](char32_t c) {
    const Glyph* g = font_->glyph(c);
    return g ? static_cast<float>(g->xAdvance) : 0.f;
  };
  auto lines = wrapText(decodeUtf8(text_), wrapWidth_, advance);
  std::vector<float> widths;
  for (const auto& line : lines) {
    float w = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      w += advance(line[i]) + (i + 1 < line.size() ? font_->kern(line[i], line[i + 1]) : 0);
    }
    widths.push_back(w);
  }
  float contentWidth = wrapWidth_ > 0 ? wrapWidth_ : *std::max_element(widths.begin(), widths.end());
  float contentHeight = static_cast<float>(font_->lineHeight * lines.size());
  for (size_t row = 0; row < lines.size(); ++row) {
    float slack = contentWidth - widths[row];
    float x = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Center ? slack / 2 : slack;
    float lineTop = contentHeight - static_cast<float>(row * font_->lineHeight);
    const auto& line = lines[row];
    for (size_t i = 0; i < line.size(); ++i) {
      const Glyph* g = font_->glyph(line[i]);
      if (!g) continue;
      if (g->width > 0 && g->height > 0) {
        Rect target{x + g->xOffset, lineTop - g->yOffset - g->height, static_cast<float>(g->width),
                    static_cast<float>(g->height)};
        Rect source{static_cast<float>(g->x), static_cast<float>(g->y), static_cast<float>(g->width),
                    static_cast<float>(g->height)};
        placed_.push_back({source, target, g->page});
      }
      x += g->xAdvance + (i + 1 < line.size() ? font_->kern(line[i], line[i + 1]) : 0);
    }
  }
  setContentSize({contentWidth, contentHeight});
}

void BitmapLabel::draw(Canvas& canvas, const DrawState& state) const {
  if (!font_) return;
  for (const PlacedGlyph& g : placed_) {
    if (g.page < 0 || static_cast<size_t>(g.page) >= font_->pages.size()) continue;
    canvas.drawImage(font_->pages[g.page], g.source, transformRect(state.transform, g.target), state.alpha,
                     state.clip);
  }
}

Label::Label(FontSpec font, std::string text) : font_(std::move(font)) {
  setAnchor({0.5f, 0.5f});
  setText(std::move(text));
}

void Label::setText(std::string text) {
  text_ = std::move(text);
  setContentSize(text_.empty() ? Size{} : Engine::current().assets().textSize(font_, text_));
}

void Label::draw(Canvas& canvas, const DrawState& state) const {
  Size size = contentSize();
  if (size.empty()) return;
  canvas.drawText(font_, text_, transformRect(state.transform, {0, 0, size.width, size.height}), state.alpha,
                  state.clip);
}

}  // namespace engine
