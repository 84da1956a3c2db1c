#include "engine/alert/Alerts.h"

#include "engine/app/ErrorBoundary.h"
#include "engine/app/Trace.h"

namespace engine {

void Alerts::show(const AlertSpec& spec, std::function<void(int)> onAnswer) {
  if (open_) return;
  trace_.write("alert open " + spec.title + " | " + spec.message + " | " + spec.button1 + " | " +
               spec.button2);
  open_ = true;
  spec_ = spec;
  onAnswer_ = std::move(onAnswer);
  backend_.show(spec);
}

void Alerts::answer(int button) {
  if (!open_) return;
  int chosen = button == 1 ? 1 : 2;
  trace_.write("alert answer " + std::to_string(chosen));
  open_ = false;
  auto callback = std::move(onAnswer_);
  onAnswer_ = nullptr;
  if (callback) guarded([&] { callback(chosen); });
}

}  // namespace engine
