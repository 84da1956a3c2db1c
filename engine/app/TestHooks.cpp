#include "engine/app/TestHooks.h"

namespace engine {

namespace {
EnterHook& installed() {
  static EnterHook hook;
  return hook;
}
}  // namespace

void setEnterHook(EnterHook hook) { installed() = std::move(hook); }
const EnterHook& enterHook() { return installed(); }

}  // namespace engine
