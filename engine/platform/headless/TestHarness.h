#pragma once
// TestHarness: a running engine on the headless platform, for GoogleTest tests of the engine and the game.
//
//   engine::TestHarness h;                          // fake assets: images the test names, 960 x 640 screen
//   h.assets().setImageSize("shut/1.png", {197, 209});
//   h.show(std::make_unique<shut>());               // or h.start(...) with the game's start function
//   h.advance(1s);
//   h.tap(h.find({.image = "shut/1.png"}));
//   EXPECT_EQ(h.sceneName(), "game1");
//   EXPECT_TRUE(h.traced("voice play studio/titli_sound/1-1.mp3"));
//
//   engine::TestHarness real(engine::HarnessOptions{.resources = engine::HarnessOptions::Resources::Real});
//
// Promises:
//  - Time is virtual: nothing runs between calls; `advance` steps whole frames at 60 per second.
//  - Input is given as the platform gives it, in design coordinates; `tap` is a touch down, one frame, and
//    the touch up at the same point.
//  - Alerts are shown by nobody; `answerAlert(n)` answers the open one, as a tap on its button would.
//  - Audio plays nothing (HeadlessAudio): voices fail for missing or undecodable files, sounds never end
//    unless the test ends them through `sound()`.
//  - Every trace line ("t=1.000 voice play PATH #3") and every log line is kept until
//    `clearTrace`/`clearLog`; log lines go to standard output only when `echoLog` is set.
//  - Errors reported by the error boundary are kept (`errors()`), unless the test installs its own handler.
//  - The data folder is a fresh empty folder, removed with the harness; the enter hook, the error handler and
//    the log sink are put back when the harness ends. Only one harness may live at a time.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/platform/Start.h"
#include "engine/platform/headless/FakeAssets.h"
#include "engine/platform/headless/HeadlessAudio.h"
#include "engine/platform/headless/ScriptedAlerts.h"

namespace engine {

struct HarnessOptions {
  enum class Resources { Fake, Real };
  // Fake: only the image sizes and texts the test gives (assets()); Real: the generated resource tree.
  Resources resources = Resources::Fake;
  // The real tree's root (the folder that "res/" names); the build's own tree unless given.
  std::filesystem::path resourceRoot = {};
  // The screen in pixels; the design size follows from it as on a device (the narrowest design, 960 x 640,
  // stays itself).
  Size screen = kNarrowestDesign;
  bool echoLog = false;
};

// Which nodes to find; every field that is set must match. Image and text are matched whole.
struct NodeQuery {
  std::optional<NodeKind> kind = std::nullopt;
  std::optional<std::string> image = std::nullopt;
  std::optional<std::string> text = std::nullopt;
  std::optional<std::string> tag = std::nullopt;
  bool shownOnly = false;  // only nodes shown in the tree (visible under visible ancestors)
};

class TestHarness {
 public:
  TestHarness() : TestHarness(HarnessOptions{}) {}
  explicit TestHarness(HarnessOptions options);
  ~TestHarness();
  TestHarness(const TestHarness&) = delete;
  TestHarness& operator=(const TestHarness&) = delete;

  Engine& engine() { return *engine_; }
  // The fake assets (fails with std::logic_error when the harness reads the real tree).
  FakeAssets& assets();
  HeadlessAudio& sound() { return audio_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  float designWidth() const { return engine_->designSize().width; }

  // --- Starting
  // Runs the game's start function as the platform would (inside a dispatch); keeps its application object.
  void start(const StartFunction& startGame);
  // Shows a scene at once, as if a handler had replaced the running scene.
  void show(std::unique_ptr<Scene> scene);
  // Runs code as a handler would (inside the error boundary, scene changes applied after).
  void dispatch(const std::function<void()>& work) { engine_->dispatch(work); }
  // The game's enter hook (level L from puzzle P); std::logic_error when the game registered none.
  void enter(int level, int puzzle);

  // --- Time
  void advance(Seconds time);
  void stepFrames(int frames);

  // --- Input (design coordinates)
  void tap(Vec2 point);
  void tap(float x, float y) { tap(Vec2{x, y}); }
  void tap(const Node* node);  // at the centre of its world box; std::logic_error for null
  void down(Vec2 point) { engine_->touchDown(point); }
  void move(Vec2 point) { engine_->touchMove(point); }
  void up(Vec2 point) { engine_->touchUp(point); }
  void down(float x, float y) { down(Vec2{x, y}); }
  void move(float x, float y) { move(Vec2{x, y}); }
  void up(float x, float y) { up(Vec2{x, y}); }
  void cancel() { engine_->touchCancel(); }
  // Down, `steps` moves one frame apart (the last at `to`), up.
  void drag(Vec2 from, Vec2 to, int steps = 10);
  void key(Key key = Key::Back) { engine_->key(key); }
  void background() { engine_->enterBackground(); }
  void foreground() { engine_->enterForeground(); }

  // --- Alerts
  bool alertOpen() const { return engine_->alerts().open(); }
  const AlertSpec& alert() const { return engine_->alerts().current(); }
  // Answers the open alert with button 1 or 2; std::logic_error when none is open.
  void answerAlert(int button);

  // --- What happened
  const std::vector<std::string>& trace() const { return trace_; }
  // The trace lines without their "t=SECONDS " stamps.
  std::vector<std::string> traceEvents() const;
  // Whether some event (a trace line without its stamp) equals `event`.
  bool traced(std::string_view event) const;
  // How many events begin with `prefix`.
  int countTraced(std::string_view prefix) const;
  void clearTrace() { trace_.clear(); }
  const std::vector<std::string>& logLines() const { return log_; }
  void clearLog() { log_.clear(); }
  const std::vector<std::string>& errors() const { return errors_; }

  // --- The running scene
  Scene* scene() const { return engine_->director().runningScene(); }
  std::string sceneName() const;
  // Matching nodes of the running scene, in tree order (drawing order among siblings).
  std::vector<Node*> findAll(const NodeQuery& query) const;
  Node* find(const NodeQuery& query) const;  // the first match, or null
  template <class T>
  T* findAs(const NodeQuery& query) const {
    return dynamic_cast<T*>(find(query));
  }
  // The running scene's tree in the script driver's `tree` format.
  std::string treeText() const;

  // The build's generated resource tree.
  static std::filesystem::path defaultResourceRoot();

 private:
  HarnessOptions options_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<Assets> assets_;
  FakeAssets* fake_ = nullptr;
  HeadlessAudio audio_;
  ScriptedAlerts alerts_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Application> app_;
  std::vector<std::string> trace_;
  std::vector<std::string> log_;
  std::vector<std::string> errors_;
};

}  // namespace engine
