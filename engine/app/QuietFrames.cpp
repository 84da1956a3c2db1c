#include "engine/app/QuietFrames.h"

#include <algorithm>

#include "engine/app/Engine.h"

namespace engine {

namespace {

bool somethingRuns(const Node& node) {
  if (node.hasActions() || node.updating()) return true;
  return std::any_of(node.children().begin(), node.children().end(),
                     [](const auto& child) { return somethingRuns(*child); });
}

// The number of the first frame that begins at or after `time` (frame n begins at frameStart(n)).
std::int64_t firstFrameFrom(Micros time) {
  constexpr std::int64_t perSecond = kFramesPerSecond, micros = 1'000'000;
  return std::max<std::int64_t>(0, (time.count() * perSecond + micros - 1) / micros);
}

}  // namespace

std::optional<std::int64_t> quietFrames(Engine& engine) {
  Director& director = engine.director();
  if (director.inTransition()) return 0;
  Scene* scene = director.runningScene();
  if (!scene || scene->paused()) return std::nullopt;
  if (somethingRuns(*scene)) return 0;
  auto due = scene->scheduler().nextDue();
  if (!due) return std::nullopt;
  // The scene's clock stands at the start of its current frame; its callback runs in the first frame whose
  // start is at or after its due time.
  return std::max<std::int64_t>(0, firstFrameFrom(*due) - firstFrameFrom(scene->now()) - 1);
}

}  // namespace engine
