#pragma once
// Engine: the one running instance that ties the rooms together and steps the frames.
//  - One frame: the input given since the last frame has already been dispatched; a scene change asked for
//    outside any dispatch (an alert answer delivered by the platform) is applied first; then the running
//    scene's due callbacks, actions and per-frame updates; then the scene change asked for, if any; then the
//    nodes removed meanwhile are destroyed. Drawing is separate (`draw`).
//  - The scenes are destroyed while the engine is still current (their nodes may reach it as they go).
//  - Single touch: while one touch is down, further touches are ignored. A touch is offered front to back to
//    the shown, touch-enabled nodes it begins on; the first that takes it gets its moves and its end (or its
//    cancel). No touch or key reaches a scene while an alert is open or a scene change is under way; a touch
//    under way when an alert opens ends for its claimer as a cancel.
//  - The back key reaches the running scene only when that scene switched key events on.
//  - Going to the background or the foreground suspends or restores audio output, then tells the application.
//  - Every dispatch into game code runs inside the error boundary.

#include <functional>
#include <memory>
#include <optional>

#include "engine/alert/Alerts.h"
#include "engine/app/Director.h"
#include "engine/app/Trace.h"
#include "engine/audio/Audio.h"
#include "engine/core/DesignSpace.h"
#include "engine/files/Resources.h"
#include "engine/scene/Graphics.h"

namespace engine {

struct Platform {
  Assets* assets = nullptr;
  AudioBackend* audio = nullptr;
  AlertBackend* alerts = nullptr;
  Size designSize = kNarrowestDesign;
};

class Engine {
 public:
  explicit Engine(const Platform& platform);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  Assets& assets() { return *platform_.assets; }
  Audio& audio() { return audio_; }
  Alerts& alerts() { return alerts_; }
  const Alerts& alerts() const { return alerts_; }
  Director& director() { return director_; }
  Resources& resources() { return resources_; }
  Trace& trace() { return trace_; }

  Size designSize() const { return platform_.designSize; }
  void setDesignSize(Size s) { platform_.designSize = s; }

  // The engine's own clock: frames since start.
  std::int64_t frame() const { return frame_; }
  Micros now() const { return frameStart(frame_); }

  // Input, in world design coordinates.
  void touchDown(Vec2 point);
  void touchMove(Vec2 point);
  void touchUp(Vec2 point);
  void touchCancel();
  void key(Key key);
  void enterBackground();
  void enterForeground();
  // Runs game code from outside a frame (an alert answer, a platform event) inside the error boundary,
  // then applies what it asked for (when called inside another dispatch, the outer one applies it).
  void dispatch(const std::function<void()>& work);

  void step();
  void draw(Canvas& canvas) const;

  void requestExit();
  bool exitRequested() const { return exitRequested_; }

  // Application events: "APP_ENTER_BACKGROUND_EVENT" and "APP_ENTER_FOREGROUND_EVENT" are relayed here.
  using EventRelay = std::function<void(const std::string& event)>;
  void setEventRelay(EventRelay relay) { relay_ = std::move(relay); }

 private:
  struct ActiveTouch {
    Vec2 start;
    Node* claimer = nullptr;
    std::weak_ptr<void> claimerLife;
    bool ignored = false;
  };

  bool inputBlocked() const;
  bool claimerGone(const std::optional<ActiveTouch>& touch) const;
  void cancelIfInterrupted();
  void offerTouch(Vec2 point);
  void afterDispatch();

  Platform platform_;
  Trace trace_;
  Resources resources_;
  Audio audio_;
  Alerts alerts_;
  Director director_;
  EventRelay relay_;
  std::int64_t frame_ = 0;
  bool exitRequested_ = false;
  std::optional<ActiveTouch> touch_;
  int depth_ = 0;  // dispatches under way
};

// Short ways to the running engine's rooms.
inline Engine& engine() { return Engine::current(); }
inline Director& director() { return Engine::current().director(); }
inline Audio& audio() { return Engine::current().audio(); }
inline Alerts& alerts() { return Engine::current().alerts(); }
// The width of the design space (the height is always kDesignHeight).
inline float designWidth() { return Engine::current().designSize().width; }

}  // namespace engine
