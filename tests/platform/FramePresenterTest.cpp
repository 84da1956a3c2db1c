// Putting frames on the screen: a frame whose pictures are still decoding or uploading is not shown (the
// screen keeps the frame before), except the very first; a frame like the one on screen is not drawn again;
// a screen of new pictures is uploaded a few per frame.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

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
    // Each exactly one frame's upload allowance.
    for (const char* name : {"a.png", "b.png", "c.png"})
      fixtures::writePng(dir / "res" / name, 1024, 1024, kBlue);
    engine.resources().setRoot(dir / "res");
    engine.resources().addSearchPath("res/");
    canvas.setMapping(engine::ScreenMapping({960, 640}, {960, 640}));
  }

  void show(std::vector<std::string> pictures) {
    auto scene = std::make_unique<engine::Scene>("screen");
    for (const auto& picture : pictures) scene->add<engine::Sprite>(picture).setPosition(480, 320);
    engine.dispatch([&] { engine.director().replaceScene(std::move(scene)); });
  }
  Shown present() {
    engine.draw(presenter.record());
    return presenter.show(false);
  }
  void waitForDecodes(const std::vector<std::string>& pictures) {
    for (const auto& picture : pictures) {
      for (auto deadline = std::chrono::steady_clock::now() + 10s;
           !canvas.textures().ready(picture) && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(1ms);
    }
  }

  fixtures::TempFolder dir;
  engine::FileAssets assets;
  engine::Engine engine{engine::Platform{&assets, nullptr, nullptr, {960, 640}}};
  fixtures::OffscreenRenderer screen{960, 640};
  engine::SdlCanvas canvas{screen.renderer(), assets};
  engine::FramePresenter presenter{screen.renderer(), canvas};
};

}  // namespace

TEST_F(FramePresenterTest, KeepsTheFrameBeforeWhileANewPictureDecodesAndUploadsThenShowsIt) {
  show({});
  EXPECT_EQ(present(), Shown::Drawn);
  EXPECT_EQ(present(), Shown::AlreadyOnScreen);
  show({"big.png"});
  EXPECT_EQ(present(), Shown::Waiting);
  EXPECT_TRUE(presenter.waiting());
  waitForDecodes({"big.png"});
  EXPECT_EQ(present(), Shown::Waiting);  // uploaded in this frame, drawn in the next
  EXPECT_TRUE(canvas.textures().holds("big.png"));
  EXPECT_NE(screen.pixelAt(480, 320), kBlue);
  EXPECT_EQ(present(), Shown::Drawn);
  EXPECT_FALSE(presenter.waiting());
  EXPECT_EQ(screen.pixelAt(480, 320), kBlue);
}

TEST_F(FramePresenterTest, UploadsANewScreensPicturesOneAllowancePerFrameThenShowsThem) {
  show({});
  present();
  const std::vector<std::string> pictures{"a.png", "b.png", "c.png"};
  show(pictures);
  waitForDecodes(pictures);
  int loads = canvas.textures().loads();
  for (int frame = 1; frame <= 3; ++frame) {
    EXPECT_EQ(present(), Shown::Waiting) << "frame " << frame;
    EXPECT_EQ(canvas.textures().loads(), loads + frame) << "frame " << frame;
  }
  EXPECT_EQ(present(), Shown::Drawn);
  EXPECT_EQ(canvas.textures().loads(), loads + 3);
}

TEST_F(FramePresenterTest, TheFirstFrameWaitsForItsPictures) {
  show({"big.png"});
  EXPECT_FALSE(presenter.anyShown());
  EXPECT_EQ(present(), Shown::Drawn);
  EXPECT_TRUE(presenter.anyShown());
  EXPECT_EQ(screen.pixelAt(480, 320), kBlue);
}
