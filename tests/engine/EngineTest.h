#pragma once
// The fixture every engine test starts from: a real Engine on fake assets, audio and alerts, with an empty
// scene running, log lines, trace lines and reported errors collected, and time stepped by whole frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Fakes.h"
#include "engine/app/Engine.h"
#include "engine/app/ErrorBoundary.h"
#include "engine/app/Log.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Scene.h"

namespace enginetest {

using namespace std::chrono_literals;

// A canvas that keeps what was drawn.
class RecordingCanvas : public engine::Canvas {
 public:
  struct Image {
    std::string path;
    engine::Quad target;
    float alpha;
    engine::ClipRect clip;
  };
  struct Text {
    std::string text;
    engine::Quad target;
  };
  struct Line {
    engine::Vec2 from, to;
    float width;
    engine::Color color;
  };
  std::vector<Image> images;
  std::vector<Text> texts;
  std::vector<Line> lines;
  std::vector<engine::Color> fills;

  void drawImage(const std::string& path, const engine::Rect&, const engine::Quad& target, float alpha,
                 const engine::ClipRect& clip) override {
    images.push_back({path, target, alpha, clip});
  }
  void drawText(const engine::FontSpec&, const std::string& text, const engine::Quad& target, float,
                const engine::ClipRect&) override {
    texts.push_back({text, target});
  }
  void drawLine(engine::Vec2 from, engine::Vec2 to, float width, const engine::Color& color,
                const engine::ClipRect&) override {
    lines.push_back({from, to, width, color});
  }
  void fillRect(const engine::Rect&, const engine::Color& color) override { fills.push_back(color); }
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine::forgetBitmapFonts();  // fonts come from this test's assets
    engine::setLogSink([this](const std::string& line) { logs.push_back(line); });
    engine::setErrorHandler(
        [this](const std::string& message, const std::string&) { errors.push_back(message); });
    engine.trace().setSink([this](const std::string& line) { traces.push_back(line); });
    show(std::make_unique<engine::Scene>("TestScene"));
  }
  ~EngineTest() override {
    engine::setLogSink(nullptr);
    engine::setErrorHandler(nullptr);
  }

  // Replaces the running scene at once, as a handler would.
  engine::Scene& show(std::unique_ptr<engine::Scene> next) {
    engine::Scene& ref = *next;
    engine.dispatch([&] { engine.director().replaceScene(std::move(next)); });
    return ref;
  }
  engine::Scene& scene() { return *engine.director().runningScene(); }

  void stepFrames(std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) engine.step();
  }
  // Runs the engine for a span, rounded to whole frames.
  void advance(engine::Seconds span) { stepFrames(engine::framesIn(span)); }

  void tap(engine::Vec2 p) {
    engine.touchDown(p);
    engine.touchUp(p);
  }
  void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
    engine.touchDown(from);
    for (int i = 1; i <= steps; ++i) engine.touchMove(from + (to - from) * (static_cast<float>(i) / steps));
    engine.touchUp(to);
  }

  // Trace lines without their time stamps.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& line : traces) out.push_back(line.substr(line.find(' ') + 1));
    return out;
  }

  FakeAssets assets;
  RecordingAudio sound;
  RecordingAlerts alertBackend;
  std::vector<std::string> logs;
  std::vector<std::string> traces;
  std::vector<std::string> errors;
  engine::Engine engine{engine::Platform{&assets, &sound, &alertBackend}};
};

// A plain node with a box: a touch target of the given size standing by its lower-left corner.
inline std::unique_ptr<engine::Node> makeBox(engine::Rect r) {
  auto n = std::make_unique<engine::Node>();
  n->setPosition(r.x, r.y);
  n->setContentSize({r.width, r.height});
  return n;
}

}  // namespace enginetest
