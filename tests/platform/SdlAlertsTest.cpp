// Alerts: the system's box only where it writes Chinese, else the engine's own dialog, answered only by one
// of its buttons, its message wrapped inside its panel, and the answer held for the next frame.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Utf8.h"
#include "engine/platform/sdl/FileAssets.h"
#include "engine/platform/sdl/ModalDialog.h"
#include "engine/platform/sdl/SdlAlerts.h"
#include "engine/platform/sdl/SdlPlatform.h"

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

struct StyleCase {
  const char* platform;
  const char* videoDriver;
  engine::AlertStyle style;
};

class AlertStyleOfASystem : public testing::TestWithParam<StyleCase> {};

TEST_P(AlertStyleOfASystem, IsTheSystemBoxOnlyWhereItWritesChinese) {
  EXPECT_EQ(engine::alertStyleFor(GetParam().platform, GetParam().videoDriver), GetParam().style);
}

using S = engine::AlertStyle;
INSTANTIATE_TEST_SUITE_P(
    SdlAlerts, AlertStyleOfASystem,
    testing::Values(StyleCase{"Linux", "x11", S::OwnDialog}, StyleCase{"Linux", "wayland", S::OwnDialog},
                    StyleCase{"Linux", "KMSDRM", S::OwnDialog}, StyleCase{"FreeBSD", "x11", S::OwnDialog},
                    StyleCase{"Linux", "offscreen", S::OwnDialog},
                    StyleCase{"Android", "android", S::SystemBox}, StyleCase{"iOS", "uikit", S::SystemBox},
                    StyleCase{"Windows", "windows", S::SystemBox},
                    StyleCase{"Mac OS X", "cocoa", S::SystemBox},
                    StyleCase{"Windows", "offscreen", S::OwnDialog},  // nowhere to show it
                    StyleCase{"Mac OS X", "dummy", S::OwnDialog}));

class SdlAlertsOffscreen : public testing::Test {
 protected:
  SdlAlertsOffscreen() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    EXPECT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("t", 0, 0, 960, 640, SDL_WINDOW_HIDDEN);
  }
  ~SdlAlertsOffscreen() override {
    SDL_DestroyWindow(window);
    SDL_Quit();
  }
  SDL_Window* window = nullptr;
};

TEST_F(SdlAlertsOffscreen, OpensTheOwnDialogAndHoldsTheAnswerForTheNextFrame) {
  engine::SdlAlerts alerts(window, {960, 640});
  alerts.show(kExit);
  ASSERT_TRUE(alerts.dialog().isOpen());
  EXPECT_EQ(alerts.takeAnswer(), std::nullopt);
  alerts.dialog().touchDown(kFirst);
  alerts.answerFromDialog(*alerts.dialog().touchUp(kFirst));
  EXPECT_EQ(alerts.takeAnswer(), 1);
  EXPECT_EQ(alerts.takeAnswer(), std::nullopt);  // delivered once
}

TEST_F(SdlAlertsOffscreen, FallsBackToTheOwnDialogWhereTheSystemBoxCannotBeShown) {
  engine::SdlAlerts alerts(window, {960, 640}, engine::AlertStyle::SystemBox);
  alerts.show(kExit);  // the offscreen driver has no message box
  EXPECT_TRUE(alerts.dialog().isOpen());
  EXPECT_EQ(alerts.takeAnswer(), std::nullopt);
}

namespace {

// The texts a dialog draws, with where.
class TextRecord : public engine::Canvas {
 public:
  struct Text {
    std::string text;
    float size;
    engine::Rect box;
  };
  void drawImage(const std::string&, const engine::Rect&, const engine::Quad&, float,
                 const engine::ClipRect&) override {}
  void drawText(const engine::FontSpec& font, const std::string& text, const engine::Quad& target, float,
                const engine::ClipRect&) override {
    texts.push_back({text, font.size, target.bounds()});
  }
  void drawLine(engine::Vec2, engine::Vec2, float, const engine::Color&, const engine::ClipRect&) override {}
  void fillRect(const engine::Rect&, const engine::Color&) override {}
  std::vector<Text> texts;
};

std::string withoutBlanks(std::string s) {
  std::erase(s, ' ');
  return s;
}

}  // namespace

TEST(ModalDialog, WrapsALongMessageOntoLinesInsideItsPanelAtAReadableSize) {
  int face = 0;
  auto font = engine::systemDialogFont(face);
  if (font.empty()) GTEST_SKIP() << "no CJK font on this system";
  engine::FileAssets assets;
  engine::Engine engine{engine::Platform{&assets, nullptr, nullptr, {960, 640}}};
  assets.registerFont(ModalDialog::kFontName, font.string(), face);
  const std::string message = "小朋友恭喜你已经通过所有的关卡，是否清除所有的数据，“确定” 是 ，“取消” 否 ";
  ModalDialog d({960, 640});
  d.open({"数据清除", message, "YES", "NO"});
  TextRecord canvas;
  d.draw(canvas, assets);
  ASSERT_GE(canvas.texts.size(), 5u);  // the title, two lines or more, the two buttons
  std::vector<TextRecord::Text> lines(canvas.texts.begin() + 1, canvas.texts.end() - 2);
  ASSERT_LE(lines.size(), 3u);
  std::string joined;
  for (const auto& line : lines) {
    SCOPED_TRACE(line.text);
    EXPECT_GE(line.size, 24);
    EXPECT_GE(line.box.left(), 140);  // within the panel, 680 wide in the middle
    EXPECT_LE(line.box.right(), 820);
    EXPECT_GT(line.box.bottom(), 256);                        // above the buttons
    EXPECT_LT(line.box.top(), canvas.texts[0].box.bottom());  // below the title
    EXPECT_NE(engine::decodeUtf8(line.text).front(), U'，');
    joined += line.text;
  }
  EXPECT_EQ(withoutBlanks(joined), withoutBlanks(message));
}
