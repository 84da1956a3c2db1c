#include "app/scenes/study1.h"

#include <chrono>
#include <memory>

#include "app/scenes/CardTables.h"
#include "app/scenes/Layout.h"
#include "app/scenes/SharedControls.h"
#include "app/scenes/know.h"
#include "config.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/scene/Clip.h"

using namespace std::chrono_literals;
using layout::cx;

namespace {

constexpr engine::Seconds kTurnDuration = 0.1s;
constexpr engine::Seconds kRearmDelay = 0.2s;
constexpr float kCentredScale = 1.05f;
constexpr float kSideScale = 0.9f;
constexpr float kTitleX = 6;  // titles stand 6 right of the centre
constexpr float kTitleShownY = 563;
constexpr float kTitleHiddenY = 763;  // above the top edge

// 1 to 12 around the ring.
int wrapToRing(int n) { return ((n - 1) % 12 + 12) % 12 + 1; }

void goHome() { engine::app->enterScene("home1"); }

}  // namespace

float study1::slotX(int slot) { return cx() - 720 + 240 * static_cast<float>(slot); }

study1::study1() : engine::Scene("study1") {
  controls::setBackKey(*this, goHome);
  iskey_click = true;
  click_int = 0;
  click_intx = 0;
  add<engine::Sprite>("Windos/home/bg.png").setPosition(cx(), 320);
  add<engine::Sprite>("Windos/home/frame.png").setPosition(cx(), 350);
  addTitles();
  addStrip();
  addArrows();
  addSharedControls();
  centreOnCurrentCategory();
  controls::addExitButton(*this);
}

void study1::addTitles() {
  for (int c = 1; c <= 12; ++c) {
    images2[c - 1] = &add<engine::Sprite>(std::string(cards::carouselCategory(c).title));
  }
  showTitleOf(config::know_int);
}

void study1::showTitleOf(int category) {
  for (engine::Sprite* title : images2) title->setPosition(cx() + kTitleX, kTitleHiddenY);
  categoryTitle(category).setPosition(cx() + kTitleX, kTitleShownY);
}

// The window shows the centre slot and its two neighbours. Inside it the strip node cancels the window's
// offset, so the buttons stand at design coordinates.
void study1::addStrip() {
  auto window = std::make_unique<engine::Clip>(engine::Size{705, 450});
  window->setPosition(cx() - 355, 100);
  auto& strip = window->add<engine::Node>();
  strip.setPosition(-window->position().x, -window->position().y);
  for (int c = 1; c <= 12; ++c) {
    engine::Button& button = addCategoryButton(strip, c);
    slots_[c - 1] = c;
    positionX[c - 1] = button.position().x;
  }
  addChild(std::move(window));
}

engine::Button& study1::addCategoryButton(engine::Node& strip, int category) {
  auto& button = strip.add<engine::Button>(std::string(cards::carouselCategory(category).button));
  button.setPosition(slotX(category), kStripY);
  button.setScale(kSideScale);
  button.onClick = [this, category](engine::Vec2 point) { openCategory(category, point.x); };
  button.onTouchBegan = [this](const engine::Touch& t) {
    beginStripTouch(t.point.x);
    return engine::TouchClaim::Take;
  };
  button.onTouchMoved = [this](const engine::Touch& t) { moveStripTouch(t.point.x); };
  button.onTouchEnded = [this, &button](const engine::Touch& t) { endStripTouch(button, t.point.x); };
  // A lost touch must not leave the strip dragged aside or the arrows dead: it ends like one that came back.
  button.onTouchCancelled = [this] {
    if (iskey_click || swipedThisTouch_) snapBack();
  };
  butt[category - 1] = &button;
  return button;
}

void study1::addArrows() {
  auto& left = add<engine::Button>(config::image_left);
  left.setPosition(config::anchorPoint(config::Anchor::LeftArrow));
  left.onClick = [this](engine::Vec2) {
    if (!iskey_click) return;
    controls::playClick();
    iskey_click = false;
    goto_Postion(*this, false);
  };
  auto& right = add<engine::Button>(config::images_right);
  right.setPosition(config::anchorPoint(config::Anchor::RightArrow));
  right.onClick = [this](engine::Vec2) {
    if (!iskey_click) return;
    controls::playClick();
    iskey_click = false;
    goto_Postion(*this, true);
  };
}

void study1::addSharedControls() {
  controls::addBackButton(*this, [] {
    engine::audio().stopAllEffects();
    controls::playClick();
    goHome();
  });
  controls::SpeakerToggle toggle = controls::addSpeakerToggle(*this);
  horn1 = toggle.on;
  horn2 = toggle.off;
}

// Turns the ring one slot at a time, without animation, until the current category stands in the centre.
void study1::centreOnCurrentCategory() {
  int current = config::know_int;
  cards::carouselCategory(current);  // a category that does not exist is an error, not an endless loop
  while (slots_[current - 1] != kCentreSlot) {
    shiftSlots(+1);
    for (int c = 1; c <= 12; ++c) categoryButton(c).setPositionX(positionX[c - 1]);
  }
  categoryButton(current).setScale(kCentredScale);
}

// +1: every button one slot to the right (slot 12 to slot 1); -1: one slot to the left.
void study1::shiftSlots(int step) {
  for (int c = 1; c <= 12; ++c) {
    slots_[c - 1] = wrapToRing(slots_[c - 1] + step);
    positionX[c - 1] = slotX(slots_[c - 1]);
  }
}

void study1::goto_Postion(engine::Node& node, bool direction) {
  // The previous category comes in from the left, so the ring moves right; the next one from the right.
  int step = direction ? +1 : -1;
  shiftSlots(step);
  for (int c = 1; c <= 12; ++c) {
    categoryButton(c).run(engine::MoveTo{kTurnDuration, {positionX[c - 1], kStripY}});
  }
  int current = config::know_int;
  int arriving = wrapToRing(current - step);
  categoryButton(current).run(engine::ScaleTo{kTurnDuration, kSideScale});
  categoryButton(arriving).run(engine::ScaleTo{kTurnDuration, kCentredScale});
  config::know_int = arriving;
  node.after(kTurnDuration, [this] {
    iskey_click = true;
    showTitleOf(config::know_int);
  });
}

void study1::beginStripTouch(float x) {
  click_int = x;
  click_intx = x;
  swipedThisTouch_ = false;
}

void study1::moveStripTouch(float x) {
  if (iskey_click) {
    if (x < click_int - kSwipeDistance || x > click_int + kSwipeDistance) {
      iskey_click = false;
      swipedThisTouch_ = true;
    }
    moveStrip(x - click_intx);
    click_intx = x;
  } else if (x > click_int - kSwipeDistance && x < click_int + kSwipeDistance) {
    // Back inside the band: armed again; the next move catches the strip up with the finger.
    iskey_click = true;
    swipedThisTouch_ = false;
  }
}

void study1::endStripTouch(engine::Button& touched, float x) {
  if (iskey_click) {
    snapBack();
  } else if (x < click_int - kSwipeDistance) {
    goto_Postion(touched, false);
  } else if (x > click_int + kSwipeDistance) {
    goto_Postion(touched, true);
  } else if (swipedThisTouch_) {
    // The finger came back inside the band without a move there (or lifted exactly at its edge): no turn,
    // and the strip must not stay dragged aside with the arrows dead, so it ends as an armed touch does.
    snapBack();
  }
}

void study1::moveStrip(float dx) {
  for (engine::Button* button : butt) button->setPositionX(button->position().x + dx);
}

void study1::snapBack() {
  iskey_click = false;
  for (int c = 1; c <= 12; ++c) categoryButton(c).setPositionX(positionX[c - 1]);
  after(kRearmDelay, [this] { iskey_click = true; });
}

void study1::openCategory(int category, float x) {
  // Only the visible part of the window counts; the zone is 349 to the left of the centre and 347 to the
  // right.
  if (!(x > cx() - 349 && x < cx() + 347)) return;
  iskey_click = false;
  config::know_int = category;
  controls::playClick();
  engine::director().replaceScene(std::make_unique<know>());
}
