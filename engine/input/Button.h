#pragma once
// Button: an image push button, standing by its centre.
//  - Images for the normal, pressed and disabled states; its content size is the normal image's.
//  - It takes every touch that begins on it (while enabled), shows the pressed image while the touch is
//    inside, and reports a click, with the touch point, when the touch ends inside it having moved less than
//    20 design units from where it began at any time (a swipe is not a click).
//  - It may also have a raw touch handler (the Node's onTouchBegan/Moved/Ended/Cancelled): it sees the same
//    touch, and at the end it runs before the click.
//  - One label per state, all in a named font, with replaceable text; the label of the current state is drawn
//    centred on the button.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

namespace engine {

struct ButtonImages {
  std::string normal;
  std::string pressed;
  std::string disabled;
};

enum class ButtonState { Normal = 0, Pressed = 1, Disabled = 2 };

class Button : public Node {
 public:
  explicit Button(ButtonImages images);
  // One image for all three states.
  explicit Button(const std::string& image) : Button(ButtonImages{image, image, image}) {}
  NodeKind kind() const override { return NodeKind::Button; }

  std::function<void(Vec2 point)> onClick;

  void setEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  bool pressed() const { return pressed_; }
  ButtonState state() const;
  const ButtonImages& images() const { return images_; }

  void setLabel(ButtonState state, FontSpec font, std::string text);
  void setLabelText(ButtonState state, std::string text);
  std::string labelText(ButtonState state) const;

  static constexpr float kClickSlop = 20;

  TouchClaim touchBegan(const Touch& t) override;
  void touchMoved(const Touch& t) override;
  void touchEnded(const Touch& t) override;
  void touchCancelled() override;

  void draw(Canvas& canvas, const DrawState& state) const override;
  std::optional<std::string> imagePath() const override { return images_.normal; }
  std::optional<std::string> text() const override;

 private:
  bool inside(Vec2 world) const { return worldBoundingBox().contains(world); }

  ButtonImages images_;
  bool enabled_ = true;
  bool pressed_ = false;
  float farthest_ = 0;  // how far the current touch has gone from its start
  std::array<std::optional<Label>, 3> labels_;
};

}  // namespace engine
