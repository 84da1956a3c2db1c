// Alerts where there is no native dialog: the engine's own dialog, answered only by one of its buttons, and
// the answer held for the next frame.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl/ModalDialog.h"
#include "engine/platform/sdl/SdlAlerts.h"

using engine::ModalDialog;
using engine::Vec2;

namespace {
const engine::AlertSpec kExit{"退出", "确定要退出吗", "YES", "NO"};
// Button centres on a 960 x 640 design: the first left of the middle, the second right of it.
const Vec2 kFirst{360, 218}, kSecond{600, 218};
}  // namespace

TEST(ModalDialog, AnswersWithTheButtonATouchBeginsAndEndsOn) {
  ModalDialog d({960, 640});
  d.open(kExit);
  d.touchDown(kSecond);
  EXPECT_EQ(d.touchUp(kSecond), 2);
  EXPECT_FALSE(d.isOpen());
}

TEST(ModalDialog, CannotBeDismissedWithoutAnAnswer) {
  ModalDialog d({960, 640});
  d.open(kExit);
  d.touchDown({50, 50});  // outside the panel
  EXPECT_EQ(d.touchUp({50, 50}), std::nullopt);
  d.touchDown(kFirst);  // slides off to the other button
  EXPECT_EQ(d.touchUp(kSecond), std::nullopt);
  EXPECT_TRUE(d.isOpen());
  d.touchDown(kFirst);
  EXPECT_EQ(d.touchUp(kFirst), 1);
}

TEST(ModalDialog, StandsInTheMiddleOfAWideDesign) {
  ModalDialog d({1136, 640});
  d.open(kExit);
  d.touchDown({kFirst.x + 88, kFirst.y});
  EXPECT_EQ(d.touchUp({kFirst.x + 88, kFirst.y}), 1);
}

TEST(SdlAlerts, FallsBackToTheOwnDialogAndHoldsTheAnswerForTheNextFrame) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("t", 0, 0, 960, 640, SDL_WINDOW_HIDDEN);
  {
    engine::SdlAlerts alerts(window, {960, 640});
    alerts.show(kExit);  // the offscreen driver has no message box
    ASSERT_TRUE(alerts.dialog().isOpen());
    EXPECT_EQ(alerts.takeAnswer(), std::nullopt);
    alerts.dialog().touchDown(kFirst);
    alerts.answerFromDialog(*alerts.dialog().touchUp(kFirst));
    EXPECT_EQ(alerts.takeAnswer(), 1);
    EXPECT_EQ(alerts.takeAnswer(), std::nullopt);  // delivered once
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
}
