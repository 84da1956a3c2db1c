// How the SDL canvas sends its quads: consecutive quads that share a texture and a clip go to the renderer in
// one call, and nothing drawn changes (order, clips, opacity).

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/app/Engine.h"
#include "engine/platform/sdl/FileAssets.h"
#include "engine/platform/sdl/SdlCanvas.h"
#include "engine/scene/Clip.h"
#include "engine/scene/Line.h"
#include "engine/scene/Sprite.h"

using fixtures::Rgba;

namespace {

const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

class CanvasBatchTest : public testing::Test {
 protected:
  CanvasBatchTest() {
    fixtures::writePng(dir / "res/red.png", 40, 40, kRed);
    fixtures::writePng(dir / "res/green.png", 40, 40, kGreen);
    engine.resources().setRoot(dir / "res");
    engine.resources().addSearchPath("res/");
    canvas.setMapping(engine::ScreenMapping({960, 640}, {960, 640}));
    scene = new engine::Scene("test");
    engine.dispatch([&] { engine.director().replaceScene(std::unique_ptr<engine::Scene>(scene)); });
  }

  // Draws the scene as a frame; the calls it took.
  int drawFrame() {
    canvas.clear();
    engine.draw(canvas);
    canvas.flush();
    return canvas.drawCalls();
  }
  // A design point's colour in the frame drawn last (y up).
  Rgba at(float x, float y) const { return screen.pixelAt(static_cast<int>(x), static_cast<int>(640 - y)); }
  engine::Sprite& sprite(engine::Node& parent, const char* image, float x, float y) {
    auto& s = parent.add<engine::Sprite>(image);
    s.setPosition(x, y);
    return s;
  }

  fixtures::TempFolder dir;
  engine::FileAssets assets;
  engine::Engine engine{engine::Platform{&assets, nullptr, nullptr, {960, 640}}};
  fixtures::OffscreenRenderer screen{960, 640};
  engine::SdlCanvas canvas{screen.renderer(), assets};
  engine::Scene* scene = nullptr;
};

}  // namespace

TEST_F(CanvasBatchTest, QuadsOfOneTextureInARowAreOneCall) {
  for (int i = 0; i < 10; ++i) sprite(*scene, "red.png", 50 + 60 * i, 100).setRotation(10.f * i);
  EXPECT_EQ(drawFrame(), 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(at(50 + 60 * i, 100), kRed) << i;
}

TEST_F(CanvasBatchTest, ATextureChangeEndsACallSoOverlapsKeepTheirOrder) {
  // Red, green, red on one spot: the last red must stay on top, so the two reds cannot share a call.
  sprite(*scene, "red.png", 300, 300);
  sprite(*scene, "green.png", 300, 300);
  sprite(*scene, "red.png", 300, 300);
  sprite(*scene, "green.png", 500, 300);
  EXPECT_EQ(drawFrame(), 4);
  EXPECT_EQ(at(300, 300), kRed);
  EXPECT_EQ(at(500, 300), kGreen);
}

TEST_F(CanvasBatchTest, AClipChangeEndsACallAndEachQuadKeepsItsOwnClip) {
  sprite(*scene, "red.png", 100, 100);
  auto& clip = scene->add<engine::Clip>(engine::Size{20, 40});
  clip.setPosition(280, 80);
  sprite(clip, "red.png", 20, 20);      // at (300, 100), only its left half inside the clip
  sprite(*scene, "red.png", 500, 100);  // unclipped again
  EXPECT_EQ(drawFrame(), 3);
  EXPECT_EQ(at(100, 100), kRed);
  EXPECT_EQ(at(290, 100), kRed);
  EXPECT_EQ(at(310, 100), kBlack);
  EXPECT_EQ(at(500, 100), kRed);
}

TEST_F(CanvasBatchTest, OpacityAndUntexturedShapesShareCallsToo) {
  for (int i = 0; i < 4; ++i) sprite(*scene, "red.png", 100 + 100 * i, 400).setOpacity(255 - 60 * i);
  for (int i = 0; i < 3; ++i) {
    float y = 200 + 40 * i;
    scene->add<engine::Line>(engine::Vec2{100, y}, engine::Vec2{400, y}, engine::Color{0, 1, 0, 1}, 6.f);
  }
  EXPECT_EQ(drawFrame(), 2);  // the four pictures, then the three lines
  EXPECT_EQ(at(100, 400), kRed);
  EXPECT_NEAR(at(400, 400).r, 255 - 180, 2);
  EXPECT_EQ(at(250, 240), kGreen);
}
