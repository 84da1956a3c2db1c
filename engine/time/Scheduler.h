#pragma once
// Scheduler: one-shot callbacks, each bound to a node, on a scene's clock.
//  - A callback runs only while its node is in the scene; removing the node or an ancestor drops it.
//  - It fires in the first frame whose time is at or after its due time.
//  - Callbacks due in one frame run in due-time order; equal due times run in the order they were started,
//    whatever node they are bound to.
//  - The scene's clock stops while the scene is paused, so pending callbacks freeze and then continue.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/Time.h"

namespace engine {

class Scheduler {
 public:
  void schedule(Micros due, std::weak_ptr<void> owner, std::function<void()> callback);
  // Runs, in order, every callback due at or before `now` whose owner still lives (callbacks started by these
  // callbacks included, when they are due too). Stops early, leaving the rest waiting, once `halted` says so
  // (a callback paused the scene).
  void runDue(Micros now, const std::function<bool()>& halted);
  size_t pending() const { return entries_.size(); }
  // When the earliest pending callback falls due; nothing when none is pending.
  std::optional<Micros> nextDue() const;

 private:
  struct Entry {
    Micros due;
    std::uint64_t sequence;
    std::weak_ptr<void> owner;
    std::function<void()> callback;
    bool operator<(const Entry& o) const { return due != o.due ? due < o.due : sequence < o.sequence; }
  };
  std::set<Entry> entries_;
  std::uint64_t nextSequence_ = 0;
};

}  // namespace engine
