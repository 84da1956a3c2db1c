// The card page: pages per category, the card remembered per category and opened silently, circular turns
// with their directions, the arrow lock, and the card voice that each new voice stops and that outlives the
// page.

#include <chrono>

#include "CardsFixture.h"

using namespace std::chrono_literals;

namespace cardstest {
namespace {

class CardPage : public CardsTest {
 protected:
  void finishTurn() { h.advance(0.6s); }  // the turn and the arrow lock
  void turnTo(int card) {
    while (cardPage().pageView().currentPage() != card) {
      tapLeftArrow();
      finishTurn();
    }
  }
  std::string topLabel() const { return cardPage().wordButton(1).labelText(engine::ButtonState::Normal); }
};

// The number of pages and the picture on each, per category.
struct CategoryCase {
  int category;
  int pages;
  int firstPicture;
};

class Pages : public CardPage, public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(Pages, OnePagePerCardWithItsPictureCentred) {
  auto [category, pages, first] = GetParam();
  showCardPage(category);
  const engine::PageView& view = cardPage().pageView();
  ASSERT_EQ(view.pageCount(), pages);
  for (int v = 1; v <= pages; ++v) {
    const engine::Node& picture = *view.page(v)->children().at(0);
    EXPECT_EQ(picture.imagePath(), "Windos/home/study/" + std::to_string(first + v - 1) + ".png");
    engine::Rect box = picture.boundingBox();
    EXPECT_FLOAT_EQ(box.x, (260 - kCardPictureSize.width) / 2);
    EXPECT_FLOAT_EQ(box.y, (290 - kCardPictureSize.height) / 2);
  }
}

INSTANTIATE_TEST_SUITE_P(SmallestLargestAndAroundTheGap, Pages,
                         ::testing::Values(CategoryCase{9, 8, 152}, CategoryCase{11, 8, 172},
                                           CategoryCase{4, 27, 60}, CategoryCase{3, 18, 41},
                                           CategoryCase{12, 21, 180}, CategoryCase{1, 23, 1}));

TEST_F(CardPage, RemembersTheLastCardPerCategoryAndReopensItSilently) {
  showCardPage(1);
  EXPECT_EQ(cardPage().pageView().currentPage(), 1);
  EXPECT_EQ(topLabel(), "gǒu");
  turnTo(5);
  h.key();
  showCardPage(2);
  EXPECT_EQ(cardPage().pageView().currentPage(), 1);  // another category keeps its own card
  h.clearTrace();
  showCardPage(1);
  EXPECT_EQ(cardPage().pageView().currentPage(), 5);
  EXPECT_EQ(topLabel(), "mián yáng");
  EXPECT_EQ(cardPage().wordButton(2).labelText(engine::ButtonState::Pressed), "绵羊");
  EXPECT_EQ(cardPage().wordButton(3).labelText(engine::ButtonState::Disabled), "sheep");
  EXPECT_TRUE(voicesStarted().empty());
  restart();
  showCardPage(1);
  EXPECT_EQ(cardPage().pageView().currentPage(), 1);
}

TEST_F(CardPage, OpensSilentlyAndTheFirstPictureTapPlaysThePictureSound) {
  showCardPage(7);
  EXPECT_TRUE(voicesStarted().empty());
  tapPicture();
  ASSERT_EQ(voicesStarted().size(), 1u);
  EXPECT_TRUE(voicesStarted()[0].starts_with("studio/animal_sound/7-1.mp3 #"));
  EXPECT_EQ(h.logLines().back(), "7-1.mp3");
}

// The arrows go round the ring, and a wrap keeps the direction of its arrow: the incoming page comes from the
// right for the next card and from the left for the previous one.
struct WrapCase {
  bool leftArrow;
  int from;
  int to;
  bool fromTheRight;
};

class Wraps : public CardPage, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wraps, TurnAroundTheRingInTheArrowsDirection) {
  auto [leftArrow, from, to, fromTheRight] = GetParam();
  config::know_int1 = from;
  showCardPage(1);
  leftArrow ? tapLeftArrow() : tapRightArrow();
  h.advance(0.1s);
  float incomingX = cardPage().pageView().page(to)->position().x;
  EXPECT_EQ(incomingX > 0, fromTheRight);
  EXPECT_NE(incomingX, 0);
  finishTurn();
  EXPECT_EQ(cardPage().pageView().currentPage(), to);
  EXPECT_EQ(know::getInt(), to);
}

INSTANTIATE_TEST_SUITE_P(BothEnds, Wraps,
                         ::testing::Values(WrapCase{false, 1, 23, false}, WrapCase{true, 23, 1, true},
                                           WrapCase{true, 4, 5, true}, WrapCase{false, 4, 3, false}));

// Within 0.5 s of an arrow tap, either arrow does nothing.
class ArrowLock : public CardPage, public ::testing::WithParamInterface<std::pair<bool, bool>> {};

TEST_P(ArrowLock, TwoTapsWithinHalfASecondTurnOneCard) {
  auto [firstLeft, secondLeft] = GetParam();
  showCardPage(2);
  firstLeft ? tapLeftArrow() : tapRightArrow();
  h.advance(0.4s);
  secondLeft ? tapLeftArrow() : tapRightArrow();
  h.advance(0.4s);
  int once = firstLeft ? 2 : 17;
  EXPECT_EQ(cardPage().pageView().currentPage(), once);
  tapLeftArrow();  // the lock is free again
  h.advance(0.4s);
  EXPECT_EQ(cardPage().pageView().currentPage(), once % 17 + 1);
}

INSTANTIATE_TEST_SUITE_P(SameAndBothArrows, ArrowLock,
                         ::testing::Values(std::pair{true, true}, std::pair{false, false},
                                           std::pair{true, false}));

TEST_F(CardPage, EachWordSpeaksItsOwnVoiceAndStopsThePreviousOne) {
  showCardPage(3);
  turnTo(2);
  tapWord(1);
  std::uint64_t pinyin = lastVoice();
  EXPECT_TRUE(voicesStarted().back().starts_with("studio/pingying_sound/3-2.mp3"));
  tapWord(2);
  EXPECT_TRUE(h.traced("voice stop #" + std::to_string(pinyin)));
  EXPECT_FALSE(h.sound().audible(pinyin));
  EXPECT_TRUE(voicesStarted().back().starts_with("studio/Chinese_sound/3-2.mp3"));
  std::uint64_t chinese = lastVoice();
  tapPicture();
  EXPECT_FALSE(h.sound().audible(chinese));
  EXPECT_TRUE(voicesStarted().back().starts_with("studio/animal_sound/3-2.mp3"));
  tapWord(3);
  EXPECT_TRUE(voicesStarted().back().starts_with("studio/english_sound/3-2.mp3"));
  EXPECT_TRUE(h.sound().audible(lastVoice()));
  EXPECT_EQ(know::sound_but1.id, lastVoice());
  EXPECT_EQ(h.logLines(), (std::vector<std::string>{"3-2.mp3", "3-2.mp3", "3-2.mp3", "3-2.mp3"}));
}

TEST_F(CardPage, ATurnStopsTheCardVoiceAndTheWordsFollowTheNewCard) {
  showCardPage(1);
  tapWord(3);
  std::uint64_t english = lastVoice();
  tapLeftArrow();
  EXPECT_FALSE(h.sound().audible(english));
  tapWord(3);  // during the turn the buttons still speak the card shown before it
  EXPECT_TRUE(voicesStarted().back().starts_with("studio/english_sound/1-1.mp3"));
  finishTurn();
  EXPECT_EQ(cardPage().wordButton(3).labelText(engine::ButtonState::Normal), "cat");
  tapWord(3);
  EXPECT_TRUE(voicesStarted().back().starts_with("studio/english_sound/1-2.mp3"));
}

TEST_F(CardPage, AMissingVoiceFileIsLoggedAndTheCardVoiceKeepsItsHandle) {
  showCardPage(1);
  h.sound().setSoundCheck([](const std::string& path) { return path != "studio/english_sound/1-1.mp3"; });
  tapWord(1);
  std::uint64_t pinyin = lastVoice();
  tapWord(3);
  EXPECT_EQ(h.logLines().back(), "没有这个声音文件studio/english_sound/1-1.mp3");
  EXPECT_EQ(know::sound_but1.id, pinyin);
  h.clearTrace();
  tapWord(2);
  EXPECT_TRUE(h.traced("voice stop #" + std::to_string(pinyin)));
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(CardPage, TheBackButtonStopsTheCardVoiceAndTheBackKeyLeavesItPlaying) {
  showCardPage(1);
  tapWord(2);
  std::uint64_t first = lastVoice();
  h.key();
  EXPECT_EQ(h.sceneName(), "study1");
  EXPECT_TRUE(h.sound().audible(first));
  EXPECT_EQ(h.countTraced("effect"), 0);  // no sound step on the key

  showCardPage(1);
  tapWord(1);  // the next page still stops the voice the key left playing
  EXPECT_TRUE(h.traced("voice stop #" + std::to_string(first)));
  std::uint64_t second = lastVoice();
  tapBackButton();
  EXPECT_EQ(h.sceneName(), "study1");
  EXPECT_FALSE(h.sound().audible(second));
  EXPECT_TRUE(h.traced("effect stop-all"));
  EXPECT_EQ(h.countTraced("effect play studio/anjian.wav"), 1);
}

TEST_F(CardPage, GoingToTheBackgroundPausesTheCardVoiceEvenAfterThePageWasLeft) {
  showCardPage(5);
  showCardPage(6);  // a second build must not double the listeners
  tapWord(2);
  std::uint64_t voice = lastVoice();
  h.key();
  h.clearTrace();
  h.background();
  EXPECT_EQ(h.countTraced("voice pause #" + std::to_string(voice)), 1);
  EXPECT_TRUE(h.sound().sound(voice)->paused);
  h.foreground();
  EXPECT_EQ(h.countTraced("voice resume #" + std::to_string(voice)), 1);
  EXPECT_TRUE(h.sound().audible(voice));
}

TEST_F(CardPage, NoCardVoiceYetMeansNothingToPauseOrStop) {
  showCardPage(1);
  h.background();
  h.foreground();
  tapBackButton();
  EXPECT_EQ(h.countTraced("voice"), 0);
}

}  // namespace
}  // namespace cardstest
