#pragma once
// ModalDialog: the engine's own alert, drawn over the scene inside the game's window with a CJK font.
//  - It shows a title, a message and two buttons on a panel in the middle of the design space, over a dimmed
//    scene. It closes only through a button: a touch that begins and ends on the same button answers with
//    that button's number (1 or 2); nothing else dismisses it, and it takes no keys.
//  - The message is wrapped onto at most three lines (smaller when it needs more); a title or button text
//    too wide for its place is drawn smaller so that it fits.

#include <optional>
#include <string>
#include <vector>

#include "engine/alert/Alerts.h"
#include "engine/scene/Graphics.h"

namespace engine {

class ModalDialog {
 public:
  // The font name the dialog draws with; the platform registers it with a CJK-capable font file.
  static constexpr const char* kFontName = "engine.dialog";

  // `design` is the design space of the run, which the dialog is centred in.
  explicit ModalDialog(Size design) : design_(design) {}

  void open(const AlertSpec& spec);
  bool isOpen() const { return spec_.has_value(); }

  // Touches in design coordinates. `touchUp` returns the answer when the touch ends the dialog.
  void touchDown(Vec2 point);
  std::optional<int> touchUp(Vec2 point);

  void draw(Canvas& canvas, Assets& assets) const;

 private:
  Rect panel() const;
  Rect button(int number) const;
  int buttonAt(Vec2 point) const;
  void drawText(Canvas& canvas, Assets& assets, const std::string& text, Vec2 centre, const FontSpec& font,
                float maxWidth) const;
  std::vector<std::string> messageLines(Assets& assets, const FontSpec& font, float width) const;
  void drawMessage(Canvas& canvas, Assets& assets, Vec2 centre, float width) const;
  void drawButton(Canvas& canvas, Assets& assets, int number, const std::string& label) const;

  std::optional<AlertSpec> spec_;
  Size design_;
  int pressed_ = 0;  // the button the current touch began on
};

}  // namespace engine
