// The paged view: circular, one page shown at rest, reports after every completed turn, after a go-to made at
// once and on a tap; a short swipe glides back without a report.

#include "EngineTest.h"
#include "engine/input/PageView.h"
#include "engine/scene/Sprite.h"

namespace enginetest {
namespace {

using engine::Node;
using engine::PageView;
using Direction = engine::PageView::Direction;

class PageViewTest : public EngineTest {
 protected:
  PageViewTest() {
    view = &scene().add<PageView>(engine::Size{260, 290});
    view->setPosition(100, 146);
    view->onReport = [this](int page) { reports.push_back(page); };
  }
  void load(int pages) {
    for (int i = 1; i <= pages; ++i) {
      auto page = std::make_unique<Node>();
      page->setTag(std::to_string(i));
      view->addPage(std::move(page));
    }
    view->reload();
  }
  // Tags of the pages shown, left to right.
  std::vector<std::string> shownPages() const {
    std::vector<const Node*> shown;
    for (int n = 1; n <= view->pageCount(); ++n) {
      if (view->page(n)->visible()) shown.push_back(view->page(n));
    }
    std::sort(shown.begin(), shown.end(),
              [](const Node* a, const Node* b) { return a->position().x < b->position().x; });
    std::vector<std::string> tags;
    for (const Node* p : shown) tags.push_back(p->tag());
    return tags;
  }
  void finishTurn() { advance(PageView::kTurnDuration); }

  PageView* view;
  std::vector<int> reports;
};

using Pages = std::vector<std::string>;

TEST_F(PageViewTest, AReloadShowsPageOneAloneWithoutAReport) {
  load(4);
  EXPECT_EQ(view->pageCount(), 4);
  EXPECT_EQ(view->currentPage(), 1);
  EXPECT_EQ(shownPages(), (Pages{"1"}));
  EXPECT_TRUE(reports.empty());
}

TEST_F(PageViewTest, AReloadTakesEveryPageAddedSoFar) {
  load(2);
  load(1);
  EXPECT_EQ(view->pageCount(), 3);
}

TEST_F(PageViewTest, AGoToAtOnceShowsThePageAndReportsItOnce) {
  load(4);
  view->goToPage(3);
  EXPECT_EQ(view->currentPage(), 3);
  EXPECT_EQ(shownPages(), (Pages{"3"}));
  EXPECT_EQ(reports, (std::vector<int>{3}));
  finishTurn();
  EXPECT_EQ(reports, (std::vector<int>{3}));
}

TEST_F(PageViewTest, AnAnimatedTurnReportsOnceAtItsEndWithinHalfASecond) {
  load(4);
  view->goToPage(2, Direction::Next);
  EXPECT_TRUE(view->turning());
  stepFrames(engine::framesIn(PageView::kTurnDuration) - 1);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(shownPages(), (Pages{"1", "2"}));
  stepFrames(1);
  EXPECT_EQ(reports, (std::vector<int>{2}));
  EXPECT_EQ(shownPages(), (Pages{"2"}));
  EXPECT_LT(PageView::kTurnDuration, 0.5s);
  advance(1s);
  EXPECT_EQ(reports, (std::vector<int>{2}));
}

struct TurnCase {
  const char* name;
  int from, to;
  Direction direction;
  Pages midway;  // left to right, halfway through the turn
};

class TurnDirection : public PageViewTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnDirection, FollowsTheDirectionAskedWhateverTheDistanceWrapsIncluded) {
  const TurnCase& c = GetParam();
  load(4);
  view->goToPage(c.from);
  reports.clear();
  view->goToPage(c.to, c.direction);
  stepFrames(engine::framesIn(PageView::kTurnDuration) / 2);
  EXPECT_EQ(shownPages(), c.midway);
  finishTurn();
  EXPECT_EQ(view->currentPage(), c.to);
  EXPECT_EQ(reports, (std::vector<int>{c.to}));
}

INSTANTIATE_TEST_SUITE_P(
    PageView, TurnDirection,
    ::testing::Values(TurnCase{"NextComesInFromTheRight", 1, 2, Direction::Next, {"1", "2"}},
                      TurnCase{"NextWrapsFromTheLast", 4, 1, Direction::Next, {"4", "1"}},
                      TurnCase{"PreviousComesInFromTheLeft", 3, 2, Direction::Previous, {"2", "3"}},
                      TurnCase{"PreviousWrapsFromTheFirst", 1, 4, Direction::Previous, {"4", "1"}},
                      TurnCase{"DirectionWinsOverDistance", 1, 3, Direction::Previous, {"3", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageViewTest, AGoToDuringARunningTurnCompletesThatTurnFirst) {
  load(4);
  view->goToPage(2, Direction::Next);
  stepFrames(3);
  view->goToPage(3, Direction::Next);
  EXPECT_EQ(reports, (std::vector<int>{2}));
  finishTurn();
  EXPECT_EQ(reports, (std::vector<int>{2, 3}));
  view->goToPage(4, Direction::Next);
  stepFrames(3);
  view->goToPage(1);
  EXPECT_EQ(reports, (std::vector<int>{2, 3, 4, 1}));
}

TEST_F(PageViewTest, ATapOnThePageReportsTheCurrentPage) {
  load(3);
  tap({230, 300});
  EXPECT_EQ(reports, (std::vector<int>{1}));
}

TEST_F(PageViewTest, ASwipeLeftTurnsToTheNextPageAndReportsWhenTheTurnEnds) {
  load(3);
  view->goToPage(3);
  reports.clear();
  drag({300, 300}, {150, 300});
  EXPECT_TRUE(reports.empty());
  finishTurn();
  EXPECT_EQ(reports, (std::vector<int>{1}));
  drag({150, 300}, {300, 300});
  finishTurn();
  EXPECT_EQ(reports, (std::vector<int>{1, 3}));
}

TEST_F(PageViewTest, AShortSwipeGlidesBackWithoutAReport) {
  load(3);
  drag({230, 300}, {200, 300});  // 30 units: more than a tap, less than a sixth of the width
  finishTurn();
  advance(1s);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(view->currentPage(), 1);
  EXPECT_EQ(shownPages(), (Pages{"1"}));
  EXPECT_EQ(view->page(1)->position().x, 0);
}

TEST_F(PageViewTest, ATurnFreezesWithTheScenesPause) {
  load(3);
  view->goToPage(2, Direction::Next);
  stepFrames(3);
  scene().pause();
  advance(2s);
  EXPECT_TRUE(reports.empty());
  scene().resume();
  finishTurn();
  EXPECT_EQ(reports, (std::vector<int>{2}));
}

TEST_F(PageViewTest, DrawingIsClippedToTheViewRectangle) {
  assets.images["card.png"] = {200, 200};
  auto page = std::make_unique<Node>();
  page->add<engine::Sprite>("card.png");
  view->addPage(std::move(page));
  view->reload();
  RecordingCanvas canvas;
  engine.draw(canvas);
  ASSERT_EQ(canvas.images.size(), 1u);
  ASSERT_TRUE(canvas.images[0].clip);
  EXPECT_EQ(*canvas.images[0].clip, (engine::Rect{100, 146, 260, 290}));
}

TEST_F(PageViewTest, OnlyTheShownPageTakesTouches) {
  load(3);
  int taps = 0;
  for (int n = 1; n <= 3; ++n) {
    Node& hotspot = view->page(n)->addChild(makeBox({0, 0, 260, 290}));
    hotspot.setTouchEnabled(true);
    hotspot.onTouchBegan = [&taps, n](const engine::Touch&) {
      taps += n;
      return engine::TouchClaim::Pass;
    };
  }
  tap({230, 300});
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace enginetest
