#include "CardsFixture.h"

#include <string_view>

namespace cardstest {

namespace {

void giveImageSizes(engine::FakeAssets& assets) {
  for (int c = 1; c <= cards::kCategoryCount; ++c) {
    const cards::CarouselCategory& row = cards::carouselCategory(c);
    assets.setImageSize(std::string(row.button), kCategoryButtonSize);
    assets.setImageSize(std::string(row.title), {300, 60});
    assets.setImageSize(std::string(cards::kCardPageTitles[c - 1]), {300, 60});
    for (int v = 1; v <= cards::cardRange(c).cards; ++v) {
      assets.setImageSize(cards::cardPicturePath(c, v), kCardPictureSize);
    }
  }
  for (const char* arrow : {"Windos/home/left1.png", "Windos/home/right1.png"})
    assets.setImageSize(arrow, {60, 80});
  for (const char* control :
       {"Windos/home/page_up1.png", "Windos/home/horn1.png", "Windos/home/horn3.png", "shut/quit.png"}) {
    assets.setImageSize(control, {70, 70});
  }
  for (const char* backdrop : {"Windos/home/bg.png", "Windos/home/bg2.png", "Windos/home/book.png"}) {
    assets.setImageSize(backdrop, {1136, 640});
  }
  assets.setImageSize("Windos/home/frame.png", {760, 520});
  assets.setImageSize("Windos/home/frame4.png", {300, 330});
  assets.setImageSize("Windos/home/frame5.png", {300, 90});
  assets.setImageSize("Windos/home/frame6.png", {300, 110});
}

void giveCardSounds(engine::FakeAssets& assets) {
  for (int c = 1; c <= cards::kCategoryCount; ++c) {
    for (int v = 1; v <= cards::cardRange(c).cards; ++v) {
      for (std::string_view folder :
           {cards::kPinyinVoices, cards::kChineseVoices, cards::kEnglishVoices, cards::kPictureSounds}) {
        assets.addSound(std::string(folder) + cards::cardSoundName(c, v));
      }
    }
  }
}

}  // namespace

CardsTest::CardsTest() {
  restart();
  know::sound_but1 = {};
  giveImageSizes(h.assets());
  giveCardSounds(h.assets());
  h.start([] { return std::make_unique<TestApp>(); });
}

void CardsTest::restart() {
  config::resetGlobals();
  float w = h.designWidth();
  config::image_postion = {
      {39, 329}, {w - 39, 329}, {50, 50}, {w - 50, -48}, {w - 40, 600}};  // as the splash sets them
}

void CardsTest::showCarousel(int category) {
  config::know_int = category;
  h.show(std::make_unique<study1>());
}

void CardsTest::showCardPage(int category) {
  config::know_int = category;
  h.show(std::make_unique<know>());
}

std::vector<std::string> CardsTest::voicesStarted() const {
  std::vector<std::string> started;
  for (const std::string& event : h.traceEvents()) {
    if (event.starts_with("voice play ")) started.push_back(event.substr(11));
  }
  return started;
}

std::uint64_t CardsTest::lastVoice() const {
  auto started = voicesStarted();
  if (started.empty()) return 0;
  return std::stoull(started.back().substr(started.back().rfind('#') + 1));
}

}  // namespace cardstest
