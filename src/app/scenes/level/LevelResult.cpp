// The level result: rays, box and text grow in, the stars earned fly into the box, the progress record takes
// the level's result in memory, and the level-select screen follows by itself.

#include <algorithm>
#include <cmath>

#include "app/scenes/Layout.h"
#include "app/scenes/level/LevelFrame.h"
#include "config.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"

namespace level {

namespace {

using namespace std::chrono_literals;

constexpr float kRayTurn = -11;       // degrees per frame
constexpr float kGrowthStep = 0.01f;  // rays and box, per frame
constexpr float kUnrollStep = 0.02f;  // the text's height, per frame
constexpr int kFailureReturn = 8;     // seconds
constexpr int kSuccessReturn = 10;    // seconds, plus one per star

engine::Sprite& addGrowing(engine::Node& layer, const char* image) {
  auto& sprite = layer.add<engine::Sprite>(image);
  sprite.setPosition(layout::cx(), 300);
  sprite.setScale(0.01f);
  return sprite;
}

void flyStarIntoBox(engine::Node& layer) {
  auto& star = layer.add<engine::Sprite>(kStarImage);
  star.setPosition(layer.toLocal({layout::cx() - 381, 596}));  // by the score label on the screen
  star.run(engine::RotateTo{1s, 3600});
  star.run(engine::FadeOut{1s});
  star.run(engine::MoveTo{0.7s, {layout::cx(), 300}});
  engine::audio().playEffect(kRightSound);
}

}  // namespace

std::string resultText(int level, int errors) {
  if (errors >= kErrorsThatFail) {
    return "小朋友本次关卡你错误 " + std::to_string(errors) +
           " 次，没有获得解锁下一关卡的条件，不能获得星星哦！";
  }
  const char* unlocked =
      level == 8 ? "小朋友恭喜你成功解锁所有关卡，并获得 " : "小朋友恭喜你成功解锁下一关卡，并获得 ";
  return unlocked + std::to_string(kErrorsThatFail - errors) + " 颗星星，继续加油哦！";
}

void LevelFrame::gotoGuang(engine::Node& layer) {
  auto& ray1 = addGrowing(layer, "shut/game/public/guang.png");
  auto& ray2 = addGrowing(layer, "shut/game/public/guang.png");
  auto& box = addGrowing(layer, "shut/game/public/xiangzi.png");
  engine::audio().playEffect(kResultSound);
  auto& text = layer.add<engine::BitmapLabel>(kResultFont, "", engine::TextAlign::Center, 700.f);
  text.setPosition(layout::cx(), 480);
  text.setScaleY(0);
  auto growing = std::make_shared<bool>(true);  // growth phase

  text.setText(resultText(level_, cuo_int));
  if (cuo_int < kErrorsThatFail) {
    int stars = kErrorsThatFail - cuo_int;
    text.after(4s, [this, &text, &layer, stars] { scheduleFlyingStars(text, layer, stars); });
    awardLevel(stars);
    returnAfter(text, kSuccessReturn + stars);
  } else {
    returnAfter(text, kFailureReturn);
  }

  // The rays turn from the frame after this one on, for as long as the scene runs.
  const auto started = now();
  ray1.onUpdate([this, started, &ray1, &ray2, &box, &text, growing] {
    if (now() == started) return;
    ray1.setRotation(std::fmod(ray1.rotation() + kRayTurn, 360.f));
    ray2.setRotation(ray1.rotation() + 11);
    if (!*growing) return;
    if (ray1.scaleX() < 1) {
      float s = std::min(1.f, ray1.scaleX() + kGrowthStep);
      ray1.setScale(s), ray2.setScale(s), box.setScale(s);
    } else if (text.scaleY() < 1) {
      text.setScaleY(std::min(1.f, text.scaleY() + kUnrollStep));
    } else {
      *growing = false;
    }
  });
}

void LevelFrame::scheduleFlyingStars(engine::Node& timer, engine::Node& layer, int stars) {
  for (int i = 1; i <= stars; ++i) {
    timer.after(std::chrono::seconds(i), [&layer] { flyStarIntoBox(layer); });
  }
}

// Unlocks the next level (for level 8 the spare pair 9) and keeps the better star count. Nothing is saved:
// the level-select screen saves when it is built.
void LevelFrame::awardLevel(int stars) {
  int current = config::game_int;
  if (current < 1) return;
  auto& record = config::game_xint;
  if (record.size() < static_cast<size_t>(current + 1)) record.resize(static_cast<size_t>(current + 1));
  record[static_cast<size_t>(current)].flag = true;
  auto& pair = record[static_cast<size_t>(current - 1)];
  if (pair.starCount() < stars) pair.stars = stars;
}

void LevelFrame::returnAfter(engine::Node& timer, int seconds) {
  timer.after(std::chrono::seconds(seconds), [this] { leaveToLevelSelect(); });
}

}  // namespace level
