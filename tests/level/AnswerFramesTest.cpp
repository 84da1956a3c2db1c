// Answer frame sets: each mode's frames, in entry order, with their images, points and visibility.

#include <gtest/gtest.h>

#include "app/scenes/level/AnswerFrames.h"
#include "engine/platform/headless/TestHarness.h"

namespace {

constexpr const char* W = level::kWhiteFrame;
constexpr const char* W2 = level::kWhite2Frame;
constexpr const char* G1 = level::kGreen1Frame;
constexpr const char* G2 = level::kGreen2Frame;

struct Entry {
  const char* image;
  float dx;  // from the screen's centre
  float y;
  bool shown;
};

struct ModeCase {
  int mode;
  std::vector<Entry> entries;
};

std::vector<Entry> row(const char* image, std::vector<float> xs, float y, bool shown) {
  std::vector<Entry> out;
  for (float x : xs) out.push_back({image, x, y, shown});
  return out;
}

std::vector<Entry> join(std::initializer_list<std::vector<Entry>> rows) {
  std::vector<Entry> out;
  for (const auto& r : rows) out.insert(out.end(), r.begin(), r.end());
  return out;
}

const std::vector<float> three = {-280, 1, 290};
const std::vector<float> four = {-360, -120, 120, 360};

// A screen wider than the design width, so that every x must follow the centre.
engine::HarnessOptions wideScreen() { return {.screen = {1136, 640}}; }

}  // namespace

class AnswerFrameSet : public ::testing::TestWithParam<ModeCase> {};

TEST_P(AnswerFrameSet, AddsItsFramesInEntryOrderAndReturnsThem) {
  engine::TestHarness h(wideScreen());
  h.show(std::make_unique<engine::Scene>("game3"));
  auto& node = h.scene()->add<engine::Node>();
  const auto& expected = GetParam().entries;
  level::FrameList frames = level::gotoSp(node, GetParam().mode);
  ASSERT_EQ(frames.size(), static_cast<int>(expected.size()));
  ASSERT_EQ(node.children().size(), expected.size());
  const float cx = h.designWidth() / 2;
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    engine::Node& frame = frames(static_cast<int>(i + 1));
    EXPECT_EQ(&frame, node.children()[i].get());
    EXPECT_EQ(frame.imagePath(), expected[i].image);
    EXPECT_FLOAT_EQ(frame.position().x, cx + expected[i].dx);
    EXPECT_FLOAT_EQ(frame.position().y, expected[i].y);
    EXPECT_EQ(frame.visible(), expected[i].shown);
    EXPECT_EQ(frame.scaleX(), 1);
    EXPECT_EQ(frame.rotation(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, AnswerFrameSet,
    ::testing::Values(ModeCase{3, join({row(W2, three, 320, true), row(G1, three, 320, false)})},
                      ModeCase{4, join({row(W, four, 320, true), row(G2, four, 320, false)})},
                      ModeCase{6, join({row(W2, three, 412.96f, true),
                                        row(W2, {-280, 8.19f, 288.19f}, 142.96f, true),
                                        row(G2, three, 412.96f, false), row(G2, three, 142.96f, false)})},
                      ModeCase{7, join({row(W2, three, 412.96f, true), row(W, three, 142.96f, true),
                                        row(G2, three, 412.96f, false), row(G1, three, 142.96f, false)})},
                      ModeCase{8, join({row(G2, four, 412.96f, true), row(W2, four, 141.96f, true)})},
                      ModeCase{9, join({row(W, four, 412.96f, true), row(W2, four, 141.96f, true),
                                        row(G2, four, 412.96f, false), row(G1, four, 142.96f, false)})}),
    [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST(AnswerFrameSet, AnyOtherModeGivesAnEmptyListAndAddsNothing) {
  engine::TestHarness h;
  h.show(std::make_unique<engine::Scene>("game3"));
  auto& node = h.scene()->add<engine::Node>();
  for (int mode : {5, 0, 1, 2, 10, -3}) {
    EXPECT_TRUE(level::gotoSp(node, mode).empty()) << "mode " << mode;
  }
  EXPECT_TRUE(node.children().empty());
}

TEST(AnswerFrameSet, TwoCallsLeaveTwoSetsAndTheCallerMayKeepItsOwnNodesAfterTheLastEntry) {
  engine::TestHarness h;
  h.show(std::make_unique<engine::Scene>("game3"));
  auto& node = h.scene()->add<engine::Node>();
  auto first = level::gotoSp(node, 8);
  auto second = level::gotoSp(node, 8);
  EXPECT_EQ(node.children().size(), 16u);
  EXPECT_NE(&first(1), &second(1));
  auto& piece = node.add<engine::Node>();
  second.append(piece);
  EXPECT_EQ(&second(9), &piece);
}
