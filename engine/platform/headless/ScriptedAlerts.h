#pragma once
// ScriptedAlerts: an alert backend that shows nothing; the answer comes from a script or a test, which hands
// it to Alerts::answer inside Engine::dispatch.
//  - It remembers every alert it was asked to show, in order.

#include <vector>

#include "engine/alert/Alerts.h"

namespace engine {

class ScriptedAlerts : public AlertBackend {
 public:
  void show(const AlertSpec& spec) override { shown_.push_back(spec); }
  const std::vector<AlertSpec>& shown() const { return shown_; }

 private:
  std::vector<AlertSpec> shown_;
};

}  // namespace engine
