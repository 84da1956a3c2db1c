// How the design space sits on screens: fixed height for screens 3:2 or wider, the whole 960 x 640
// letterboxed on narrower ones, and the design size kept when the window changes later.

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"

using engine::designSizeFor;
using engine::ScreenMapping;
using engine::Size;
using engine::Vec2;

struct ScreenCase {
  Size pixels;
  float designWidth;
};

class DesignWidth : public testing::TestWithParam<ScreenCase> {};

TEST_P(DesignWidth, FollowsTheScreenFromThreeToTwoOnAndStaysAtNineSixtyBelow) {
  Size design = designSizeFor(GetParam().pixels);
  EXPECT_FLOAT_EQ(design.width, GetParam().designWidth);
  EXPECT_FLOAT_EQ(design.height, 640);
}

INSTANTIATE_TEST_SUITE_P(Screen, DesignWidth,
                         testing::Values(ScreenCase{{1136, 640}, 1136}, ScreenCase{{960, 640}, 960},
                                         ScreenCase{{2400, 1080}, 640.f * 2400 / 1080},
                                         ScreenCase{{1440, 960}, 960}, ScreenCase{{1024, 768}, 960},
                                         ScreenCase{{640, 640}, 960}));

TEST(Screen, FillsTheHeightAndFlipsYOnAFixedHeightScreen) {
  ScreenMapping m({1136, 640}, {2272, 1280});
  EXPECT_FLOAT_EQ(m.scale, 2);
  EXPECT_EQ(m.toPixels(Vec2{0, 640}), (Vec2{0, 0}));
  EXPECT_EQ(m.toPixels(Vec2{1136, 0}), (Vec2{2272, 1280}));
  EXPECT_EQ(m.toDesign({2272, 1280}), (Vec2{1136, 0}));
}

TEST(Screen, LetterboxesANarrowScreenAndMapsTouchesBackThroughTheBars) {
  ScreenMapping m({960, 640}, {1024, 768});  // 4:3: bars above and below
  EXPECT_FLOAT_EQ(m.scale, 1024.f / 960);
  EXPECT_FLOAT_EQ(m.offsetX, 0);
  EXPECT_FLOAT_EQ(m.offsetY, (768 - 640 * m.scale) / 2);
  Vec2 centre = m.toDesign({512, 384});
  EXPECT_FLOAT_EQ(centre.x, 480);
  EXPECT_FLOAT_EQ(centre.y, 320);
}

TEST(Screen, KeepsTheDesignSizeWhenTheWindowIsResizedLater) {
  Size design = designSizeFor({1136, 640});
  ScreenMapping m(design, {1136, 1136});  // made square: bars above and below, nothing cut off
  EXPECT_FLOAT_EQ(m.scale, 1);
  EXPECT_FLOAT_EQ(m.offsetX, 0);
  EXPECT_FLOAT_EQ(m.offsetY, (1136 - 640) / 2.f);
}
