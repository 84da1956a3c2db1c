#pragma once
// The study carousel: a ring of twelve category buttons in a window, the current category's button (know_int)
// enlarged in the middle under its title. A swipe or an arrow turns the ring by one category; a tap on a
// button opens that category's card page.

#include <array>

#include "engine/input/Button.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

class study1 : public engine::Scene {
 public:
  study1();

  // One-slot turn: `direction` true turns to the previous category, false to the next one. Its follow-up,
  // 0.1 s later, is bound to `node` (the touched button after a swipe, the scene after an arrow tap).
  void goto_Postion(engine::Node& node, bool direction);

  // Slot s (1 to 12) of the ring stands at this x on the line y = kStripY; slot 3 is the centre slot.
  static float slotX(int slot);
  static constexpr float kStripY = 320;
  static constexpr int kCentreSlot = 3;
  static constexpr float kSwipeDistance = 150;  // a touch farther than this from its start is a swipe

  engine::Button& categoryButton(int category) const { return *butt[category - 1]; }
  engine::Sprite& categoryTitle(int category) const { return *images2[category - 1]; }
  bool tapFlag() const { return iskey_click; }

 private:
  void addTitles();
  void addStrip();
  engine::Button& addCategoryButton(engine::Node& strip, int category);
  void addArrows();
  void addSharedControls();
  void centreOnCurrentCategory();

  void beginStripTouch(float x);
  void moveStripTouch(float x);
  void endStripTouch(engine::Button& touched, float x);
  void moveStrip(float dx);
  void snapBack();
  void shiftSlots(int step);
  void showTitleOf(int category);
  void openCategory(int category, float x);

  std::array<engine::Button*, 12> butt{};     // the category buttons, by category
  std::array<engine::Sprite*, 12> images2{};  // the category titles, by category
  std::array<float, 12> positionX{};          // slot x of each category's button
  std::array<int, 12> slots_{};               // the slot each category's button stands in
  bool iskey_click = true;                    // tap flag: the strip is idle and armed
  float click_int = 0;                        // x at which the current touch on the strip began
  float click_intx = 0;                       // x of the last move that moved the strip
  bool swipedThisTouch_ = false;              // the current touch itself turned into a swipe
  engine::Button* horn1 = nullptr;            // speaker-on button
  engine::Button* horn2 = nullptr;            // speaker-off button
};
