// Drawing with the SDL renderer (offscreen driver): quads for rotation and scale, clips, lines, opacity,
// text, letterbox bars; and the assets that tell sizes without drawing.

#include <SDL.h>
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/app/Engine.h"
#include "engine/platform/sdl/FileAssets.h"
#include "engine/platform/sdl/OffscreenFrames.h"
#include "engine/scene/Clip.h"
#include "engine/scene/Label.h"
#include "engine/scene/Line.h"
#include "engine/scene/Sprite.h"

using fixtures::Rgba;

namespace {

const Rgba kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255}, kGreen{0, 255, 0, 255};
const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class SdlCanvasTest : public testing::Test {
 protected:
  SdlCanvasTest() {
    fixtures::writePng(dir / "res/bar.png", 100, 20, kRed);
    fixtures::writePng(dir / "res/square.png", 100, 100, kRed);
    engine.resources().setRoot(dir / "res");
    engine.resources().addSearchPath("res/");
    scene = new engine::Scene("test");
    engine.dispatch([&] { engine.director().replaceScene(std::unique_ptr<engine::Scene>(scene)); });
  }

  // Draws the scene on a screen of `pixels` and returns the picture's file.
  std::filesystem::path shoot(engine::Size pixels = {960, 640}) {
    engine::OffscreenFrames frames(pixels, assets);
    auto file = dir / "shot.png";
    EXPECT_TRUE(frames.save(engine, file)) << frames.error();
    return file;
  }
  // Pixel colour at a design point of a 960 x 640 picture.
  static Rgba at(const std::filesystem::path& png, float x, float y) {
    return fixtures::pixelAt(png, static_cast<int>(x), static_cast<int>(640 - y));
  }

  fixtures::TempFolder dir;
  engine::FileAssets assets;
  engine::Engine engine{engine::Platform{&assets, nullptr, nullptr, {960, 640}}};
  engine::Scene* scene = nullptr;
};

}  // namespace

TEST_F(SdlCanvasTest, DrawsARotatedSpriteAsAQuadClockwiseOnScreen) {
  auto& bar = scene->add<engine::Sprite>("bar.png");
  bar.setPosition(480, 320);
  bar.setRotation(90);
  auto png = shoot();
  EXPECT_EQ(at(png, 480, 360), kRed);  // now upright: 100 high
  EXPECT_EQ(at(png, 480, 280), kRed);
  EXPECT_EQ(at(png, 530, 320), kBlack);  // no longer 100 wide
}

TEST_F(SdlCanvasTest, ScalesXAndYIndependently) {
  auto& bar = scene->add<engine::Sprite>("bar.png");
  bar.setPosition(480, 320);
  bar.setScaleX(3);
  bar.setScaleY(0.5f);
  auto png = shoot();
  EXPECT_EQ(at(png, 480 + 140, 320), kRed);
  EXPECT_EQ(at(png, 480, 320 + 8), kBlack);
}

TEST_F(SdlCanvasTest, AClipNodeLimitsTheDrawingOfItsDescendants) {
  auto& clip = scene->add<engine::Clip>(engine::Size{50, 50});
  clip.setPosition(400, 300);
  auto& square = clip.add<engine::Sprite>("square.png");
  square.setPosition(25, 25);
  auto png = shoot();
  EXPECT_EQ(at(png, 425, 325), kRed);
  EXPECT_EQ(at(png, 395, 325), kBlack);
  EXPECT_EQ(at(png, 425, 355), kBlack);
}

TEST_F(SdlCanvasTest, DrawsLinesWithTheirWidthAndColour) {
  scene->add<engine::Line>(engine::Vec2{100, 100}, engine::Vec2{300, 100}, engine::Color{0, 1, 0, 1}, 10.f);
  auto png = shoot();
  EXPECT_EQ(at(png, 200, 103), kGreen);
  EXPECT_EQ(at(png, 200, 97), kGreen);
  EXPECT_EQ(at(png, 200, 108), kBlack);
}

TEST_F(SdlCanvasTest, BlendsByOpacity) {
  auto& square = scene->add<engine::Sprite>("square.png");
  square.setPosition(480, 320);
  square.setOpacity(128);
  Rgba c = at(shoot(), 480, 320);
  EXPECT_NEAR(c.r, 128, 2);
  EXPECT_EQ(c.g, 0);
}

TEST_F(SdlCanvasTest, DrawsTextInARegisteredFontWithinItsBox) {
  assets.registerFont("Sans", kSans, 0);
  auto& label = scene->add<engine::Label>(engine::FontSpec{"Sans", 60, {1, 1, 1, 1}}, "HH");
  label.setPosition(480, 320);
  auto png = shoot();
  engine::Rect box = label.worldBoundingBox();
  int lit = 0;
  for (float x = box.left(); x < box.right(); x += 2) lit += at(png, x, 320).r > 128;
  EXPECT_GT(lit, 5);
  EXPECT_EQ(at(png, box.right() + 5, 320), kBlack);
}

TEST_F(SdlCanvasTest, KeepsTheLetterboxBarsBlackEvenForAFullScreenFill) {
  auto& square = scene->add<engine::Sprite>("square.png");
  square.setPosition(480, 320);
  square.setScale(20);  // far larger than the screen
  auto png = shoot({1024, 768});
  EXPECT_EQ(fixtures::pixelAt(png, 512, 384), kRed);
  EXPECT_EQ(fixtures::pixelAt(png, 512, 5), kBlack);
  EXPECT_EQ(fixtures::pixelAt(png, 512, 763), kBlack);
}

TEST_F(SdlCanvasTest, AMissingImageDrawsNothing) {
  scene->add<engine::Sprite>("none.png").setPosition(480, 320);
  EXPECT_EQ(at(shoot(), 480, 320), kBlack);
}

TEST_F(SdlCanvasTest, AssetsTellImageSizesFromPngHeadersOrByDecodingAndKeepThem) {
  auto bmp = dir / "res/old.bmp";
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 40, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_SaveBMP(s, bmp.string().c_str());
  SDL_FreeSurface(s);
  EXPECT_EQ(assets.imageSize("bar.png"), (engine::Size{100, 20}));
  EXPECT_EQ(assets.imageSize("old.bmp"), (engine::Size{30, 40}));
  EXPECT_EQ(assets.imageSize("none.png"), (engine::Size{}));
  std::filesystem::remove(dir / "res/bar.png");
  EXPECT_EQ(assets.imageSize("bar.png"), (engine::Size{100, 20}));
}

TEST_F(SdlCanvasTest, AnImageWhoseHeaderClaimsMoreThan4096PixelsASideIsMissing) {
  struct Case {
    std::uint32_t width, height;
    engine::Size expected;
  };
  const Case cases[] = {
      {4096, 4096, {4096, 4096}},   {4097, 16, {}}, {16, 4097, {}}, {40000, 40000, {}},  // 6 GB as RGBA
      {0xFFFFFFFF, 0xFFFFFFFF, {}},
  };
  for (const Case& c : cases) {
    std::string name = "claims-" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
    fixtures::writePngHeader(dir / "res" / name, c.width, c.height);
    EXPECT_EQ(assets.imageSize(name), c.expected) << name;
  }
}

TEST_F(SdlCanvasTest, ASpriteOfAnOversizedImageIsEmptyLogsItsPathOnceAndDrawsNothing) {
  fixtures::writePngHeader(dir / "res/bg.png", 40000, 40000);
  std::vector<std::string> traced;
  engine.trace().setSink([&](const std::string& line) { traced.push_back(line); });
  auto& bg = scene->add<engine::Sprite>("bg.png");
  bg.setPosition(480, 320);
  EXPECT_EQ(bg.contentSize(), (engine::Size{}));
  EXPECT_EQ(traced, std::vector<std::string>{"t=0.000 log missing image: bg.png"});
  EXPECT_EQ(at(shoot(), 480, 320), kBlack);
}

TEST_F(SdlCanvasTest, AssetsMeasureTextOnlyInRegisteredFonts) {
  engine::FontSpec font{"Sans", 40};
  EXPECT_EQ(assets.textSize(font, "Hello"), (engine::Size{}));
  assets.registerFont("Sans", kSans, 0);
  engine::Size size = assets.textSize(font, "Hello");
  EXPECT_GT(size.width, 60);
  EXPECT_NEAR(size.height, 47, 8);
  EXPECT_EQ(assets.textSize(font, ""), (engine::Size{}));
  fixtures::writeText(dir / "res/a.fnt", "info face=x");
  EXPECT_EQ(assets.readText("a.fnt"), "info face=x");
  EXPECT_FALSE(assets.readText("b.fnt"));
}
