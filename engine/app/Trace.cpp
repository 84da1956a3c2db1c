#include "engine/app/Trace.h"

#include <cstdio>

namespace engine {

void Trace::write(const std::string& event) const {
  if (!sink_) return;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "t=%.3f ", clock_ ? clock_() : 0.0);
  sink_(stamp + event);
}

}  // namespace engine
