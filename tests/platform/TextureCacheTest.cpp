// The texture cache over a walk through many screens drawn by the SDL renderer (offscreen driver): within its
// budget (before each upload, when frames are readied ahead), pictures released least recently drawn first,
// a released picture loaded again when it is shown.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Fixtures.h"
#include "engine/app/Engine.h"
#include "engine/platform/sdl/DrawRecord.h"
#include "engine/platform/sdl/FileAssets.h"
#include "engine/platform/sdl/SdlCanvas.h"
#include "engine/scene/Sprite.h"

using fixtures::Rgba;
using namespace std::chrono_literals;

namespace {

constexpr int kScreens = 16;
constexpr std::size_t kPicture = 256 * 256 * 4, kButton = 64 * 64 * 4;
constexpr std::size_t kBudget = 3 * kPicture + 2 * kButton;  // three screens' pictures and the button

std::string pictureOf(int screen) { return "screen" + std::to_string(screen) + ".png"; }
Rgba colourOf(int screen) { return {std::uint8_t(10 * screen), 200, std::uint8_t(255 - 10 * screen), 255}; }

class TextureCacheTest : public testing::Test {
 protected:
  TextureCacheTest() {
    for (int screen = 1; screen <= kScreens; ++screen)
      fixtures::writePng(dir / "res" / pictureOf(screen), 256, 256, colourOf(screen));
    fixtures::writePng(dir / "res/button.png", 64, 64, {255, 255, 255, 255});
    engine.resources().setRoot(dir / "res");
    engine.resources().addSearchPath("res/");
    canvas = std::make_unique<engine::SdlCanvas>(screen.renderer(), assets, kBudget);
    canvas->setMapping(engine::ScreenMapping({960, 640}, {960, 640}));
  }
  ~TextureCacheTest() override { canvas.reset(); }

  // A screen of its own pictures, in the middle, and the button every screen shares, in a corner.
  void show(std::initializer_list<int> pictures) {
    auto scene = std::make_unique<engine::Scene>("screen");
    for (int screen : pictures) scene->add<engine::Sprite>(pictureOf(screen)).setPosition(480, 320);
    scene->add<engine::Sprite>("button.png").setPosition(50, 50);
    engine.dispatch([&] { engine.director().replaceScene(std::move(scene)); });
  }
  void drawFrame() {
    engine.step();
    canvas->clear();
    engine.draw(*canvas);
    canvas->flush();
    screen.present();
  }
  Rgba middlePixel() {
    canvas->clear();
    engine.draw(*canvas);
    canvas->flush();
    Rgba c = screen.pixelAt(480, 320);
    screen.present();
    return c;
  }
  const engine::TextureCache& textures() const { return canvas->textures(); }

  fixtures::TempFolder dir;
  engine::FileAssets assets;
  engine::Engine engine{engine::Platform{&assets, nullptr, nullptr, {960, 640}}};
  fixtures::OffscreenRenderer screen{960, 640};
  std::unique_ptr<engine::SdlCanvas> canvas;
};

}  // namespace

TEST_F(TextureCacheTest, StaysWithinItsBudgetOverAWalkThroughManyScreens) {
  for (int screen = 1; screen <= kScreens; ++screen) {
    show({screen});
    for (int frame = 0; frame < 3; ++frame) {
      drawFrame();
      EXPECT_LE(textures().bytes(), kBudget + kPicture) << "screen " << screen;  // before the next frame
    }
    canvas->clear();
    EXPECT_LE(textures().bytes(), kBudget) << "screen " << screen;
  }
  EXPECT_EQ(textures().loads(), kScreens + 1);
}

// The window readies each frame before drawing it (decodes, then uploads): room is made before an upload,
// so the cache holds no more than its budget even between frames.
TEST_F(TextureCacheTest, ReadyingFramesAheadKeepsWithinTheBudgetBeforeEachUpload) {
  engine::DrawRecord frame;
  for (int n = 1; n <= kScreens; ++n) {
    show({n});
    engine.step();
    frame.clear();
    engine.draw(frame);
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         !canvas->prepare(frame) && std::chrono::steady_clock::now() < deadline;) {
      EXPECT_LE(textures().bytes(), kBudget) << "screen " << n;
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_LE(textures().bytes(), kBudget) << "screen " << n;
    canvas->clear();
    frame.replay(*canvas);
    canvas->flush();
    screen.present();
  }
  EXPECT_EQ(textures().loads(), kScreens + 1);
  EXPECT_EQ(middlePixel(), colourOf(kScreens));
}

TEST_F(TextureCacheTest, ReleasesThePicturesDrawnLongestAgoAndKeepsTheOnesStillShown) {
  for (int screen = 1; screen <= kScreens; ++screen) {
    show({screen});
    drawFrame();
  }
  canvas->clear();
  EXPECT_TRUE(textures().holds("button.png"));  // shown on every screen
  for (int screen = 1; screen <= kScreens - 3; ++screen) EXPECT_FALSE(textures().holds(pictureOf(screen)));
  for (int screen = kScreens - 2; screen <= kScreens; ++screen)
    EXPECT_TRUE(textures().holds(pictureOf(screen)));
}

TEST_F(TextureCacheTest, LoadsAReleasedPictureAgainWhenItIsShownAgain) {
  for (int screen = 1; screen <= kScreens; ++screen) {
    show({screen});
    drawFrame();
  }
  ASSERT_FALSE(textures().holds(pictureOf(1)));
  int loads = textures().loads();
  show({1});
  EXPECT_EQ(middlePixel(), colourOf(1));
  EXPECT_EQ(textures().loads(), loads + 1);
  EXPECT_TRUE(textures().holds(pictureOf(1)));
}

TEST_F(TextureCacheTest, AScreenWhosePicturesOutgrowTheBudgetKeepsThemAllWhileShown) {
  show({1, 2, 3, 4, 5});
  for (int frame = 0; frame < 3; ++frame) drawFrame();
  canvas->clear();
  for (int screen = 1; screen <= 5; ++screen) EXPECT_TRUE(textures().holds(pictureOf(screen)));
  EXPECT_EQ(textures().loads(), 6);  // nothing was released and loaded again
  show({6});
  drawFrame();
  canvas->clear();
  EXPECT_LE(textures().bytes(), kBudget);
  EXPECT_TRUE(textures().holds(pictureOf(6)));
}

TEST_F(TextureCacheTest, AMissingOrOversizedImageIsNeverLoaded) {
  fixtures::writePngHeader(dir / "res/huge.png", 40000, 40000);
  engine::Quad target = engine::transformRect(engine::Affine{}, {0, 0, 100, 100});
  canvas->clear();
  for (const char* path : {"huge.png", "none.png"}) canvas->drawImage(path, {0, 0, 1, 1}, target, 1, {});
  EXPECT_EQ(textures().loads(), 0);
  EXPECT_EQ(textures().bytes(), 0u);
  EXPECT_FALSE(textures().holds("huge.png"));
}

TEST_F(TextureCacheTest, APictureBuiltIsDecodedAheadAndReadyBeforeItIsDrawn) {
  show({1});  // building the sprite asks for the picture's size, which starts its decode
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!textures().ready(pictureOf(1)) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(textures().ready(pictureOf(1)));
  EXPECT_FALSE(textures().holds(pictureOf(1)));  // decoded, not yet a texture
  EXPECT_EQ(middlePixel(), colourOf(1));
  EXPECT_TRUE(textures().ready("none.png"));  // nothing to wait for
}
