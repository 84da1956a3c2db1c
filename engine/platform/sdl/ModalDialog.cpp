#include "engine/platform/sdl/ModalDialog.h"

namespace engine {

namespace {
constexpr Size kPanel{600, 320};
constexpr Size kButton{220, 76};
constexpr Color kInk{0.15f, 0.15f, 0.2f, 1};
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

void ModalDialog::drawText(Canvas& canvas, Assets& assets, const std::string& text, Vec2 centre, float size,
                           float maxWidth, Color color) const {
  FontSpec font{kFontName, size, color};
  Size measured = assets.textSize(font, text);
  if (measured.empty()) return;
  float shrink = measured.width > maxWidth ? maxWidth / measured.width : 1.f;
  float w = measured.width * shrink, h = measured.height * shrink;
  canvas.drawText(font, text, transformRect(Affine{}, {centre.x - w / 2, centre.y - h / 2, w, h}), 1.f,
                  std::nullopt);
}

void ModalDialog::draw(Canvas& canvas, Assets& assets) const {
  if (!spec_) return;
  canvas.fillRect({0, 0, design_.width, design_.height}, {0, 0, 0, 0.55f});
  Rect p = panel();
  canvas.fillRect(p, {0.98f, 0.97f, 0.93f, 1});
  float cx = p.x + p.width / 2, inner = p.width - 48;
  drawText(canvas, assets, spec_->title, {cx, p.top() - 50}, 36, inner, kInk);
  drawText(canvas, assets, spec_->message, {cx, p.top() - 125}, 28, inner, kInk);
  const std::string* labels[2] = {&spec_->button1, &spec_->button2};
  for (int n : {1, 2}) {
    Rect b = button(n);
    bool down = pressed_ == n;
    Color fill = n == 1 ? Color{0.25f, 0.6f, 0.3f, 1} : Color{0.75f, 0.3f, 0.25f, 1};
    fill.a = down ? 0.7f : 1.f;
    canvas.fillRect(b, fill);
    drawText(canvas, assets, *labels[n - 1], {b.x + b.width / 2, b.y + b.height / 2}, 30, b.width - 16,
             {1, 1, 1, 1});
  }
}

}  // namespace engine
