#include "engine/platform/headless/TestHarness.h"

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "engine/app/ErrorBoundary.h"
#include "engine/app/Log.h"
#include "engine/app/TestHooks.h"
#include "engine/files/DataFolder.h"
#include "engine/platform/Screen.h"
#include "engine/platform/headless/TreeJson.h"
#include "engine/platform/sdl/FileAssets.h"
#include "engine/scene/BitmapFont.h"

#ifndef ZINDAROU_RES_DIR
#define ZINDAROU_RES_DIR "res"
#endif

namespace engine {

namespace {

std::filesystem::path makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zindarou-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
  return pattern;
}

void printLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::string_view withoutStamp(std::string_view line) {
  auto space = line.find(' ');
  return space == std::string_view::npos ? line : line.substr(space + 1);
}

void collect(Node& node, const NodeQuery& q, std::vector<Node*>& out) {
  bool match = (!q.kind || node.kind() == *q.kind) && (!q.image || node.imagePath() == q.image) &&
               (!q.text || node.text() == q.text) && (!q.tag || node.tag() == *q.tag) &&
               (!q.shownOnly || node.shownInTree());
  if (match) out.push_back(&node);
  for (Node* child : node.childrenInDrawOrder()) collect(*child, q, out);
}

}  // namespace

std::filesystem::path TestHarness::defaultResourceRoot() { return ZINDAROU_RES_DIR; }

TestHarness::TestHarness(HarnessOptions options)
    : options_(std::move(options)), dataFolder_(makeTempFolder()) {
  forgetBitmapFonts();
  if (options_.resources == HarnessOptions::Resources::Real) {
    assets_ = std::make_unique<FileAssets>();
  } else {
    auto fake = std::make_unique<FakeAssets>();
    fake_ = fake.get();
    audio_.setSoundCheck([this](const std::string& path) { return fake_->hasSound(path); });
    assets_ = std::move(fake);
  }
  engine_ =
      std::make_unique<Engine>(Platform{assets_.get(), &audio_, &alerts_, designSizeFor(options_.screen)});
  engine_->trace().setSink([this](const std::string& line) { trace_.push_back(line); });
  setLogSink([this](const std::string& line) {
    log_.push_back(line);
    if (options_.echoLog) printLine(line);
  });
  setErrorHandler([this](const std::string& message, const std::string& stackTrace) {
    errors_.push_back(message);
    std::fprintf(stderr, "error: %s\n%s", message.c_str(), stackTrace.c_str());
  });
  setDataFolder(dataFolder_);
  if (options_.resources == HarnessOptions::Resources::Real) {
    auto root = options_.resourceRoot.empty() ? defaultResourceRoot() : options_.resourceRoot;
    engine_->resources().setRoot(root);
    engine_->resources().addSearchPath("res/");
  }
}

TestHarness::~TestHarness() {
  app_.reset();
  engine_.reset();
  forgetBitmapFonts();
  setLogSink(printLine);
  setErrorHandler(nullptr);
  setEnterHook(nullptr);
  setDataFolder(".");
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
}

FakeAssets& TestHarness::assets() {
  if (!fake_) throw std::logic_error("this harness reads the real resource tree");
  return *fake_;
}

void TestHarness::start(const StartFunction& startGame) {
  engine_->dispatch([&] { app_ = startGame(); });
}

void TestHarness::show(std::unique_ptr<Scene> scene) {
  auto* raw = scene.release();
  engine_->dispatch([&] { engine_->director().replaceScene(std::unique_ptr<Scene>(raw)); });
}

void TestHarness::enter(int level, int puzzle) {
  const EnterHook& hook = enterHook();
  if (!hook) throw std::logic_error("the game registered no enter hook");
  engine_->dispatch([&] { hook(level, puzzle); });
}

void TestHarness::advance(Seconds time) { stepFrames(static_cast<int>(framesIn(time))); }

void TestHarness::stepFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine_->step();
}

void TestHarness::tap(Vec2 point) {
  down(point);
  stepFrames(1);
  up(point);
}

void TestHarness::tap(const Node* node) {
  if (!node) throw std::logic_error("tap on a node that was not found");
  Rect box = node->worldBoundingBox();
  tap(Vec2{box.x + box.width / 2, box.y + box.height / 2});
}

void TestHarness::drag(Vec2 from, Vec2 to, int steps) {
  down(from);
  for (int i = 1; i <= steps; ++i) {
    stepFrames(1);
    float t = static_cast<float>(i) / static_cast<float>(steps);
    move(from + (to - from) * t);
  }
  stepFrames(1);
  up(to);
}

void TestHarness::answerAlert(int button) {
  if (!alertOpen()) throw std::logic_error("no alert is open");
  engine_->dispatch([&] { engine_->alerts().answer(button); });
}

std::vector<std::string> TestHarness::traceEvents() const {
  std::vector<std::string> events;
  for (const auto& line : trace_) events.emplace_back(withoutStamp(line));
  return events;
}

bool TestHarness::traced(std::string_view event) const {
  for (const auto& line : trace_) {
    if (withoutStamp(line) == event) return true;
  }
  return false;
}

int TestHarness::countTraced(std::string_view prefix) const {
  int count = 0;
  for (const auto& line : trace_) count += withoutStamp(line).starts_with(prefix) ? 1 : 0;
  return count;
}

std::string TestHarness::sceneName() const { return scene() ? scene()->name() : std::string(); }

std::vector<Node*> TestHarness::findAll(const NodeQuery& query) const {
  std::vector<Node*> found;
  if (scene()) collect(*scene(), query, found);
  return found;
}

Node* TestHarness::find(const NodeQuery& query) const {
  auto found = findAll(query);
  return found.empty() ? nullptr : found.front();
}

std::string TestHarness::treeText() const { return scene() ? treeJson(*scene()).dump(2) : "null"; }

}  // namespace engine
