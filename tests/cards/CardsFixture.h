#pragma once
// A running study carousel or card page on the headless harness: every image the two screens load has a size,
// every card voice and picture sound is playable, and the application knows the screens they lead to.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/CardTables.h"
#include "app/scenes/know.h"
#include "app/scenes/study1.h"
#include "config.h"
#include "engine/app/Application.h"
#include "engine/platform/headless/TestHarness.h"

namespace cardstest {

inline constexpr engine::Size kCategoryButtonSize{260,
                                                  300};  // 234 wide at 0.9: neighbours reach the zone edge
inline constexpr engine::Size kCardPictureSize{240, 270};

class TestApp : public engine::Application {
 public:
  TestApp() {
    registerScene("home1", [] { return std::make_unique<engine::Scene>("home1"); });
    registerScene("study1", [] { return std::make_unique<study1>(); });
    registerScene("know", [] { return std::make_unique<know>(); });
  }
  void run() override {}
};

class CardsTest : public ::testing::Test {
 protected:
  CardsTest();

  // Every global back at its default, as at a new start of the game, and the anchor points set.
  void restart();
  float cx() const { return h.designWidth() / 2; }
  float right() const { return h.designWidth(); }
  void showCarousel(int category);
  void showCardPage(int category);
  study1& carousel() const { return dynamic_cast<study1&>(*h.scene()); }
  know& cardPage() const { return dynamic_cast<know&>(*h.scene()); }

  void tapLeftArrow() { h.tap(39, 329); }
  void tapRightArrow() { h.tap(right() - 39, 329); }
  void tapBackButton() { h.tap(50, 50); }
  void tapPicture() { h.tap(cx() - 230, 291); }
  void tapWord(int n) { h.tap(&cardPage().wordButton(n)); }

  // The voices started since the trace was cleared, as "PATH #H".
  std::vector<std::string> voicesStarted() const;
  // The handle of the latest voice started.
  std::uint64_t lastVoice() const;

  engine::TestHarness h;
};

// Where a node's centre stands on the screen.
inline engine::Vec2 centreOf(const engine::Node& node) {
  engine::Rect box = node.worldBoundingBox();
  return {box.x + box.width / 2, box.y + box.height / 2};
}

}  // namespace cardstest
