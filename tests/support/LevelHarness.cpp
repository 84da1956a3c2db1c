#include "LevelHarness.h"

#include <cstdio>
#include <set>
#include <stdexcept>

#include "app/scenes/level/LevelScenes.h"
#include "config.h"
#include "engine/app/Application.h"
#include "engine/core/Utf8.h"

namespace leveltest {

namespace {

class TestApp : public engine::Application {
 public:
  void run() override {}
};

// A bitmap font of 20 x 20 glyphs, one per character of `texts`.
std::string fontWithGlyphsOf(const std::vector<std::string>& texts) {
  std::set<char32_t> chars;
  for (const auto& t : texts) {
    for (char32_t c : engine::decodeUtf8(t)) chars.insert(c);
  }
  std::string fnt =
      "common lineHeight=24 base=20 scaleW=256 scaleH=256 pages=1\npage id=0 file=\"fake.png\"\n";
  for (char32_t c : chars) {
    fnt += "char id=" + std::to_string(static_cast<unsigned>(c)) +
           " x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=0\n";
  }
  return fnt;
}

std::vector<std::string> everythingTheFrameWrites() {
  std::vector<std::string> texts = {"+ 0123456789"};
  for (int level = 1; level <= 8; ++level) {
    for (const auto& prompt : config::promptTable(level)) texts.push_back(prompt);
    for (int errors = 0; errors <= 20; ++errors) texts.push_back(level::resultText(level, errors));
  }
  return texts;
}

void giveImages(engine::FakeAssets& assets) {
  for (const char* image : {"Windos/home/horn1.png", "Windos/home/horn3.png", "Windos/home/page_up1.png",
                            "Windos/home/page_up2.png", "shut/quit.png"}) {
    assets.setImageSize(image, {80, 80});
  }
  assets.setImageSize("Windos/home/bg2.png", {1136, 640});
  assets.setImageSize("shut/game_frame.png", {800, 70});
  assets.setImageSize("shut/xing3.png", {50, 50});
  for (const char* frame : {"white_231x242", "white2_231x242", "green1_231x242", "green2_231x242"}) {
    assets.setImageSize("shut/game/public/" + std::string(frame) + ".png", {231, 242});
  }
  assets.setImageSize("shut/game/public/guang.png", {600, 600});
  assets.setImageSize("shut/game/public/xiangzi.png", {300, 250});
  assets.setImageSize("shut/xing.png", {60, 60});
}

}  // namespace

LevelHarness::LevelHarness(engine::Size screen, Resources resources)
    : h_(engine::HarnessOptions{.resources = resources == Resources::Real
                                                 ? engine::HarnessOptions::Resources::Real
                                                 : engine::HarnessOptions::Resources::Fake,
                                .screen = screen}) {
  config::resetGlobals();
  level::forgetLatestPromptVoices();
  if (resources == Resources::Fake) giveFakes();
  const float right = h_.designWidth();
  config::image_postion = {{39, 329}, {right - 39, 329}, {50, 50}, {right - 50, -48}, {right - 40, 600}};
  h_.start([] {
    auto app = std::make_unique<TestApp>();
    level::registerLevelScenes(*app);
    app->registerScene("shut", [] { return std::make_unique<engine::Scene>("shut"); });
    return app;
  });
}

LevelHarness::~LevelHarness() { config::resetGlobals(); }

void LevelHarness::giveFakes() {
  auto& assets = h_.assets();
  auto font = fontWithGlyphsOf(everythingTheFrameWrites());
  for (const char* path : {level::kPromptFont, level::kScoreFont, level::kResultFont})
    assets.setText(path, font);
  for (int level = 1; level <= 8; ++level) {
    for (int puzzle = 1; puzzle <= 10; ++puzzle) assets.addSound(level::promptVoicePath(level, puzzle));
  }
  giveImages(assets);
}

void LevelHarness::tapTile(int levelNumber) {
  h_.dispatch([levelNumber] {
    config::game_int = levelNumber;
    config::game_int_shut = 1;
    engine::director().replaceScene(engine::app->makeScene("game" + std::to_string(levelNumber)));
  });
}

void LevelHarness::enter(int levelNumber, int puzzleNumber) { h_.enter(levelNumber, puzzleNumber); }

level::LevelFrame& LevelHarness::frame() const {
  auto* frame = dynamic_cast<level::LevelFrame*>(h_.scene());
  if (!frame) throw std::logic_error("no level scene is running");
  return *frame;
}

engine::Node& LevelHarness::puzzle() const {
  const auto& puzzles = frame().puzzleLayer().children();
  if (puzzles.empty()) throw std::logic_error("no puzzle node");
  return *puzzles.back();
}

void LevelHarness::addErrors(int count) {
  h_.dispatch([this, count] {
    for (int i = 0; i < count; ++i) frame().addError();
  });
}

std::vector<std::string> LevelHarness::logLines() const {
  std::vector<std::string> lines;
  for (const auto& line : h_.logLines()) {
    if (!line.starts_with("missing image: ")) lines.push_back(line);
  }
  return lines;
}

double LevelHarness::timeOf(std::string_view prefix) const {
  for (const auto& line : h_.trace()) {
    auto space = line.find(' ');
    if (space != std::string::npos && std::string_view(line).substr(space + 1).starts_with(prefix)) {
      return std::stod(line.substr(2, space - 2));
    }
  }
  return -1;
}

double LevelHarness::now() { return engine::toSeconds(h_.engine().now()); }

std::string voicePlay(int level, int puzzle) { return "voice play " + level::promptVoicePath(level, puzzle); }

}  // namespace leveltest
