// The headless script driver end to end, through the game's own entry (runGame): a script taps, answers an
// alert, drags, takes a picture and writes the tree; bad lines and failed commands exit 2 naming their line.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "engine/app/Engine.h"
#include "engine/app/Log.h"
#include "engine/app/TestHooks.h"
#include "engine/files/DataFolder.h"
#include "engine/input/Button.h"
#include "engine/platform/Start.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/SaveState.h"

using namespace std::chrono_literals;
using fixtures::Rgba;

namespace {

const Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// A screen with a button that asks a question and a piece that can be dragged.
std::unique_ptr<engine::Scene> buildHome() {
  auto scene = std::make_unique<engine::Scene>("home1");
  auto& ask = scene->add<engine::Button>("ask.png");
  ask.setPosition(engine::designWidth() / 2, 320);
  ask.onClick = [](engine::Vec2) {
    engine::alerts().show({"退出", "确定吗", "YES", "NO"},
                          [](int b) { engine::log("answer " + std::to_string(b)); });
  };
  auto& piece = scene->add<engine::Sprite>("piece.png");
  piece.setPosition(100, 100);
  piece.setTouchEnabled(true);
  piece.onTouchBegan = [](const engine::Touch&) { return engine::TouchClaim::Take; };
  piece.onTouchMoved = [&piece](const engine::Touch& t) { piece.setPosition(t.point); };
  piece.onTouchEnded = [](const engine::Touch& t) {
    engine::log("dropped " + std::to_string(int(t.point.x)) + " " + std::to_string(int(t.point.y)));
  };
  scene->after(3s, [] { engine::engine().requestExit(); });
  return scene;
}

class TestApp : public engine::Application {
 public:
  void run() override {
    engine::engine().resources().addSearchPath("res/");
    engine::director().replaceScene(buildHome());
  }
};

std::unique_ptr<engine::Application> startTestApp() {
  auto app = std::make_unique<TestApp>();
  app->run();
  return app;
}

std::vector<std::string> readLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class HeadlessRun : public testing::Test {
 protected:
  HeadlessRun() {
    fixtures::writePng(dir / "res/ask.png", 100, 60, kRed);
    fixtures::writePng(dir / "res/piece.png", 50, 50, kBlue);
  }
  ~HeadlessRun() override { engine::setEnterHook(nullptr); }

  // Runs the game on a script; returns the exit status, keeps standard error.
  int runScript(const std::string& script, std::vector<std::string> extra = {},
                const engine::StartFunction& start = startTestApp) {
    fixtures::writeText(dir / "script.txt", script);
    std::vector<std::string> args = {"zindarou", "--headless",
                                     "--script", (dir / "script.txt").string(),
                                     "--res",    (dir / "res").string(),
                                     "--data",   (dir / "data").string(),
                                     "--trace",  (dir / "trace.txt").string(),
                                     "--frames", (dir / "out").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    int status = engine::runGame(static_cast<int>(argv.size()), argv.data(), start);
    errors = testing::internal::GetCapturedStderr();
    return status;
  }

  fixtures::TempFolder dir;
  std::string errors;
};

}  // namespace

TEST_F(HeadlessRun, TapsAnswersDragsTakesAPictureAndWritesTheTree) {
  int status = runScript(
      "wait 0.5           # let the screen settle\n"
      "tap cx 320\n"
      "alert 1\n"
      "drag 100 100 300 200 5\n"
      "shot home.png\n"
      "tree home.json\n",
      {"--size", "1136x640"});
  ASSERT_EQ(status, 0) << errors;
  EXPECT_EQ(readLines(dir / "trace.txt"), (std::vector<std::string>{
                                              "t=0.000 scene home1",
                                              "t=0.517 alert open 退出 | 确定吗 | YES | NO",
                                              "t=0.517 alert answer 1",
                                              "t=0.517 log answer 1",
                                              "t=0.617 log dropped 300 200",
                                          }));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data"));

  auto png = dir / "out/home.png";
  ASSERT_EQ(fixtures::pngSize(png), std::make_pair(1136, 640));
  EXPECT_EQ(fixtures::pixelAt(png, 568, 320), kRed);  // the button, mid screen
  EXPECT_EQ(fixtures::pixelAt(png, 300, 640 - 200),
            kBlue);  // the piece where it was dropped (y down in pixels)
  EXPECT_EQ(fixtures::pixelAt(png, 100, 640 - 100), kBlack);  // and no longer where it was

  std::ifstream treeFile(dir / "out/home.json");
  auto tree = nlohmann::json::parse(treeFile);
  EXPECT_EQ(tree["kind"], "scene");
  EXPECT_EQ(tree["children"][0]["kind"], "button");
  EXPECT_EQ(tree["children"][0]["box"], nlohmann::json({518, 290, 100, 60}));
  EXPECT_EQ(tree["children"][1]["pos"], nlohmann::json({300, 200}));
}

TEST_F(HeadlessRun, APictureTakenWhileAnAlertIsOpenShowsTheQuestionOverTheScene) {
  ASSERT_EQ(runScript("wait 0.5\ntap cx 320\nshot asked.png\nalert 2\nshot answered.png\n"), 0) << errors;
  // The dialog's panel covers the middle of the screen, where the red button stands.
  EXPECT_NE(fixtures::pixelAt(dir / "out/asked.png", 480, 320), kRed);
  EXPECT_EQ(fixtures::pixelAt(dir / "out/answered.png", 480, 320), kRed);
}

TEST_F(HeadlessRun, ABadLineExitsTwoNamingItBeforeAnythingRuns) {
  EXPECT_EQ(runScript("wait 1\ntap cx\nwait 1\n"), 2);
  EXPECT_NE(errors.find("line 2: expected tap X Y: tap cx"), std::string::npos) << errors;
  EXPECT_TRUE(readLines(dir / "trace.txt").empty());
}

TEST_F(HeadlessRun, ACommandThatCannotBeCarriedOutExitsTwoNamingItsLine) {
  EXPECT_EQ(runScript("wait 1\n\nalert 2\nwait 1\n"), 2);
  EXPECT_NE(errors.find("line 3: no alert is open: alert 2"), std::string::npos) << errors;
  EXPECT_EQ(runScript("enter 3 4\n"), 2);
  EXPECT_NE(errors.find("line 1: the game has no enter hook: enter 3 4"), std::string::npos) << errors;
}

TEST_F(HeadlessRun, EnterCallsTheGamesHook) {
  engine::setEnterHook([](int level, int puzzle) {
    engine::director().replaceScene(std::make_unique<engine::Scene>("game" + std::to_string(level)));
    engine::log("puzzle " + std::to_string(puzzle));
  });
  ASSERT_EQ(runScript("enter 3 4\n"), 0) << errors;
  auto trace = readLines(dir / "trace.txt");
  EXPECT_EQ(trace.back(), "t=0.000 scene game3");
}

TEST_F(HeadlessRun, StopsWithSuccessWhenTheGameEndsItself) {
  ASSERT_EQ(runScript("wait 10\ntap 1 1\nalert 1\n"), 0) << errors;
  auto trace = readLines(dir / "trace.txt");
  EXPECT_EQ(trace.back(), "t=3.000 exit");
}

TEST_F(HeadlessRun, ANarrowScreenKeepsTheWholeDesignLetterboxed) {
  ASSERT_EQ(runScript("shot narrow.png\ntree narrow.json\n", {"--size", "1024x768"}), 0) << errors;
  std::ifstream treeFile(dir / "out/narrow.json");
  auto tree = nlohmann::json::parse(treeFile);
  EXPECT_EQ(tree["children"][0]["pos"], nlohmann::json({480, 320}));  // cx of a 960-wide design
  auto png = dir / "out/narrow.png";
  EXPECT_EQ(fixtures::pixelAt(png, 512, 384), kRed);   // the middle of the screen
  EXPECT_EQ(fixtures::pixelAt(png, 512, 10), kBlack);  // the bar above
}

TEST_F(HeadlessRun, AMissingScriptOrABadCommandLineExitsTwo) {
  std::vector<std::string> args = {
      "zindarou", "--headless",           "--script", (dir / "none.txt").string(),
      "--res",    (dir / "res").string(), "--data",   (dir / "data").string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStderr();
  EXPECT_EQ(engine::runGame(static_cast<int>(argv.size()), argv.data(), startTestApp), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read the script"), std::string::npos);
  EXPECT_EQ(runScript("wait 1\n", {"--size", "big"}), 2);
  EXPECT_NE(errors.find("bad size"), std::string::npos);
}

TEST_F(HeadlessRun, ATapOrADragWhileATouchIsHeldIsASecondFingerAndIsIgnored) {
  ASSERT_EQ(runScript("down 100 100\n"
                      "tap cx 320\n"  // on the button that asks
                      "drag cx 320 cx 600 3\n"
                      "move 300 200\n"
                      "up 300 200\n"
                      "tap cx 320\n"),  // one finger again
            0)
      << errors;
  EXPECT_EQ(readLines(dir / "trace.txt"), (std::vector<std::string>{
                                              "t=0.000 scene home1",
                                              "t=0.083 log dropped 300 200",
                                              "t=0.100 alert open 退出 | 确定吗 | YES | NO",
                                          }));
}

TEST_F(HeadlessRun, AScriptThatIsAFolderExitsTwoNamingIt) {
  std::filesystem::create_directories(dir / "scripts");
  EXPECT_EQ(runScript("", {"--script", (dir / "scripts").string()}), 2);
  EXPECT_NE(errors.find("the script " + (dir / "scripts").string() + " is a folder"), std::string::npos)
      << errors;
  EXPECT_FALSE(std::filesystem::exists(dir / "trace.txt"));
}

namespace {

std::vector<int> saveErrors;

// A game that saves once at start, as the splash screen does, and once more a second later.
class SavingApp : public engine::Application {
 public:
  void run() override {
    saves_.open(
        [](const std::string&, const nlohmann::json& table, std::optional<int> error) {
          if (error) saveErrors.push_back(*error);
          return error ? std::nullopt : std::optional<nlohmann::json>(table);
        },
        "data.txt", "4711", engine::dataFolder());
    auto scene = std::make_unique<engine::Scene>("home1");
    saveNow();
    scene->after(1s, [this] { saveNow(), engine::log("still playing"); });
    engine::director().replaceScene(std::move(scene));
  }

 private:
  void saveNow() { saves_.save({{"data", nlohmann::json::binary({1, 2, 3})}}); }
  engine::SaveState saves_;
};

}  // namespace

TEST_F(HeadlessRun, ADataPathThatIsAFileOrCannotBeMadePlaysOnWithEverySaveFailing) {
  for (auto place : {dir / "taken", dir / "taken/below"}) {
    fixtures::writeText(dir / "taken", "someone's file");
    saveErrors.clear();
    auto start = [] {
      auto app = std::make_unique<SavingApp>();
      app->run();
      return std::unique_ptr<engine::Application>(std::move(app));
    };
    ASSERT_EQ(runScript("wait 2\n", {"--data", place.string()}, start), 0) << errors;
    EXPECT_NE(errors.find("cannot make the data folder " + place.string() + ": progress will not be saved"),
              std::string::npos)
        << errors;
    auto failed = static_cast<int>(engine::SaveError::WriteFailed);
    EXPECT_EQ(saveErrors, (std::vector<int>{failed, failed})) << place;
    EXPECT_EQ(readLines(dir / "trace.txt").back(), "t=1.000 log still playing");
    EXPECT_EQ(readLines(dir / "taken"), std::vector<std::string>{"someone's file"});
  }
}
