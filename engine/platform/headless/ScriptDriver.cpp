#include "engine/platform/headless/ScriptDriver.h"

#include <fstream>

#include "engine/app/TestHooks.h"
#include "engine/platform/headless/TreeJson.h"

namespace engine {

ScriptDriver::ScriptDriver(Engine& engine, ShotWriter shot, std::filesystem::path outputFolder)
    : engine_(engine), shot_(std::move(shot)), outputFolder_(std::move(outputFolder)) {}

void ScriptDriver::run(const std::vector<Command>& commands) {
  for (const Command& c : commands) {
    if (engine_.exitRequested()) return;
    runCommand(c);
  }
}

void ScriptDriver::stepFrames(std::int64_t frames) {
  for (std::int64_t i = 0; i < frames && !engine_.exitRequested(); ++i) engine_.step();
}

void ScriptDriver::runCommand(const Command& c) {
  using K = Command::Kind;
  switch (c.kind) {
    case K::Wait:
      stepFrames(framesIn(Seconds(c.seconds)));
      break;
    case K::Background:
      engine_.enterBackground();
      break;
    case K::Foreground:
      engine_.enterForeground();
      break;
    case K::Alert:
      answerAlert(c);
      break;
    case K::Enter:
      enter(c);
      break;
    case K::Shot:
      writeShot(c);
      break;
    case K::Tree:
      writeTree(c);
      break;
    default:
      runInput(c);
      break;
  }
}

void ScriptDriver::runInput(const Command& c) {
  Vec2 at = c.a.resolve(engine_.designSize());
  using K = Command::Kind;
  switch (c.kind) {
    case K::Tap:
      tap(at);
      break;
    case K::Down:
      held_ = true;
      engine_.touchDown(at);
      break;
    case K::Move:
      engine_.touchMove(at);
      break;
    case K::Up:
      held_ = false;
      engine_.touchUp(at);
      break;
    case K::Cancel:
      held_ = false;
      engine_.touchCancel();
      break;
    case K::Drag:
      drag(c);
      break;
    case K::KeyBack:
      engine_.key(Key::Back);
      break;
    default:
      break;
  }
}

void ScriptDriver::answerAlert(const Command& c) {
  if (!engine_.alerts().open()) throw ScriptError(c.line, c.text, "no alert is open");
  engine_.dispatch([&] { engine_.alerts().answer(c.first); });
}

void ScriptDriver::enter(const Command& c) {
  const EnterHook& hook = enterHook();
  if (!hook) throw ScriptError(c.line, c.text, "the game has no enter hook");
  engine_.dispatch([&] { hook(c.first, c.second); });
}

// A tap or a drag while a `down` is held is a second finger, which a device ignores: it takes its time, but
// neither its down nor its moves nor its up reach the game, and the held touch goes on.
void ScriptDriver::tap(Vec2 at) {
  if (held_) return stepFrames(1);
  engine_.touchDown(at);
  stepFrames(1);
  engine_.touchUp(at);
}

void ScriptDriver::drag(const Command& c) {
  if (held_) return stepFrames(c.steps + 1);
  Size design = engine_.designSize();
  Vec2 from = c.a.resolve(design), to = c.b.resolve(design);
  engine_.touchDown(from);
  for (int i = 1; i <= c.steps; ++i) {
    stepFrames(1);
    float t = static_cast<float>(i) / static_cast<float>(c.steps);
    engine_.touchMove(from + (to - from) * t);
  }
  stepFrames(1);
  engine_.touchUp(to);
}

std::filesystem::path ScriptDriver::outputPath(const Command& c) const {
  std::filesystem::path file(c.file);
  if (file.is_absolute()) return file;
  std::error_code ec;
  std::filesystem::create_directories(outputFolder_, ec);
  if (ec) throw ScriptError(c.line, c.text, "cannot make the folder " + outputFolder_.string());
  return outputFolder_ / file;
}

void ScriptDriver::writeTree(const Command& c) {
  auto path = outputPath(c);
  Scene* scene = engine_.director().runningScene();
  std::ofstream out(path);
  out << (scene ? treeJson(*scene).dump(2) : "null") << '\n';
  if (!out) throw ScriptError(c.line, c.text, "cannot write " + path.string());
}

void ScriptDriver::writeShot(const Command& c) {
  auto path = outputPath(c);
  std::string problem = shot_ ? shot_(path) : "pictures cannot be taken here";
  if (!problem.empty()) throw ScriptError(c.line, c.text, problem);
}

}  // namespace engine
