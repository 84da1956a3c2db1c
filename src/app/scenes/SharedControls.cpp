#include "app/scenes/SharedControls.h"

#include <memory>

#include "config.h"
#include "engine/app/Engine.h"

namespace controls {

namespace {

constexpr float kShownY = 48;
constexpr float kHiddenY = -48;
constexpr const char* kExitImage = "shut/quit.png";

const engine::AlertSpec kExitQuestion{"是否退出Zindarou", "小朋友你真要退出Zindarou吗 ?", "YES", "NO"};

void showMusicState(const SpeakerToggle& toggle) {
  toggle.on->setPositionY(config::horn_true ? kShownY : kHiddenY);
  toggle.off->setPositionY(config::horn_true ? kHiddenY : kShownY);
}

void answerExitQuestion(int button, const ExitHooks& hooks) {
  if (button == 1) {
    engine::engine().requestExit();  // nothing is saved on the way out
    return;
  }
  if (hooks.beforeResume) hooks.beforeResume();
  engine::director().resume();
  engine::audio().resumeAllEffects();
  playClick();
}

}  // namespace

void playClick() { engine::audio().playEffect(kClickSound); }

SpeakerToggle addSpeakerToggle(engine::Scene& scene) {
  float x = config::anchorPoint(config::Anchor::Speaker).x;
  SpeakerToggle toggle;
  toggle.on = &scene.add<engine::Button>(config::images_horn);
  toggle.off = &scene.add<engine::Button>(config::images_horn2);
  toggle.on->setPosition(x, kHiddenY);
  toggle.off->setPosition(x, kHiddenY);
  showMusicState(toggle);
  toggle.on->onClick = [toggle](engine::Vec2) {
    config::horn_true = false;
    showMusicState(toggle);
    engine::audio().pauseMusic(config::bg_sound);
  };
  toggle.off->onClick = [toggle](engine::Vec2) {
    config::horn_true = true;
    showMusicState(toggle);
    engine::audio().resumeMusic(config::bg_sound);
  };
  return toggle;
}

engine::Button& addBackButton(engine::Scene& scene, std::function<void()> onTap) {
  auto& button = scene.add<engine::Button>(config::images_page_up);
  button.setPosition(config::anchorPoint(config::Anchor::Back));
  button.onClick = [onTap = std::move(onTap)](engine::Vec2) { onTap(); };
  return button;
}

void setBackKey(engine::Scene& scene, std::function<void()> onBack) {
  scene.setKeyEnabled(true);
  scene.onKey = [onBack = std::move(onBack)](engine::Key key) {
    if (key == engine::Key::Back) onBack();
  };
}

engine::Button& addExitButton(engine::Scene& scene, ExitHooks hooks) {
  auto& button = scene.add<engine::Button>(kExitImage);
  button.setPosition(config::anchorPoint(config::Anchor::Exit));
  engine::Scene* asking = &scene;
  button.onClick = [asking, hooks = std::move(hooks)](engine::Vec2) {
    if (hooks.beforePause) hooks.beforePause();
    engine::director().pause();
    engine::audio().pauseAllEffects();
    engine::alerts().show(kExitQuestion,
                          whileRunning(*asking, [hooks](int button) { answerExitQuestion(button, hooks); }));
  };
  return button;
}

std::function<void(int)> whileRunning(engine::Scene& scene, std::function<void(int)> answer) {
  return [asking = &scene, life = scene.lifeToken(), answer = std::move(answer)](int button) {
    if (!life.expired() && engine::director().runningScene() == asking) answer(button);
  };
}

}  // namespace controls
