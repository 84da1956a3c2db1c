// The window draws a frame only when it differs from the one on screen: records compare call by call.

#include <gtest/gtest.h>

#include "engine/platform/sdl/DrawRecord.h"

using engine::DrawRecord;

namespace {

void drawFrame(DrawRecord& r, float x, const std::string& text = "你好") {
  engine::Quad q = engine::transformRect(engine::Affine::translate({x, 0}), {0, 0, 10, 10});
  r.drawImage("a.png", {0, 0, 10, 10}, q, 1, std::nullopt);
  r.drawText({"Sans", 20}, text, q, 1, engine::Rect{0, 0, 100, 100});
  r.drawLine({0, 0}, {5, 5}, 2, {1, 0, 0, 1}, std::nullopt);
  r.fillRect({0, 0, 960, 640}, {0, 0, 0, 0.5f});
}

}  // namespace

TEST(DrawRecord, TheSameFrameTwiceIsTheSameAndAnyChangedArgumentIsNot) {
  DrawRecord a, b, moved, retexted;
  drawFrame(a, 0);
  drawFrame(b, 0);
  drawFrame(moved, 0.5f);
  drawFrame(retexted, 0, "再见");
  EXPECT_TRUE(a.sameAs(b));
  EXPECT_FALSE(a.sameAs(moved));
  EXPECT_FALSE(a.sameAs(retexted));
  DrawRecord empty;
  EXPECT_FALSE(a.sameAs(empty));
}

TEST(DrawRecord, ReplaysEveryCallWithItsArgumentsOntoAnotherCanvas) {
  DrawRecord original, copy;
  drawFrame(original, 3);
  original.replay(copy);
  EXPECT_EQ(copy.size(), 4u);
  EXPECT_TRUE(copy.sameAs(original));
}
