#include "engine/time/Scheduler.h"

#include "engine/app/ErrorBoundary.h"

namespace engine {

void Scheduler::schedule(Micros due, std::weak_ptr<void> owner, std::function<void()> callback) {
  entries_.insert(Entry{due, nextSequence_++, std::move(owner), std::move(callback)});
}

void Scheduler::runDue(Micros now, const std::function<bool()>& halted) {
  while (!entries_.empty() && entries_.begin()->due <= now && !halted()) {
    auto node = entries_.extract(entries_.begin());
    Entry& entry = node.value();
    if (entry.owner.expired()) continue;
    guarded([&] { entry.callback(); });
  }
}

std::optional<Micros> Scheduler::nextDue() const {
  if (entries_.empty()) return std::nullopt;
  return entries_.begin()->due;
}

}  // namespace engine
