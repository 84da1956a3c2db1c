#include "app/scenes/level/LevelFrame.h"

#include "app/scenes/Layout.h"
#include "app/scenes/Screens.h"
#include "app/scenes/SharedControls.h"
#include "app/scenes/level/AnswerFrames.h"
#include "app/scenes/level/PuzzleLayer.h"
#include "config.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/Log.h"

namespace level {

namespace {

using namespace std::chrono_literals;

// Whether the scene whose life token this is runs now with no question open. Listeners of the application
// object live for the whole run, so they keep only this token, never the scene.
bool runsUnasked(const std::weak_ptr<void>& scene) {
  auto* running = engine::director().runningScene();
  auto self = scene.lock();
  return self && running && running->lifeToken().lock() == self && !engine::alerts().open();
}

}  // namespace

std::string promptVoicePath(int level, int puzzle) {
  return "studio/titli_sound/" + std::to_string(level) + "-" + std::to_string(puzzle) + ".mp3";
}

LevelFrame::LevelFrame(std::string name, int level, engine::SoundHandle& titleSound)
    : Scene(std::move(name)), level_(level), title_sound(titleSound) {}

void LevelFrame::build(int startPuzzle) {
  controls::setBackKey(*this, [this] {
    engine::audio().stopAllEffects();
    pausePromptVoice();
    leaveToLevelSelect();
  });
  cuo_int = 0;
  addFurniture();
  addPromptLabel();
  addScoreLabel();
  node_sprite = &add<engine::Node>();
  fitPuzzleLayer(*node_sprite, layout::right());
  addControls();
  config::game_int_shut = startPuzzle;
  ask();
  controls::addExitButton(*this, {.beforePause = [this] { pausePromptVoice(); },
                                  .beforeResume = [this] { resumePromptVoice(); }});
  listenToBackgrounding();
}

void LevelFrame::addFurniture() {
  add<engine::Sprite>("Windos/home/bg2.png").setPosition(layout::cx(), 320);
  add<engine::Sprite>("shut/game_frame.png").setPosition(layout::cx() + 50, 594.1f);
  add<engine::Sprite>("shut/xing3.png").setPosition(layout::cx() - 371, 598);
}

void LevelFrame::addPromptLabel() {
  title = &add<engine::BitmapLabel>(kPromptFont, "", engine::TextAlign::Right);
  title->setPosition(layout::cx() + 77, 594);
  title->setTouchEnabled(true);
  title->onTouchBegan = [this](const engine::Touch&) {
    playPromptVoice();
    return engine::TouchClaim::Pass;
  };
}

// Until a puzzle is solved in this visit it shows the puzzles solved before the start puzzle: "+ 0".
void LevelFrame::addScoreLabel() {
  t10 = &add<engine::BitmapLabel>(kScoreFont, "+ " + std::to_string(config::game_int_shut - 1),
                                  engine::TextAlign::Right);
  t10->setPosition(layout::cx() - 355, 594);
}

void LevelFrame::addControls() {
  controls::addSpeakerToggle(*this);
  controls::addBackButton(*this, [this] {
    engine::audio().stopAllEffects();
    controls::playClick();
    pausePromptVoice();
    leaveToLevelSelect();
  });
}

void LevelFrame::listenToBackgrounding() {
  if (!engine::app) return;
  auto scene = lifeToken();
  engine::SoundHandle* voice = &title_sound;  // the level class's, not the scene's
  engine::app->addEventListener("APP_ENTER_BACKGROUND_EVENT", [scene, voice] {
    if (runsUnasked(scene) && *voice) engine::audio().pauseVoice(*voice);
  });
  engine::app->addEventListener("APP_ENTER_FOREGROUND_EVENT", [scene, voice] {
    if (runsUnasked(scene) && *voice) engine::audio().resumeVoice(*voice);
  });
}

void LevelFrame::ask() {
  engine::audio().stopAllEffects();
  callBuilder(config::game_int_shut);
  title->setText(config::promptTable(level_).at(static_cast<size_t>(config::game_int_shut - 1)));
  title->after(1s, [this] { playPromptVoice(); });
}

void LevelFrame::playPromptVoice() {
  pausePromptVoice();
  if (auto voice = engine::audio().playVoice(promptVoicePath(config::game_int, config::game_int_shut))) {
    title_sound = *voice;
  }
}

void LevelFrame::pausePromptVoice() {
  if (title_sound) engine::audio().pauseVoice(title_sound);
}

void LevelFrame::resumePromptVoice() {
  if (title_sound) engine::audio().resumeVoice(title_sound);
}

void LevelFrame::leaveToLevelSelect() { screens::show("shut", engine::Transition::Fade); }

// --- What puzzles use

engine::Node& LevelFrame::makePuzzleNode() { return node_sprite->add<engine::Node>(); }

int LevelFrame::currentPuzzle() const { return config::game_int_shut; }

void LevelFrame::playPick() { engine::audio().playEffect(kPickSound); }
void LevelFrame::playRight() { engine::audio().playEffect(kRightSound); }
void LevelFrame::playWrong() { engine::audio().playEffect(kWrongSound); }

FrameList LevelFrame::gotoSp(engine::Node& node, int mode) { return level::gotoSp(node, mode); }

void LevelFrame::logBuilder(const char* number) const { engine::log(number); }

// --- Star award and next-puzzle step

void LevelFrame::xing_(engine::Node& puzzle) {
  engine::audio().playEffect(kStarSound);
  auto& star = puzzle.add<engine::Sprite>(kStarImage);
  star.setPosition(layout::cx(), 320);
  star.setScale(0);
  xing = &star;
  star.run(engine::ScaleTo{0.5s, 2});
  star.run(engine::RotateTo{1s, 3600});
  star.after(1s, [&star, &puzzle] {
    star.run(engine::ScaleTo{1s, 0.1f});
    // It lands by the star icon on the screen, wherever the puzzle layer draws the puzzle.
    star.run(engine::MoveTo{0.7s, puzzle.toLocal({layout::cx() - 421, 596})});
    star.run(engine::FadeOut{1s});
    star.run(engine::RotateTo{1s, 3600});
  });
  star.after(2s, [this] { t10->setText("+ " + std::to_string(config::game_int_shut)); });
  star.after(4s, [this, &puzzle] {
    ++config::game_int_shut;
    gotoAsk(puzzle);
  });
}

void LevelFrame::gotoAsk(engine::Node& puzzle) {
  if (xing && xing->parent() == &puzzle) xing = nullptr;
  if (config::game_int_shut > kPuzzlesPerLevel) {
    title->setText("");
    puzzle.removeFromParent();
    gotoGuang(*node_sprite);
  } else {
    puzzle.removeFromParent();
    ask();
  }
}

}  // namespace level
