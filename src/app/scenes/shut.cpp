#include "app/scenes/shut.h"

#include <array>

#include "app/progress/Progress.h"
#include "app/scenes/Layout.h"
#include "app/scenes/Screens.h"
#include "config.h"
#include "engine/app/Log.h"
#include "engine/scene/Sprite.h"

using namespace std::chrono_literals;
using engine::Vec2;

namespace {

constexpr int kLevels = 8;
constexpr engine::Size kTileSize{197, 209};
constexpr Vec2 kUnlockedFrame{90.5f, 123.1f};
constexpr Vec2 kLockedFrame{90.5f, 113.1f};  // 10 units lower
constexpr Vec2 kLeftOfNumber{37.51f, 104.5f};
constexpr Vec2 kRightOfNumber{140.32f, 104.5f};
constexpr Vec2 kTensDigit{73.17f, 104.71f};
constexpr Vec2 kOnesDigit{105.05f, 104.71f};
constexpr std::array<Vec2, 5> xing_postion{
    {{22, 33.5f}, {58, 37.5f}, {96, 41.4f}, {134, 38.5f}, {172, 37.5f}}};

const engine::AlertSpec kDataClearQuestion{
    "数据清除", "小朋友恭喜你已经通过所有的关卡，是否清除所有的数据，“确定” 是 ，“取消” 否 ", "YES", "NO"};

// Lower-left corner of tile n: four tiles a row, two rows.
Vec2 tileCorner(int n) {
  int column = (n - 1) % 4, row = (n - 1) / 4;
  return {layout::cx() - 412 + 215.f * column, layout::kTop - 300 - 265.f * row};
}

int tensDigit(int n) { return n < 10 ? 0 : n / 10; }
int onesDigit(int n) { return n < 10 ? n : n % 10; }
// Gold digits for unlocked levels, grey for locked ones.
std::string digitImage(int digit, bool unlocked) {
  return std::string(unlocked ? "shut/0" : "shut/") + std::to_string(digit) + ".png";
}

void addImage(engine::Node& parent, const std::string& path, Vec2 at) {
  parent.add<engine::Sprite>(path).setPosition(at);
}

void goHome() { screens::show("home1", engine::Transition::Fade); }

void openLevel(int n) {
  engine::log("金色 解锁", std::to_string(n));
  config::game_int = n;
  config::game_int_shut = 1;
  controls::playClick();
  screens::show("game" + std::to_string(n), engine::Transition::Fade);
}

// A level with five stars unlocks the level after it (level 8 unlocks the spare pair 9).
void unlockAfter(int n) {
  if (config::game_xint[n - 1].starCount() >= 5) config::game_xint[n].flag = true;
}

}  // namespace

shut::shut() : Scene("shut") {
  controls::setBackKey(*this, goHome);
  add<engine::Sprite>("shut/bg.png").setPosition(layout::cx(), layout::kMiddleY);
  addTiles();
  auto toggle = controls::addSpeakerToggle(*this);
  born5 = toggle.on;
  born6 = toggle.off;
  controls::addBackButton(*this, [] {
    engine::audio().stopAllEffects();
    controls::playClick();
    goHome();
  });
  progress::saveProgress();
  if (config::game_xint[kLevels - 1].starCount() >= 1) after(3s, [this] { askDataClear(); });
  controls::addExitButton(*this);
}

void shut::addTiles() {
  for (int n = 1; n <= kLevels; ++n) {
    unlockAfter(n);
    addChild(createShut(n)).setPosition(tileCorner(n));
  }
}

std::unique_ptr<engine::Node> shut::createShut(int n) {
  auto tile = std::make_unique<engine::Node>();
  if (config::game_xint[n - 1].unlocked()) {
    addUnlockedContents(*tile, n);
  } else {
    addLockedContents(*tile, n);
  }
  tile->setContentSize(kTileSize);
  return tile;
}

void shut::addUnlockedContents(engine::Node& tile, int n) {
  auto& frame = tile.add<engine::Button>("shut/frame2.png");
  frame.setPosition(kUnlockedFrame);
  frame.onClick = [n](Vec2) { openLevel(n); };
  addImage(tile, "shut/0di.png", kLeftOfNumber);
  addImage(tile, "shut/0guan.png", kRightOfNumber);
  addImage(tile, digitImage(tensDigit(n), true), kTensDigit);
  addImage(tile, digitImage(onesDigit(n), true), kOnesDigit);
  config::ProgressPair& pair = config::game_xint[n - 1];
  if (!pair.stars) pair.stars = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    addImage(tile, pair.starCount() >= slot ? "shut/xing2.png" : "shut/xing1.png", xing_postion[slot - 1]);
  }
}

void shut::addLockedContents(engine::Node& tile, int n) {
  addImage(tile, "shut/frame1.png", kLockedFrame);
  addImage(tile, "shut/di.png", kLeftOfNumber);
  addImage(tile, "shut/guan.png", kRightOfNumber);
  addImage(tile, digitImage(tensDigit(n), false), kTensDigit);
  addImage(tile, digitImage(onesDigit(n), false), kOnesDigit);
}

void shut::askDataClear() {
  engine::alerts().show(kDataClearQuestion, controls::whileRunning(*this, [](int button) {
                          if (button == 2) {
                            controls::playClick();
                            return;
                          }
                          config::game_xint = config::defaultRecord();
                          progress::saveProgress();
                          goHome();
                        }));
}
