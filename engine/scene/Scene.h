#pragma once
// Scene: the root of one screen's node tree, with its own clock.
//  - The clock advances one frame at a time while the scene runs and stands still while it is paused; timers,
//    actions and per-frame updates all follow it.
//  - Each frame: due callbacks, then actions, then per-frame updates.
//  - The back key reaches the scene only after it switched key events on.

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/time/Scheduler.h"

namespace engine {

enum class Key { Back };

class Scene : public Node {
 public:
  // `name` is the screen's class name, used in traces.
  explicit Scene(std::string name);
  ~Scene() override;

  NodeKind kind() const override { return NodeKind::Scene; }
  const std::string& name() const { return name_; }

  Micros now() const { return now_; }
  Scheduler& scheduler() { return scheduler_; }

  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool paused() const { return paused_; }

  // Advances the clock by one frame and runs what falls due (nothing while paused).
  void tick();

  void setKeyEnabled(bool on) { keyEnabled_ = on; }
  bool keyEnabled() const { return keyEnabled_; }
  std::function<void(Key)> onKey;

  bool hitTest(Vec2) const override { return false; }

 private:
  std::string name_;
  Scheduler scheduler_;
  std::int64_t frame_ = 0;
  Micros now_{0};
  bool paused_ = false;
  bool keyEnabled_ = false;
};

}  // namespace engine
