#include "engine/app/Engine.h"

#include <stdexcept>

#include "engine/app/ErrorBoundary.h"
#include "engine/scene/DrawList.h"

namespace engine {

namespace {

Engine* currentEngine = nullptr;

// Stand-ins for a platform that gives no sound, no alerts or no images (unit tests).
class SilentAudio : public AudioBackend {
 public:
  void playMusic(std::uint64_t, const std::string&, bool) override {}
  void pauseMusic(std::uint64_t) override {}
  void resumeMusic(std::uint64_t) override {}
  void playEffect(std::uint64_t, const std::string&) override {}
  bool playVoice(std::uint64_t, const std::string&) override { return true; }
  void pause(std::uint64_t) override {}
  void resume(std::uint64_t) override {}
  void stop(std::uint64_t) override {}
  bool alive(std::uint64_t) override { return true; }
  bool paused(std::uint64_t) override { return false; }
  void suspendOutput() override {}
  void restoreOutput() override {}
};

class NoAlerts : public AlertBackend {
 public:
  void show(const AlertSpec&) override {}
};

class NoAssets : public Assets {
 public:
  Size imageSize(const std::string&) override { return {}; }
  Size textSize(const FontSpec&, const std::string&) override { return {}; }
  std::optional<std::string> readText(const std::string&) override { return std::nullopt; }
};

Platform withFallbacks(Platform p) {
  static SilentAudio silentAudio;
  static NoAlerts noAlerts;
  static NoAssets noAssets;
  if (!p.audio) p.audio = &silentAudio;
  if (!p.alerts) p.alerts = &noAlerts;
  if (!p.assets) p.assets = &noAssets;
  return p;
}

}  // namespace

Engine::Engine(const Platform& platform)
    : platform_(withFallbacks(platform)),
      audio_(*platform_.audio, trace_),
      alerts_(*platform_.alerts, trace_),
      director_(trace_) {
  if (currentEngine) throw std::logic_error("only one engine may run at a time");
  currentEngine = this;
  trace_.setClock([this] { return toSeconds(now()); });
}

Engine::~Engine() {
  touch_.reset();
  // Scenes go while the engine is still current: their nodes' destructors may reach it.
  director_.dropScenes();
  Node::collectRemoved();
  currentEngine = nullptr;
}

Engine& Engine::current() {
  if (!currentEngine) throw std::logic_error("no engine is running");
  return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

bool Engine::inputBlocked() const {
  return alerts_.open() || director_.inTransition() || !director_.runningScene();
}

namespace {
// Counts the dispatches under way while game code runs.
struct InGameCode {
  explicit InGameCode(int& depth) : depth_(depth) { ++depth_; }
  ~InGameCode() { --depth_; }
  int& depth_;
};
}  // namespace

void Engine::afterDispatch() {
  // Only the outermost dispatch applies changes: a nested one (a platform answering an alert inside the
  // handler that opened it) must not destroy the scene the outer handler still runs in.
  if (depth_ > 0) return;
  director_.applyPendingChange();
  Node::collectRemoved();
}

void Engine::dispatch(const std::function<void()>& work) {
  {
    InGameCode in(depth_);
    guarded(work);
  }
  afterDispatch();
}

void Engine::touchDown(Vec2 point) {
  if (touch_) return;  // single touch: a second finger is ignored
  touch_ = ActiveTouch{};
  touch_->start = point;
  if (inputBlocked()) {
    touch_->ignored = true;
    return;
  }
  offerTouch(point);
  afterDispatch();
}

void Engine::offerTouch(Vec2 point) {
  InGameCode in(depth_);
  auto items = drawList(*director_.runningScene());
  Touch t{point, point};
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Node* node = const_cast<Node*>(it->node);
    if (!node->touchEnabled() || !node->hitTest(point)) continue;
    auto life = node->lifeToken();
    if (life.expired()) continue;  // removed by an earlier node's handler during this offer
    TouchClaim claim = TouchClaim::Pass;
    guarded([&] { claim = node->touchBegan(t); });
    if (claim == TouchClaim::Take) {
      touch_->claimer = node;
      touch_->claimerLife = life;
      return;
    }
  }
}

bool Engine::claimerGone(const std::optional<ActiveTouch>& touch) const {
  // A claimer that left the running scene (removed, or its scene replaced) hears no more of the touch.
  return !touch || touch->ignored || !touch->claimer || touch->claimerLife.expired() ||
         director_.inTransition() || touch->claimer->scene() != director_.runningScene();
}

void Engine::cancelIfInterrupted() {
  // An alert that opened while a touch was under way ends that touch for its claimer as a cancel, so the
  // alert's scene gets no end (no click) while the alert is shown.
  if (!alerts_.open() || claimerGone(touch_)) return;
  touch_->ignored = true;
  Node* claimer = touch_->claimer;
  dispatch([&] { claimer->touchCancelled(); });
}

void Engine::touchMove(Vec2 point) {
  cancelIfInterrupted();
  if (claimerGone(touch_)) return;
  Node* claimer = touch_->claimer;
  Touch t{point, touch_->start};
  dispatch([&] { claimer->touchMoved(t); });
}

void Engine::touchUp(Vec2 point) {
  cancelIfInterrupted();
  if (!touch_) return;
  auto ended = touch_;
  touch_.reset();
  if (claimerGone(ended)) return;
  Touch t{point, ended->start};
  dispatch([&] { ended->claimer->touchEnded(t); });
}

void Engine::touchCancel() {
  cancelIfInterrupted();
  if (!touch_) return;
  auto ended = touch_;
  touch_.reset();
  if (claimerGone(ended)) return;
  dispatch([&] { ended->claimer->touchCancelled(); });
}

void Engine::key(Key key) {
  if (inputBlocked()) return;
  Scene* scene = director_.runningScene();
  if (!scene->keyEnabled() || !scene->onKey) return;
  dispatch([&] { scene->onKey(key); });
}

void Engine::enterBackground() {
  audio_.suspendOutput();
  if (relay_) dispatch([&] { relay_("APP_ENTER_BACKGROUND_EVENT"); });
}

void Engine::enterForeground() {
  audio_.restoreOutput();
  if (relay_) dispatch([&] { relay_("APP_ENTER_FOREGROUND_EVENT"); });
}

void Engine::step() {
  // A change asked by game code run outside a dispatch (an alert answer from the platform) comes before
  // the old scene's next frame.
  afterDispatch();
  ++frame_;
  {
    InGameCode in(depth_);
    director_.tick();
  }
  afterDispatch();
}

void Engine::draw(Canvas& canvas) const { director_.draw(canvas, platform_.designSize); }

void Engine::requestExit() {
  if (exitRequested_) return;
  exitRequested_ = true;
  trace_.write("exit");
}

}  // namespace engine
