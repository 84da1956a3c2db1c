// Resources: a missing image gives a size-0 sprite and one log line naming it; resource paths are looked up
// in the search folders in order and never climb out of them.

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "EngineTest.h"
#include "engine/files/Resources.h"
#include "engine/input/Button.h"
#include "engine/scene/Sprite.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

TEST_F(EngineTest, AMissingImageGivesAnEmptySpriteOneLogLineAndNothingDrawnOrTouched) {
  auto& sprite = scene().add<engine::Sprite>("shut/none.png");
  sprite.setPosition(100, 100);
  sprite.setTouchEnabled(true);
  bool touched = false;
  sprite.onTouchBegan = [&](const engine::Touch&) {
    touched = true;
    return engine::TouchClaim::Take;
  };
  EXPECT_EQ(sprite.contentSize(), (engine::Size{0, 0}));
  EXPECT_EQ(logs, (std::vector<std::string>{"missing image: shut/none.png"}));
  EXPECT_EQ(events().back(), "log missing image: shut/none.png");
  RecordingCanvas canvas;
  engine.draw(canvas);
  EXPECT_TRUE(canvas.images.empty());
  tap({100, 100});
  EXPECT_FALSE(touched);
}

TEST_F(EngineTest, ASpriteGivenAMissingImageLaterShrinksToSizeZero) {
  assets.images["a.png"] = {30, 30};
  auto& sprite = scene().add<engine::Sprite>("a.png");
  sprite.setImage("b.png");
  EXPECT_EQ(sprite.contentSize(), (engine::Size{0, 0}));
  EXPECT_EQ(logs, (std::vector<std::string>{"missing image: b.png"}));
}

TEST_F(EngineTest, AButtonWithAMissingImageIsEmptyAndLoggedOnce) {
  auto& button = scene().add<engine::Button>("none.png");
  EXPECT_EQ(button.contentSize(), (engine::Size{0, 0}));
  EXPECT_EQ(logs, (std::vector<std::string>{"missing image: none.png"}));
}

class SearchPath : public ::testing::Test {
 protected:
  SearchPath() {
    root = fs::temp_directory_path() / ("engine-search-" + std::to_string(::getpid()));
    for (const char* f : {"res/a.png", "res/sub/b.png", "extra/a.png", "extra/c.png", "secret.txt"}) {
      fs::create_directories((root / f).parent_path());
      std::ofstream(root / f) << f;
    }
    resources.setBase(root);
  }
  ~SearchPath() override { fs::remove_all(root); }
  fs::path root;
  engine::Resources resources;
};

TEST_F(SearchPath, TriesTheFoldersInTheOrderTheyWereAdded) {
  resources.addSearchPath("res/");
  resources.addSearchPath("extra");
  EXPECT_EQ(resources.resolve("a.png"), root / "res/a.png");
  EXPECT_EQ(resources.resolve("c.png"), root / "extra/c.png");
  EXPECT_EQ(resources.resolve("sub/b.png"), root / "res/sub/b.png");
  EXPECT_EQ(resources.resolve("d.png"), std::nullopt);
  EXPECT_EQ(resources.resolve("sub"), std::nullopt);  // a folder is not a resource
}

TEST_F(SearchPath, RefusesPathsThatClimbOutOfTheirFolder) {
  resources.addSearchPath("res/");
  for (const char* path : {"../secret.txt", "sub/../../secret.txt", "sub/../a.png", ".."}) {
    EXPECT_EQ(resources.resolve(path), std::nullopt) << path;
  }
}

TEST_F(SearchPath, TakesAbsolutePathsAsTheyAre) {
  resources.addSearchPath("res/");
  EXPECT_EQ(resources.resolve((root / "extra/c.png").string()), root / "extra/c.png");
  EXPECT_EQ(resources.resolve((root / "extra/none.png").string()), std::nullopt);
}

TEST_F(SearchPath, TheSearchFolderResNamesTheResourceRootWhateverItsOwnName) {
  resources.setRoot(root / "extra/");
  resources.addSearchPath("res/");
  resources.addSearchPath("res/sub");  // other folders stand beside the root
  EXPECT_EQ(resources.resolve("c.png"), root / "extra/c.png");
  EXPECT_EQ(resources.resolve("b.png"), root / "res/sub/b.png");
}

TEST_F(SearchPath, AnEmptyPathIsNoResource) {
  resources.addSearchPath("res/");
  EXPECT_EQ(resources.resolve(""), std::nullopt);
}

}  // namespace
}  // namespace enginetest
