#pragma once
// Time: durations are std::chrono values in the interfaces; clocks count whole microseconds, so two timers of
// equal delay started in the same handler fall due at exactly the same instant.
//  - The engine runs 60 frames per second; frame n begins at n * 1'000'000 / 60 microseconds (rounded down).

#include <chrono>
#include <cmath>
#include <cstdint>

namespace engine {

using Seconds = std::chrono::duration<double>;
using Micros = std::chrono::microseconds;

inline constexpr int kFramesPerSecond = 60;

inline Micros toMicros(Seconds s) { return std::chrono::round<Micros>(s); }
inline double toSeconds(Micros m) { return std::chrono::duration<double>(m).count(); }
inline Micros frameStart(std::int64_t frame) { return Micros(frame * 1'000'000 / kFramesPerSecond); }
// Whole frames that cover a span, rounded to the nearest frame.
inline std::int64_t framesIn(Seconds s) {
  return static_cast<std::int64_t>(std::llround(s.count() * kFramesPerSecond));
}

}  // namespace engine
