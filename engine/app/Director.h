#pragma once
// Director: the one running scene and the changes between scenes.
//  - A change asked for inside a handler takes effect when that handler returns; the old scene and its nodes
//    stay valid until then.
//  - A change at once replaces the scene in the same frame. A fade lasts 0.8 s: 0.4 s to black over the old
//    scene, 0.4 s from black over the new one.
//  - When a change starts the old scene counts as left: its callbacks, actions and updates stop and it takes
//    no input. The new scene runs from its build (its timers count) but takes no input until the fade ends.
//  - While a fade runs, further changes are ignored.
//  - Pausing the running scene freezes its callbacks, actions and updates; resuming continues them.
//  - Traced as "scene NAME" or "scene NAME fade 0.8" when the new scene is shown or its fade begins.

#include <memory>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace engine {

class Trace;

enum class Transition { None, Fade };

class Director {
 public:
  explicit Director(const Trace& trace) : trace_(trace) {}
  ~Director();

  void replaceScene(std::unique_ptr<Scene> scene, Transition transition = Transition::None);
  Scene* runningScene() const { return running_.get(); }
  bool inTransition() const { return static_cast<bool>(outgoing_) || fadeFrames_ > 0; }

  void pause();
  void resume();

  // Engine internals.
  void applyPendingChange();
  void dropScenes();  // at shutdown
  void tick();
  void draw(Canvas& canvas, Size designSize) const;

  static constexpr Seconds kFadeDuration{0.8};

 private:
  const Trace& trace_;
  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> outgoing_;  // drawn during the first half of a fade
  std::unique_ptr<Scene> pending_;
  Transition pendingTransition_ = Transition::None;
  std::int64_t fadeFrames_ = 0;  // frames left in the current fade
};

}  // namespace engine
