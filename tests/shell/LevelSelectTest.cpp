// The level-select screen: tiles built from the progress record, the unlock pass, the save on every build,
// the tile tap and the data-clear question.

#include "ShellTest.h"
#include "engine/app/Engine.h"

namespace shelltest {
namespace {

using engine::Node;
using engine::NodeKind;

json recordWith(std::initializer_list<std::pair<int, json>> pairs) {
  json record = ShellTest::defaultRecordJson();
  for (const auto& [level, pair] : pairs) record[level - 1] = pair;
  return record;
}

class LevelSelectTest : public ShellTest {
 public:
  // The eight tiles are the screen's plain containers, in level order.
  Node* tile(int n) const {
    std::vector<Node*> tiles;
    for (const auto& child : h.scene()->children()) {
      if (child->kind() == NodeKind::Node) tiles.push_back(child.get());
    }
    return tiles.at(static_cast<size_t>(n - 1));
  }
  std::vector<std::string> imagesOf(int n) const {
    std::vector<std::string> images;
    for (const auto& child : tile(n)->children()) images.push_back(child->imagePath().value_or(""));
    return images;
  }
  Node* frameOf(int n) const { return tile(n)->children().front().get(); }
  void enterWith(const json& record) {
    storeRecord(record);
    reachLevelSelect();
  }
};

std::vector<std::string> unlockedTile(int n, int stars) {
  std::vector<std::string> images{"shut/frame2.png", "shut/0di.png", "shut/0guan.png", "shut/00.png",
                                  "shut/0" + std::to_string(n) + ".png"};
  for (int slot = 1; slot <= 5; ++slot) images.push_back(slot <= stars ? "shut/xing2.png" : "shut/xing1.png");
  return images;
}

std::vector<std::string> lockedTile(int n) {
  return {"shut/frame1.png", "shut/di.png", "shut/guan.png", "shut/0.png",
          "shut/" + std::to_string(n) + ".png"};
}

TEST_F(LevelSelectTest, TheDefaultRecordShowsLevelOneOpenWithoutStarsAndIsSavedAllTheSame) {
  reachHome();
  std::filesystem::remove(dataFile());
  h.tap(h.find({.image = "Windos/home/game2.png"}));
  EXPECT_EQ(imagesOf(1), unlockedTile(1, 0));
  for (int n = 2; n <= 8; ++n) EXPECT_EQ(imagesOf(n), lockedTile(n)) << n;
  EXPECT_EQ(storedRecord(), defaultRecordJson());
  pass(5s);
  EXPECT_FALSE(h.alertOpen());
}

struct TilePlace {
  int level;
  float dx, y;  // tile corner: cx + dx, y
};

class TileCorner : public LevelSelectTest, public ::testing::WithParamInterface<TilePlace> {};

TEST_P(TileCorner, StandsAtItsPlaceWithItsFrameTenUnitsLowerWhenLocked) {
  const TilePlace& p = GetParam();
  enterWith(recordWith({{2, {true, 0}}, {3, {true, 0}}, {5, {true, 0}}, {8, {true, 0}}}));
  float cx = h.designWidth() / 2;
  EXPECT_EQ(tile(p.level)->position(), (engine::Vec2{cx + p.dx, p.y}));
  EXPECT_EQ(tile(p.level)->contentSize(), (engine::Size{197, 209}));
  bool unlocked = config::game_xint[p.level - 1].unlocked();
  engine::Vec2 frame = frameOf(p.level)->toWorld({75, 80});  // the centre of a 150 x 160 frame
  EXPECT_NEAR(frame.x, cx + p.dx + 90.5f, 1e-3);
  EXPECT_NEAR(frame.y, p.y + (unlocked ? 123.1f : 113.1f), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Shell, TileCorner,
                         ::testing::Values(TilePlace{1, -412, 340}, TilePlace{2, -197, 340},
                                           TilePlace{3, 18, 340}, TilePlace{4, 233, 340},
                                           TilePlace{5, -412, 75}, TilePlace{6, -197, 75},
                                           TilePlace{7, 18, 75}, TilePlace{8, 233, 75}));

TEST_F(LevelSelectTest, EarnedStarSlotsComeFirst) {
  enterWith(recordWith({{2, {true, 3}}, {3, {true, 0}}}));
  EXPECT_EQ(imagesOf(2), unlockedTile(2, 3));
}

TEST_F(LevelSelectTest, FiveStarsUnlockTheNextLevelAtOnceAndTheUnlockIsSaved) {
  enterWith(recordWith({{3, {true, 5}}, {4, {false, 5}}, {8, {true, 5}}}));
  EXPECT_EQ(imagesOf(4), unlockedTile(4, 5));
  EXPECT_EQ(imagesOf(5), unlockedTile(5, 0));  // unlocked by level 4 in the same pass
  EXPECT_EQ(imagesOf(6), lockedTile(6));
  json saved = *storedRecord();
  EXPECT_EQ(saved[3], json({true, 5}));
  EXPECT_EQ(saved[4], json({true, 0}));
  EXPECT_EQ(saved[8], json({true, 0}));  // the spare pair after level 8
}

TEST_F(LevelSelectTest, FourStarsLeaveTheNextLevelLockedFiveUnlockIt) {
  enterWith(recordWith({{2, {true, 4}}, {5, {true, 5}}}));
  EXPECT_EQ(imagesOf(3), lockedTile(3));
  EXPECT_EQ(imagesOf(6), unlockedTile(6, 0));
  json saved = *storedRecord();
  EXPECT_EQ(saved[2], json({false, 0}));
  EXPECT_EQ(saved[5], json({true, 0}));
}

TEST_F(LevelSelectTest, OnlyTheBooleanTrueUnlocks) {
  enterWith(recordWith({{2, {1, 0}}, {3, {"true", 0}}, {4, {true, 0}}}));
  EXPECT_EQ(imagesOf(2), lockedTile(2));
  EXPECT_EQ(imagesOf(3), lockedTile(3));
  EXPECT_EQ(imagesOf(4), unlockedTile(4, 0));
  EXPECT_EQ((*storedRecord())[1], json({false, 0}));
}

TEST_F(LevelSelectTest, AnUnlockedPairWithoutStarsShowsFiveEmptySlotsAndIsSavedWithZero) {
  enterWith(recordWith({{1, json::array({true})}, {2, json::array({false})}}));
  EXPECT_EQ(imagesOf(1), unlockedTile(1, 0));
  json saved = *storedRecord();
  EXPECT_EQ(saved[0], json({true, 0}));
  EXPECT_EQ(saved[1], json::array({false}));  // a locked level keeps its pair as it was
}

TEST_F(LevelSelectTest, ATapOnAnOpenTileStartsThatLevelAtPuzzleOne) {
  enterWith(recordWith({{3, {true, 0}}}));
  config::game_int_shut = 7;
  h.clearTrace();
  h.clearLog();
  h.tap(frameOf(3));
  EXPECT_EQ(h.logLines().front(), "金色 解锁\t3");
  EXPECT_EQ(config::game_int, 3);
  EXPECT_TRUE(isClick(events().at(0)));  // no sound stopped before it
  EXPECT_TRUE(h.traced("scene game3 fade 0.8"));
  EXPECT_EQ(h.sceneName(), "game3");
  EXPECT_EQ(config::game_int_shut, 1);
}

TEST_F(LevelSelectTest, ATapOnALockedTileDoesNothing) {
  reachLevelSelect();
  h.clearTrace();
  h.clearLog();
  h.tap(frameOf(2));
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(h.logLines().empty());
  EXPECT_EQ(h.sceneName(), "shut");
}

TEST_F(LevelSelectTest, TheBackButtonStopsTheEffectsAndClicksTheBackKeyDoesNeither) {
  reachLevelSelect();
  h.clearTrace();
  h.tap(backButton());
  std::vector<std::string> e = events();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0], "effect stop-all");
  EXPECT_TRUE(isClick(e[1]));
  EXPECT_EQ(e[2], "scene home1 fade 0.8");
  pass();
  h.tap(h.find({.image = "Windos/home/game2.png"}));
  pass();
  h.clearTrace();
  h.key();
  EXPECT_EQ(events(), std::vector<std::string>{"scene home1 fade 0.8"});
}

// --- The data-clear question, once level 8 holds a star

class DataClear : public LevelSelectTest {
 public:
  DataClear() { enterWith(recordWith({{2, {true, 2}}, {8, {true, 1}}, {9, {true, 0}}})); }
};

TEST_F(DataClear, IsAskedThreeSecondsAfterTheScreenIsBuilt) {
  pass(3s - 0.8s - 1s / 60.0);  // the screen was built when the fade began
  EXPECT_FALSE(h.alertOpen());
  pass(1s / 60.0);
  ASSERT_TRUE(h.alertOpen());
  EXPECT_EQ(h.alert().title, "数据清除");
  EXPECT_EQ(h.alert().message, "小朋友恭喜你已经通过所有的关卡，是否清除所有的数据，“确定” 是 ，“取消” 否 ");
  EXPECT_EQ(h.alert().button1, "YES");
  EXPECT_EQ(h.alert().button2, "NO");
  EXPECT_FALSE(h.scene()->paused());
}

TEST_F(DataClear, NoKeepsEveryUnlockAndStarAndAsksAgainOnTheNextBuild) {
  pass(3s);
  h.clearTrace();
  h.answerAlert(2);
  EXPECT_EQ(h.countTraced("effect play studio/anjian.wav"), 1);
  EXPECT_EQ(config::game_xint[7].starCount(), 1);
  EXPECT_EQ((*storedRecord())[1], json({true, 2}));
  EXPECT_EQ(h.sceneName(), "shut");
  h.key();
  pass();
  h.tap(h.find({.image = "Windos/home/game2.png"}));
  pass(3s);
  EXPECT_TRUE(h.alertOpen());
}

TEST_F(DataClear, YesResetsTheRecordSavesItAndFadesHome) {
  pass(3s);
  h.clearTrace();
  h.answerAlert(1);
  EXPECT_EQ(storedRecord(), defaultRecordJson());
  EXPECT_EQ(h.countTraced("effect play"), 0);
  EXPECT_TRUE(h.traced("scene home1 fade 0.8"));
  pass();
  h.tap(h.find({.image = "Windos/home/game2.png"}));
  EXPECT_EQ(imagesOf(2), lockedTile(2));
  pass(5s);
  EXPECT_FALSE(h.alertOpen());
}

TEST_F(DataClear, ATileTapWithinTheThreeSecondsDropsTheQuestion) {
  pass(1s);
  h.tap(frameOf(2));
  pass(10s);
  EXPECT_EQ(h.sceneName(), "game2");
  EXPECT_FALSE(h.alertOpen());
}

TEST_F(DataClear, AnAnswerThatComesAfterTheScreenWasLeftChangesNothing) {
  pass(3s);
  h.dispatch([] { engine::app->enterScene("home1"); });
  h.answerAlert(1);
  EXPECT_EQ(config::game_xint[7].starCount(), 1);
  EXPECT_EQ((*storedRecord())[7], json({true, 1}));
}

}  // namespace
}  // namespace shelltest
