#include "app/scenes/level/AnswerFrames.h"

#include <map>
#include <vector>

#include "app/scenes/Layout.h"
#include "engine/app/Engine.h"
#include "engine/scene/Sprite.h"

namespace level {

namespace {

// One row of frames: x measured from the screen's centre, all at one height.
struct FrameRow {
  const char* image;
  std::vector<float> xs;
  float y;
  bool shown;
};

const std::vector<float> kRowOfThree = {-280, 1, 290};
const std::vector<float> kRowOfFour = {-360, -120, 120, 360};
constexpr float kTop = 412.96f;
constexpr float kBottom = 142.96f;
constexpr float kLowBottom = 141.96f;  // the bottom row of the four-column sets

const std::map<int, std::vector<FrameRow>>& layouts() {
  static const std::map<int, std::vector<FrameRow>> modes = {
      {3, {{kWhite2Frame, kRowOfThree, 320, true}, {kGreen1Frame, kRowOfThree, 320, false}}},
      {4, {{kWhiteFrame, kRowOfFour, 320, true}, {kGreen2Frame, kRowOfFour, 320, false}}},
      {6,
       {{kWhite2Frame, kRowOfThree, kTop, true},
        {kWhite2Frame, {-280, 8.19f, 288.19f}, kBottom, true},
        {kGreen2Frame, kRowOfThree, kTop, false},
        {kGreen2Frame, kRowOfThree, kBottom, false}}},
      {7,
       {{kWhite2Frame, kRowOfThree, kTop, true},
        {kWhiteFrame, kRowOfThree, kBottom, true},
        {kGreen2Frame, kRowOfThree, kTop, false},
        {kGreen1Frame, kRowOfThree, kBottom, false}}},
      {8, {{kGreen2Frame, kRowOfFour, kTop, true}, {kWhite2Frame, kRowOfFour, kLowBottom, true}}},
      {9,
       {{kWhiteFrame, kRowOfFour, kTop, true},
        {kWhite2Frame, kRowOfFour, kLowBottom, true},
        {kGreen2Frame, kRowOfFour, kTop, false},
        {kGreen1Frame, kRowOfFour, kBottom, false}}},
  };
  return modes;
}

}  // namespace

FrameList gotoSp(engine::Node& node, int mode) {
  FrameList frames;
  auto layout = layouts().find(mode);
  if (layout == layouts().end()) return frames;
  const float cx = layout::cx();
  for (const FrameRow& row : layout->second) {
    for (float x : row.xs) {
      auto& frame = node.add<engine::Sprite>(row.image);
      frame.setPosition(cx + x, row.y);
      frame.setVisible(row.shown);
      frames.append(frame);
    }
  }
  return frames;
}

}  // namespace level
