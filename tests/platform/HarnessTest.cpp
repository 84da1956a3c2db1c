// The test harness gives tests the platform as it really behaves: virtual time, input in design units,
// alerts answered by the test, traces and logs kept.

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/app/Log.h"
#include "engine/app/TestHooks.h"
#include "engine/files/DataFolder.h"
#include "engine/input/Button.h"
#include "engine/platform/headless/TestHarness.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

using namespace std::chrono_literals;
using engine::Button;
using engine::NodeKind;
using engine::Scene;
using engine::Sprite;
using engine::TestHarness;

namespace {

std::unique_ptr<Scene> sceneWithButton(int& clicks) {
  auto scene = std::make_unique<Scene>("home1");
  auto& button = scene->add<Button>("Windos/home/start.png");
  button.setPosition(480, 320);
  button.onClick = [&clicks](engine::Vec2) { ++clicks; };
  return scene;
}

}  // namespace

TEST(Harness, TapsAButtonInDesignCoordinatesAndNamesTheScene) {
  TestHarness h;
  h.assets().setImageSize("Windos/home/start.png", {100, 50});
  int clicks = 0;
  h.show(sceneWithButton(clicks));
  EXPECT_EQ(h.sceneName(), "home1");
  h.tap(h.find({.kind = NodeKind::Button}));
  h.tap(600, 320);  // outside the button
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(h.traced("scene home1"));
}

TEST(Harness, AdvancesVirtualTimeInWholeFramesAndStampsTheTrace) {
  TestHarness h;
  h.show(std::make_unique<Scene>("shut"));
  bool ran = false;
  h.scene()->after(1s, [&] {
    ran = true;
    engine::log("later");
  });
  h.advance(0.99s);
  EXPECT_FALSE(ran);
  h.advance(1s / 60.0);
  EXPECT_TRUE(ran);
  EXPECT_EQ(h.trace().back(), "t=1.000 log later");
  EXPECT_EQ(h.logLines(), std::vector<std::string>{"later"});
}

TEST(Harness, AnswersTheOpenAlertOnceAndRefusesWhenNoneIsOpen) {
  TestHarness h;
  h.show(std::make_unique<Scene>("shut"));
  int answer = 0;
  h.dispatch([&] { engine::alerts().show({"t", "m", "YES", "NO"}, [&](int b) { answer = b; }); });
  ASSERT_TRUE(h.alertOpen());
  EXPECT_EQ(h.alert().button1, "YES");
  h.answerAlert(2);
  EXPECT_EQ(answer, 2);
  EXPECT_TRUE(h.traced("alert open t | m | YES | NO"));
  EXPECT_TRUE(h.traced("alert answer 2"));
  EXPECT_THROW(h.answerAlert(1), std::logic_error);
}

TEST(Harness, FindsNodesByKindImageTextAndTag) {
  TestHarness h;
  h.assets().setImageSize("a.png", {10, 10});
  auto scene = std::make_unique<Scene>("game1");
  auto& a = scene->add<Sprite>("a.png");
  a.setTag("a");
  auto& hidden = scene->add<Sprite>("a.png");
  hidden.setVisible(false);
  h.show(std::move(scene));
  EXPECT_EQ(h.findAll({.image = "a.png"}).size(), 2u);
  EXPECT_EQ(h.findAll({.image = "a.png", .shownOnly = true}).size(), 1u);
  EXPECT_EQ(h.find({.tag = "a"}), &a);
  EXPECT_EQ(h.findAs<Sprite>({.kind = NodeKind::Sprite}), &a);
  EXPECT_EQ(h.find({.text = "nothing"}), nullptr);
}

TEST(Harness, VoicesPlayOnlyForSoundsTheTestNames) {
  TestHarness h;
  h.assets().addSound("studio/a.mp3");
  h.show(std::make_unique<Scene>("know"));
  std::optional<engine::SoundHandle> good, missing;
  h.dispatch([&] {
    good = engine::audio().playVoice("studio/a.mp3");
    missing = engine::audio().playVoice("studio/b.mp3");
  });
  ASSERT_TRUE(good);
  EXPECT_FALSE(missing);
  EXPECT_TRUE(h.sound().audible(good->id));
  h.background();
  EXPECT_FALSE(h.sound().audible(good->id));
  EXPECT_FALSE(h.sound().paused(good->id));  // its own state is untouched
  h.foreground();
  EXPECT_TRUE(h.sound().audible(good->id));
}

TEST(Harness, RunsTheEnterHookTheGameRegisteredAndRefusesWithoutOne) {
  TestHarness h;
  EXPECT_THROW(h.enter(3, 4), std::logic_error);
  std::pair<int, int> entered;
  engine::setEnterHook([&](int level, int puzzle) { entered = {level, puzzle}; });
  h.enter(3, 4);
  EXPECT_EQ(entered, std::make_pair(3, 4));
}

TEST(Harness, KeepsTheSaveFileInAFreshDataFolderOfItsOwn) {
  std::filesystem::path folder;
  {
    TestHarness h;
    folder = h.dataFolder();
    EXPECT_EQ(engine::dataFolder(), folder);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::ofstream(folder / "data.txt") << "x";
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Harness, ReportsErrorsThatEscapeGameCode) {
  TestHarness h;
  h.dispatch([] { throw std::runtime_error("boom"); });
  EXPECT_EQ(h.errors(), std::vector<std::string>{"boom"});
}

namespace {

// A resource tree of one PNG (only its header: sizes are read from it) and one text file.
std::filesystem::path makeTinyTree(const std::filesystem::path& parent) {
  auto root = parent / "tree";
  std::filesystem::create_directories(root / "shut");
  const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                 'I',  'H', 'D', 'R', 0,    0,    0,    197,  0, 0, 0, 209};
  std::ofstream(root / "shut" / "1.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png), sizeof png);
  std::ofstream(root / "notes.txt") << "hello";
  return root;
}

}  // namespace

TEST(Harness, ReadsARealResourceTreeNamedByTheSearchFolderRes) {
  auto parent = std::filesystem::temp_directory_path() / ("zindarou-tree-" + std::to_string(getpid()));
  auto root = makeTinyTree(parent);
  {
    TestHarness h(
        engine::HarnessOptions{.resources = engine::HarnessOptions::Resources::Real, .resourceRoot = root});
    EXPECT_THROW(h.assets(), std::logic_error);
    EXPECT_EQ(h.engine().assets().imageSize("shut/1.png"), (engine::Size{197, 209}));
    EXPECT_EQ(h.engine().assets().imageSize("shut/2.png"), (engine::Size{}));
    EXPECT_EQ(h.engine().assets().readText("notes.txt"), "hello");
  }
  std::filesystem::remove_all(parent);
}

TEST(Harness, EachHarnessReadsBitmapFontsThroughItsOwnAssets) {
  const std::string font =
      "common lineHeight=10 base=8 pages=1\npage id=0 file=\"f.png\"\n"
      "char id=65 x=0 y=0 width=5 height=5 xoffset=0 yoffset=0 xadvance=6 page=0\n";
  {
    TestHarness first;
    first.assets().setText("f.fnt", font);
    first.show(std::make_unique<engine::Scene>("a"));
    EXPECT_EQ(first.scene()->add<engine::BitmapLabel>("f.fnt", "AA").contentSize().width, 12);
  }
  TestHarness second;  // no such font here
  second.show(std::make_unique<engine::Scene>("b"));
  EXPECT_TRUE(second.scene()->add<engine::BitmapLabel>("f.fnt", "AA").contentSize().empty());
  EXPECT_EQ(second.logLines().back(), "missing font: f.fnt");
}
