#pragma once
// Alerts: a modal question with a title, a message and two buttons, answered later through a callback with
// the number (1 or 2) of the button pressed.
//  - One alert at a time; while it is open no touch and no back key reaches the scene.
//  - A platform that dismisses an alert without an answer counts as button 2.
//  - Traced as "alert open TITLE | MESSAGE | B1 | B2" and "alert answer N".

#include <functional>
#include <string>

namespace engine {

class Trace;

struct AlertSpec {
  std::string title;
  std::string message;
  std::string button1;
  std::string button2;
};

class AlertBackend {
 public:
  virtual ~AlertBackend() = default;
  // Shows the alert; the platform later calls Alerts::answer (on the main thread) with 1 or 2.
  virtual void show(const AlertSpec& spec) = 0;
};

class Alerts {
 public:
  Alerts(AlertBackend& backend, const Trace& trace) : backend_(backend), trace_(trace) {}

  void show(const AlertSpec& spec, std::function<void(int button)> onAnswer);
  bool open() const { return open_; }
  const AlertSpec& current() const { return spec_; }
  // Delivers the answer of the open alert; any number but 1 counts as 2. Nothing when none is open.
  void answer(int button);

 private:
  AlertBackend& backend_;
  const Trace& trace_;
  bool open_ = false;
  AlertSpec spec_;
  std::function<void(int)> onAnswer_;
};

}  // namespace engine
