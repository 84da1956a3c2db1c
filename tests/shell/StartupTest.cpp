// Start-up and the progress file: the splash scene loads the record or saves the default, whatever the file
// holds, and moves on to the home screen with the music playing.

#include <algorithm>

#include "ShellTest.h"
#include "app/progress/Progress.h"
#include "app/scenes/Screens.h"
#include "engine/storage/Xxtea.h"

namespace shelltest {
namespace {

std::vector<std::string> linesFrom(const std::vector<std::string>& log, const std::string& first,
                                   size_t count) {
  auto it = std::find(log.begin(), log.end(), first);
  if (it == log.end()) return {};
  return {it, it + std::min<std::ptrdiff_t>(count, log.end() - it)};
}

TEST_F(ShellTest, FirstStartReportsTheMissingFileSavesTheDefaultAndShowsTheLogo) {
  startGame();
  EXPECT_EQ(h.sceneName(), "MainScene");
  EXPECT_EQ(linesFrom(h.logLines(), "error code:\t1", 3),
            (std::vector<std::string>{"error code:\t1", "load result:\tfalse", "无数据"}));
  EXPECT_EQ(storedRecord(), defaultRecordJson());
  EXPECT_NE(h.find({.image = "Logo.png"}), nullptr);
  EXPECT_FALSE(std::filesystem::exists(h.dataFolder() / "data.txt.bad"));
}

TEST_F(ShellTest, SplashSetsTheAnchorPointsFromTheScreenEdgesBeforeAnythingElse) {
  startGame();
  float right = h.designWidth();
  EXPECT_EQ(config::image_postion,
            (std::vector<engine::Vec2>{
                {39, 329}, {right - 39, 329}, {50, 50}, {right - 50, -48}, {right - 40, 600}}));
}

TEST(ShellWideScreen, AnchorPointsFollowTheRightEdge) {
  config::resetGlobals();
  engine::TestHarness h(engine::HarnessOptions{.screen = {2400, 1080}});
  h.start(::startGame);
  float right = 640.f * 2400 / 1080;
  EXPECT_FLOAT_EQ(config::anchorPoint(config::Anchor::Exit).x, right - 40);
  EXPECT_FLOAT_EQ(h.find({.image = "Logo.png"})->position().x, right / 2);
}

TEST_F(ShellTest, TwoSecondsAfterTheSplashTheMusicStartsAndTheHomeScreenFadesIn) {
  startGame();
  h.advance(1.99s);
  EXPECT_EQ(h.countTraced("music play"), 0);
  h.advance(1s / 60.0);
  EXPECT_TRUE(h.traced("music play studio/bg.mp3 loop"));
  EXPECT_TRUE(h.traced("scene home1 fade 0.8"));
  EXPECT_TRUE(config::bg_sound);
  EXPECT_TRUE(h.sound().audible(config::bg_sound.id));
}

TEST_F(ShellTest, ARecordSavedAfterLevelThreeWithFourStarsLoadsAsStored) {
  storeRecord(
      json::parse("[[true,5],[true,3],[true,4],[true,0],[false,0],[false,0],[false,0],[false,0],[false,0]]"));
  startGame();
  EXPECT_TRUE(std::find(h.logLines().begin(), h.logLines().end(), "有数据") != h.logLines().end());
  ASSERT_EQ(config::game_xint.size(), 9u);
  EXPECT_TRUE(config::game_xint[2].unlocked());
  EXPECT_EQ(config::game_xint[2].starCount(), 4);
  EXPECT_TRUE(config::game_xint[3].unlocked());
  EXPECT_EQ(config::game_xint[3].stars, 0);
  EXPECT_FALSE(config::game_xint[4].unlocked());
}

TEST_F(ShellTest, StarCountsAreWholeNumbersWithinZeroToFiveAndExtraPairsAreKept) {
  storeRecord(json::parse(
      R"([[true,2.9],[true,-3],[true,99],[true,"5"],[true],[],[false,null],[false,0],[false,0],[true,1]])"));
  startGame();
  std::vector<std::optional<int>> stars;
  for (const auto& pair : config::game_xint) stars.push_back(pair.stars);
  EXPECT_EQ(stars, (std::vector<std::optional<int>>{2, 0, 5, std::nullopt, std::nullopt, std::nullopt,
                                                    std::nullopt, 0, 0, 1}));
  progress::saveProgress();
  EXPECT_EQ(storedRecord()->size(), 10u);
}

TEST_F(ShellTest, AScreenNameNoScreenHasLogsAndChangesNothing) {
  reachHome();
  h.clearLog();
  h.dispatch([] { screens::show("game9", engine::Transition::Fade); });
  EXPECT_EQ(h.logLines(), std::vector<std::string>{"no screen named\tgame9"});
  EXPECT_EQ(h.sceneName(), "home1");
  EXPECT_FALSE(errorReported());
}

// --- A progress file that cannot be read: the game starts as on a first start and keeps the bytes aside.

struct BadFile {
  const char* name;
  std::function<void(ShellTest&)> store;
};

class BadProgressFile : public ShellTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadProgressFile, StartsLikeAFirstStartAndKeepsTheBytesAsDataTxtBad) {
  GetParam().store(*this);
  std::string bad = fileBytes();
  startGame();
  EXPECT_TRUE(std::find(h.logLines().begin(), h.logLines().end(), "无数据") != h.logLines().end());
  EXPECT_TRUE(std::find(h.logLines().begin(), h.logLines().end(),
                        "kept the unreadable data.txt as data.txt.bad") != h.logLines().end());
  std::ifstream kept(h.dataFolder() / "data.txt.bad", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), bad);
  EXPECT_EQ(storedRecord(), defaultRecordJson());
  EXPECT_EQ(config::game_xint.size(), 9u);
  EXPECT_FALSE(errorReported());
  h.advance(3s);
  EXPECT_EQ(h.sceneName(), "home1");
}

std::string framed(const std::string& data) { return engine::frameSaveData(data, config::kSaveKey); }

INSTANTIATE_TEST_SUITE_P(
    Shell, BadProgressFile,
    ::testing::Values(
        BadFile{"Empty", [](ShellTest& t) { t.storeBytes(""); }},
        BadFile{"Truncated",
                [](ShellTest& t) {
                  t.storeRecord(
                      json::parse("[[true,0],[false,0],[false,0],[false,0],[false,0],[false,0],"
                                  "[false,0],[false,0],[false,0]]"));
                  std::string bytes = t.fileBytes();
                  t.storeBytes(bytes.substr(0, bytes.size() / 2));
                }},
        BadFile{"AnotherFormat", [](ShellTest& t) { t.storeBytes("[[true,0]]\n"); }},
        BadFile{"AnotherCipherKey",
                [](ShellTest& t) {
                  t.storeRecord(
                      json::parse("[[true,5],[true,5],[true,5],[true,5],[true,5],[true,5],[true,5],[true,5],"
                                  "[true,0]]"),
                      "abcd");
                }},
        BadFile{"AnotherSaveKey",
                [](ShellTest& t) {
                  t.storeRecord(
                      json::parse("[[true,1],[true,0],[false,0],[false,0],[false,0],[false,0],[false,0],"
                                  "[false,0],[false,0]]"),
                      config::kCipherKey, "0000");
                }},
        BadFile{"AnObjectNotAList",
                [](ShellTest& t) {
                  t.storeRecord(json{{"level", 3}});
                }},
        BadFile{"EightPairs",
                [](ShellTest& t) {
                  t.storeRecord(json::parse(
                      "[[true,0],[false,0],[false,0],[false,0],[false,0],[false,0],[false,0],[false,0]]"));
                }},
        BadFile{
            "APairThatIsNoList",
            [](ShellTest& t) {
              t.storeRecord(json::parse(
                  "[[true,0],true,[false,0],[false,0],[false,0],[false,0],[false,0],[false,0],[false,0]]"));
            }},
        BadFile{"NotJson",
                [](ShellTest& t) {
                  t.storeBytes(framed(engine::xxtea::encipher("[[true,0],", config::kCipherKey)));
                }},
        BadFile{"DeeplyNested",
                [](ShellTest& t) {
                  std::string deep = std::string(5000, '[') + std::string(5000, ']');
                  t.storeBytes(framed(engine::xxtea::encipher(deep, config::kCipherKey)));
                }},
        BadFile{"Huge",
                [](ShellTest& t) {
                  std::string big = "[" + std::string(40000, ' ') + "[true,0]" + "]";
                  t.storeBytes(framed(engine::xxtea::encipher(big, config::kCipherKey)) +
                               std::string(40000, 'x'));
                }},
        BadFile{"RandomBytes",
                [](ShellTest& t) {
                  std::string noise;
                  for (int i = 0; i < 300; ++i) noise.push_back(static_cast<char>((i * 7919) % 251));
                  t.storeBytes(framed(noise));
                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shelltest
