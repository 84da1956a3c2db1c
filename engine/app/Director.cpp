#include "engine/app/Director.h"

#include "engine/app/Trace.h"
#include "engine/scene/DrawList.h"

namespace engine {

namespace {
const std::int64_t kFadeFrames = framesIn(Director::kFadeDuration);
}

Director::~Director() { dropScenes(); }

void Director::dropScenes() {
  pending_.reset();
  outgoing_.reset();
  running_.reset();
  fadeFrames_ = 0;
}

void Director::replaceScene(std::unique_ptr<Scene> scene, Transition transition) {
  if (!scene || pending_ || inTransition()) return;
  pending_ = std::move(scene);
  pendingTransition_ = transition;
}

void Director::applyPendingChange() {
  if (!pending_) return;
  bool fade = pendingTransition_ == Transition::Fade && running_;
  trace_.write("scene " + pending_->name() + (fade ? " fade 0.8" : ""));
  if (fade) {
    outgoing_ = std::move(running_);
    fadeFrames_ = kFadeFrames;
  }
  running_ = std::move(pending_);
}

void Director::pause() {
  if (running_) running_->pause();
}

void Director::resume() {
  if (running_) running_->resume();
}

void Director::tick() {
  if (running_) running_->tick();
  if (fadeFrames_ > 0) {
    --fadeFrames_;
    if (fadeFrames_ <= kFadeFrames / 2) outgoing_.reset();
  }
}

void Director::draw(Canvas& canvas, Size designSize) const {
  const Scene* shown = running_.get();
  float black = 0;
  if (fadeFrames_ > 0) {
    float half = static_cast<float>(kFadeFrames) / 2;
    float left = static_cast<float>(fadeFrames_);
    if (outgoing_) {
      shown = outgoing_.get();
      black = (kFadeFrames - left) / half;
    } else {
      black = left / half;
    }
  }
  if (shown) drawScene(*shown, canvas);
  if (black > 0)
    canvas.fillRect({0, 0, designSize.width, designSize.height}, {0, 0, 0, std::min(1.f, black)});
}

}  // namespace engine
