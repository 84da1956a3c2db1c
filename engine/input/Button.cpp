#include "engine/input/Button.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/scene/Sprite.h"

namespace engine {

Button::Button(ButtonImages images) : images_(std::move(images)) {
  setAnchor({0.5f, 0.5f});
  setTouchEnabled(true);
  setContentSize(imageSizeOrLog(images_.normal));
}

ButtonState Button::state() const {
  if (!enabled_) return ButtonState::Disabled;
  return pressed_ ? ButtonState::Pressed : ButtonState::Normal;
}

TouchClaim Button::touchBegan(const Touch& t) {
  if (!enabled_) return TouchClaim::Pass;
  pressed_ = true;
  farthest_ = 0;
  if (onTouchBegan) onTouchBegan(t);
  return TouchClaim::Take;
}

void Button::touchMoved(const Touch& t) {
  farthest_ = std::max(farthest_, (t.point - t.start).length());
  pressed_ = inside(t.point);
  if (onTouchMoved) onTouchMoved(t);
}

void Button::touchEnded(const Touch& t) {
  farthest_ = std::max(farthest_, (t.point - t.start).length());
  bool click = inside(t.point) && farthest_ < kClickSlop;
  pressed_ = false;
  auto life = lifeToken();
  if (onTouchEnded) onTouchEnded(t);
  if (click && onClick && !life.expired()) onClick(t.point);
}

void Button::touchCancelled() {
  pressed_ = false;
  if (onTouchCancelled) onTouchCancelled();
}

void Button::setLabel(ButtonState state, FontSpec font, std::string text) {
  labels_[static_cast<size_t>(state)].emplace(std::move(font), std::move(text));
}

void Button::setLabelText(ButtonState state, std::string text) {
  auto& label = labels_[static_cast<size_t>(state)];
  if (label) label->setText(std::move(text));
}

std::string Button::labelText(ButtonState state) const {
  const auto& label = labels_[static_cast<size_t>(state)];
  return label ? label->string() : std::string();
}

std::optional<std::string> Button::text() const {
  const auto& label = labels_[static_cast<size_t>(ButtonState::Normal)];
  if (!label) return std::nullopt;
  return label->string();
}

void Button::draw(Canvas& canvas, const DrawState& drawState) const {
  ButtonState now = state();
  const std::string& image = now == ButtonState::Pressed    ? images_.pressed
                             : now == ButtonState::Disabled ? images_.disabled
                                                            : images_.normal;
  Size size = contentSize();
  Size own = Engine::current().assets().imageSize(image);
  if (!size.empty() && !own.empty()) {
    canvas.drawImage(image, {0, 0, own.width, own.height},
                     transformRect(drawState.transform, {0, 0, size.width, size.height}), drawState.alpha,
                     drawState.clip);
  }
  const auto& label = labels_[static_cast<size_t>(now)];
  if (label && !label->contentSize().empty()) {
    Size text = label->contentSize();
    DrawState labelState = drawState;
    labelState.transform = drawState.transform * Affine::translate({(size.width - text.width) / 2,
                                                                    (size.height - text.height) / 2});
    label->draw(canvas, labelState);
  }
}

}  // namespace engine
