#pragma once
// Trace: one line per observable event ("t=SECONDS EVENT ..."), for the headless script driver and tests.
//  - Lines are written only when a sink is set; the time is the engine's clock, to three decimals.

#include <functional>
#include <string>

namespace engine {

class Trace {
 public:
  using Sink = std::function<void(const std::string& line)>;
  void setSink(Sink sink) { sink_ = std::move(sink); }
  void setClock(std::function<double()> seconds) { clock_ = std::move(seconds); }
  bool enabled() const { return static_cast<bool>(sink_); }
  void write(const std::string& event) const;

 private:
  Sink sink_;
  std::function<double()> clock_;
};

}  // namespace engine
