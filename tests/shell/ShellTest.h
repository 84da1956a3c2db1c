#pragma once
// The fixture of the shell's tests: the game started on the headless harness with fake assets that give the
// controls and tiles a size, every global back at its default, and short ways to the screens and the
// progress file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/StartGame.h"
#include "app/progress/SaveListener.h"
#include "config.h"
#include "engine/platform/headless/TestHarness.h"
#include "engine/storage/SaveState.h"

namespace shelltest {

using namespace std::chrono_literals;
using nlohmann::json;

class ShellTest : public ::testing::Test {
 public:
  ShellTest() {
    config::resetGlobals();
    for (const char* image : {"Windos/home/stage1.png", "Windos/home/game2.png", "Windos/home/horn1.png",
                              "Windos/home/horn3.png", "Windos/home/page_up1.png", "shut/quit.png"}) {
      h.assets().setImageSize(image, {60, 60});
    }
    h.assets().setImageSize("shut/frame2.png", {150, 160});
    h.assets().setImageSize("shut/frame1.png", {150, 160});
    h.assets().addSound("studio/bg.mp3");
    h.assets().addSound("studio/anjian.wav");
  }

  // No test may leave an error report behind unless it asked for one.
  void TearDown() override {
    if (!errorsExpected) {
      EXPECT_FALSE(errorReported()) << "the game reported an error";
    }
  }
  bool errorsExpected = false;

  // --- The progress file
  std::filesystem::path dataFile() const { return h.dataFolder() / "data.txt"; }
  // Stores a value as the game would store a record, under the given keys.
  void storeRecord(const json& record, const std::string& cipherKey = config::kCipherKey,
                   const std::string& saveKey = config::kSaveKey) {
    engine::SaveState service;
    service.open(progress::makeSaveListener(cipherKey), "data.txt", saveKey, h.dataFolder());
    service.save(record);
  }
  void storeBytes(const std::string& bytes) { std::ofstream(dataFile(), std::ios::binary) << bytes; }
  std::string fileBytes() const {
    std::ifstream in(dataFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // What the progress file holds, read the way the game reads it.
  std::optional<json> storedRecord() {
    engine::SaveState service;
    service.open(progress::makeSaveListener(config::kCipherKey), "data.txt", config::kSaveKey,
                 h.dataFolder());
    return service.load();
  }
  static json defaultRecordJson() {
    return json::parse(
        "[[true,0],[false,0],[false,0],[false,0],[false,0],[false,0],[false,0],[false,0],[false,0]]");
  }

  // --- Getting around
  void startGame() { h.start(::startGame); }
  // Started, past the splash and its fade: the home screen takes input.
  void reachHome() {
    startGame();
    h.advance(2s);
    h.advance(0.8s);
  }
  void reachLevelSelect() {
    reachHome();
    h.tap(h.find({.image = "Windos/home/game2.png"}));
    h.advance(0.8s);
  }
  void pass(engine::Seconds time = 0.8s) { h.advance(time); }

  // What happened, without log lines: sounds, scene changes, alerts.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (auto& e : h.traceEvents()) {
      if (e.rfind("log ", 0) != 0) out.push_back(e);
    }
    return out;
  }
  // Whether the game's error handler reported anything (it takes over from the harness's at start-up).
  bool errorReported() const {
    for (const auto& line : h.logLines()) {
      if (line.rfind("CPP ERROR: ", 0) == 0) return true;
    }
    return false;
  }
  static bool isClick(const std::string& event) {
    return event.rfind("effect play studio/anjian.wav", 0) == 0;
  }

  engine::Button* speakerOn() const { return h.findAs<engine::Button>({.image = "Windos/home/horn1.png"}); }
  engine::Button* speakerOff() const { return h.findAs<engine::Button>({.image = "Windos/home/horn3.png"}); }
  engine::Node* exitButton() const { return h.find({.image = "shut/quit.png"}); }
  engine::Node* backButton() const { return h.find({.image = "Windos/home/page_up1.png"}); }

  engine::TestHarness h;
};

}  // namespace shelltest
