// Putting frames on the screen: a frame whose pictures are still decoding is not shown (the screen keeps the
// frame before), except the very first; a frame like the one on screen is not drawn again.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Fixtures.h"
#include "engine/app/Engine.h"
#include "engine/platform/sdl/FileAssets.h"
#include "engine/platform/sdl/FramePresenter.h"
#include "engine/scene/Sprite.h"

using fixtures::Rgba;
using Shown = engine::FramePresenter::Shown;
using namespace std::chrono_literals;

namespace {

const Rgba kBlue{0, 0, 255, 255};

class FramePresenterTest : public testing::Test {
 protected:
  FramePresenterTest() {
    // Large enough that its decode takes many milliseconds.
    fixtures::writePng(dir / "res/big.png", 2048, 2048, kBlue);
    engine.resources().setRoot(dir / "res");
    engine.resources().addSearchPath("res/");
    canvas.setMapping(engine::ScreenMapping({960, 640}, {960, 640}));
  }

  void show(bool withPicture) {
    auto scene = std::make_unique<engine::Scene>("screen");
    if (withPicture) scene->add<engine::Sprite>("big.png").setPosition(480, 320);
    engine.dispatch([&] { engine.director().replaceScene(std::move(scene)); });
  }
  Shown present() {
    engine.draw(presenter.record());
    return presenter.show(false);
  }
  void waitForDecodes() {
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         !canvas.textures().ready("big.png") && std::chrono::steady_clock::now() < deadline;)
      std::this_thread::sleep_for(1ms);
  }

  fixtures::TempFolder dir;
  engine::FileAssets assets;
  engine::Engine engine{engine::Platform{&assets, nullptr, nullptr, {960, 640}}};
  fixtures::OffscreenRenderer screen{960, 640};
  engine::SdlCanvas canvas{screen.renderer(), assets};
  engine::FramePresenter presenter{screen.renderer(), canvas};
};

}  // namespace

TEST_F(FramePresenterTest, KeepsTheFrameBeforeWhileANewPictureDecodesThenShowsIt) {
  show(false);
  EXPECT_EQ(present(), Shown::Drawn);
  EXPECT_EQ(present(), Shown::AlreadyOnScreen);
  show(true);
  EXPECT_EQ(present(), Shown::Waiting);
  EXPECT_TRUE(presenter.waiting());
  waitForDecodes();
  EXPECT_EQ(present(), Shown::Drawn);
  EXPECT_FALSE(presenter.waiting());
  EXPECT_EQ(screen.pixelAt(480, 320), kBlue);
}

TEST_F(FramePresenterTest, TheFirstFrameWaitsForItsPictures) {
  show(true);
  EXPECT_FALSE(presenter.anyShown());
  EXPECT_EQ(present(), Shown::Drawn);
  EXPECT_TRUE(presenter.anyShown());
  EXPECT_EQ(screen.pixelAt(480, 320), kBlue);
}
