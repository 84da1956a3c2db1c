#include "engine/platform/sdl/ModalDialog.h"

#include "engine/core/Utf8.h"
#include "engine/scene/Label.h"

namespace engine {

namespace {
constexpr Size kPanel{680, 340};
constexpr Size kButton{220, 76};
constexpr Color kInk{0.15f, 0.15f, 0.2f, 1};
constexpr float kTitleSize = 36;
// The message is drawn at the first of these sizes at which it fits in three lines.
constexpr float kMessageSizes[] = {28, 24, 20};
constexpr size_t kMostMessageLines = 3;
}  // namespace

void ModalDialog::open(const AlertSpec& spec) {
  spec_ = spec;
  pressed_ = 0;
}

Rect ModalDialog::panel() const {
  return {(design_.width - kPanel.width) / 2, (design_.height - kPanel.height) / 2, kPanel.width,
          kPanel.height};
}

Rect ModalDialog::button(int number) const {
  Rect p = panel();
  float centreX = p.x + p.width / 2 + (number == 1 ? -1.f : 1.f) * (kButton.width / 2 + 20);
  return {centreX - kButton.width / 2, p.y + 30, kButton.width, kButton.height};
}

int ModalDialog::buttonAt(Vec2 point) const {
  for (int n : {1, 2}) {
    if (button(n).contains(point)) return n;
  }
  return 0;
}

void ModalDialog::touchDown(Vec2 point) {
  if (isOpen()) pressed_ = buttonAt(point);
}

std::optional<int> ModalDialog::touchUp(Vec2 point) {
  if (!isOpen()) return std::nullopt;
  int answer = pressed_ != 0 && buttonAt(point) == pressed_ ? pressed_ : 0;
  pressed_ = 0;
  if (answer == 0) return std::nullopt;
  spec_.reset();
  return answer;
}

void ModalDialog::drawText(Canvas& canvas, Assets& assets, const std::string& text, Vec2 centre,
                           const FontSpec& font, float maxWidth) const {
  Size measured = assets.textSize(font, text);
  if (measured.empty()) return;
  float shrink = measured.width > maxWidth ? maxWidth / measured.width : 1.f;
  float w = measured.width * shrink, h = measured.height * shrink;
  canvas.drawText(font, text, transformRect(Affine{}, {centre.x - w / 2, centre.y - h / 2, w, h}), 1.f,
                  std::nullopt);
}

// The message broken into lines no wider than `width`, as labels break text: CJK anywhere, Latin at blanks,
// never closing punctuation at a line start.
std::vector<std::string> ModalDialog::messageLines(Assets& assets, const FontSpec& font, float width) const {
  auto advance = [&](char32_t c) { return assets.textSize(font, encodeUtf8(c)).width; };
  std::vector<std::string> lines;
  for (const auto& line : wrapText(decodeUtf8(spec_->message), width, advance))
    lines.push_back(encodeUtf8(line));
  return lines;
}

// The message's lines, centred on `centre` one under the other, as large as three lines allow.
void ModalDialog::drawMessage(Canvas& canvas, Assets& assets, Vec2 centre, float width) const {
  FontSpec font{kFontName, kMessageSizes[0], kInk};
  std::vector<std::string> lines;
  for (float size : kMessageSizes) {
    font.size = size;
    lines = messageLines(assets, font, width);
    if (lines.size() <= kMostMessageLines) break;
  }
  float lineHeight = assets.textSize(font, "国").height;
  float y = centre.y + lineHeight * static_cast<float>(lines.size() - 1) / 2;
  for (const std::string& line : lines) {
    drawText(canvas, assets, line, {centre.x, y}, font, width);
    y -= lineHeight;
  }
}

void ModalDialog::drawButton(Canvas& canvas, Assets& assets, int number, const std::string& label) const {
  Rect b = button(number);
  Color fill = number == 1 ? Color{0.25f, 0.6f, 0.3f, 1} : Color{0.75f, 0.3f, 0.25f, 1};
  fill.a = pressed_ == number ? 0.7f : 1.f;
  canvas.fillRect(b, fill);
  drawText(canvas, assets, label, {b.x + b.width / 2, b.y + b.height / 2}, {kFontName, 30, {1, 1, 1, 1}},
           b.width - 16);
}

void ModalDialog::draw(Canvas& canvas, Assets& assets) const {
  if (!spec_) return;
  canvas.fillRect({0, 0, design_.width, design_.height}, {0, 0, 0, 0.55f});
  Rect p = panel();
  canvas.fillRect(p, {0.98f, 0.97f, 0.93f, 1});
  float cx = p.x + p.width / 2, inner = p.width - 48;
  float titleY = p.top() - 50, buttonsTop = button(1).top();
  drawText(canvas, assets, spec_->title, {cx, titleY}, {kFontName, kTitleSize, kInk}, inner);
  drawMessage(canvas, assets, {cx, (titleY - kTitleSize / 2 + buttonsTop) / 2}, inner);
  drawButton(canvas, assets, 1, spec_->button1);
  drawButton(canvas, assets, 2, spec_->button2);
}

}  // namespace engine
