#include "app/scenes/know.h"

#include <array>
#include <chrono>
#include <memory>

#include "app/scenes/CardTables.h"
#include "app/scenes/Layout.h"
#include "app/scenes/SharedControls.h"
#include "app/scenes/study1.h"
#include "config.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/Log.h"
#include "engine/scene/Sprite.h"

using namespace std::chrono_literals;
using layout::cx;

engine::SoundHandle know::sound_but1;

namespace {

constexpr engine::Size kPageSize{260, 290};
constexpr engine::Color kBlack{0, 0, 0, 1};
const engine::ButtonImages images_top{"Windos/home/frame5.png", "Windos/home/frame5_1.png",
                                      "Windos/home/frame5.png"};
const engine::ButtonImages images_middle{"Windos/home/frame6.png", "Windos/home/frame6_1.png",
                                         "Windos/home/frame6.png"};
const engine::ButtonImages& images_bottom = images_top;

int& rememberedCard(int category) {
  static const std::array<int*, cards::kCategoryCount> remembered = {
      &config::know_int1, &config::know_int2,  &config::know_int3,  &config::know_int4,
      &config::know_int5, &config::know_int6,  &config::know_int7,  &config::know_int8,
      &config::know_int9, &config::know_int10, &config::know_int11, &config::know_int12,
  };
  cards::cardRange(category);  // a category that does not exist is an error
  return *remembered[category - 1];
}

void showCarousel() { engine::director().replaceScene(std::make_unique<study1>()); }

}  // namespace

know::know() : engine::Scene("know") {
  controls::setBackKey(*this, showCarousel);  // leaves the card voice playing
  pv1 = nullptr, bu1 = nullptr, bu2 = nullptr, bu3 = nullptr;
  addPicturePart();
  iskey_left = true;
  addArrows();
  addSharedControls();
  diyici = false;
  addPageView();
  addCards();
  addWordButtons();
  pv1->goToPage(getInt());  // the first report: it labels the buttons and plays nothing
  controls::addExitButton(*this);
  listenToTheApp();
}

int know::getInt() { return rememberedCard(config::know_int); }

void know::setInt(int card) { rememberedCard(config::know_int) = card; }

void know::stopSound() {
  if (sound_but1) engine::audio().stopVoice(sound_but1);
}

void know::addPicturePart() {
  add<engine::Sprite>("Windos/home/bg2.png").setPosition(cx(), 320);
  add<engine::Sprite>("Windos/home/book.png").setPosition(cx(), 320);
  add<engine::Sprite>(std::string(cards::kCardPageTitles.at(config::know_int - 1))).setPosition(cx(), 557.4f);
  add<engine::Sprite>("Windos/home/frame4.png").setPosition(cx() - 226.27f, 295);
}

void know::addArrows() {
  auto& left = add<engine::Button>(config::image_left);
  left.setPosition(config::anchorPoint(config::Anchor::LeftArrow));
  left.onClick = [this](engine::Vec2) { onArrow(Turn::left); };
  auto& right = add<engine::Button>(config::images_right);
  right.setPosition(config::anchorPoint(config::Anchor::RightArrow));
  right.onClick = [this](engine::Vec2) { onArrow(Turn::right); };
}

void know::onArrow(Turn which) {
  if (!iskey_left) return;
  stopSound();
  iskey_left = false;
  gotoPageView(which);
  controls::playClick();
  after(kArrowLock, [this] { iskey_left = true; });
}

void know::addSharedControls() {
  controls::addBackButton(*this, [] {
    engine::audio().stopAllEffects();
    controls::playClick();
    stopSound();
    showCarousel();
  });
  controls::SpeakerToggle toggle = controls::addSpeakerToggle(*this);
  horn3 = toggle.on;
  horn4 = toggle.off;
}

void know::addPageView() {
  auto& view = add<engine::PageView>(kPageSize);
  view.setPosition(cx() - 360, 146);
  view.onReport = [this](int page) { onReport(page); };
  pv1 = &view;
}

// One page per card, the picture at its own size in the middle of the page.
void know::addCards() {
  int category = config::know_int;
  for (int card = 1; card <= cards::cardRange(category).cards; ++card) {
    auto page = std::make_unique<engine::Node>();
    page->add<engine::Sprite>(cards::cardPicturePath(category, card))
        .setPosition(kPageSize.width / 2, kPageSize.height / 2);
    pv1->addPage(std::move(page));
  }
  pv1->reload();
}

void know::addWordButtons() {
  bu1 = &addWordButton(images_top, 433, {"Georgia", 35, kBlack}, cards::kPinyinVoices);
  bu2 = &addWordButton(images_middle, 307, {"[DFHaiBaoW12]", 53, kBlack}, cards::kChineseVoices);
  bu3 = &addWordButton(images_bottom, 177.85f, {"Georgia", 34, kBlack}, cards::kEnglishVoices);
  SetButtonLabel();
}

engine::Button& know::addWordButton(const engine::ButtonImages& images, float y, const engine::FontSpec& font,
                                    std::string_view folder) {
  auto& button = add<engine::Button>(images);
  button.setPosition(cx() + 217, y);
  for (auto state :
       {engine::ButtonState::Normal, engine::ButtonState::Pressed, engine::ButtonState::Disabled}) {
    button.setLabel(state, font, "");
  }
  button.onClick = [folder](engine::Vec2) {
    stopSound();
    startCardVoice(folder);
  };
  return button;
}

void know::SetButtonLabel() {
  const cards::WordRow& row = cards::wordRow(config::know_int, getInt());
  for (auto state :
       {engine::ButtonState::Normal, engine::ButtonState::Pressed, engine::ButtonState::Disabled}) {
    bu1->setLabelText(state, std::string(row.pinyin));
    bu2->setLabelText(state, std::string(row.chinese));
    bu3->setLabelText(state, std::string(row.english));
  }
}

void know::gotoPageView(Turn which) {
  int current = pv1->currentPage(), count = pv1->pageCount();
  if (which == Turn::left) {
    pv1->goToPage(current == count ? 1 : current + 1, engine::PageView::Direction::Next);
  } else {
    pv1->goToPage(current == 1 ? count : current - 1, engine::PageView::Direction::Previous);
  }
}

void know::onReport(int page) {
  if (pv1->currentPage() != getInt()) {
    stopSound();  // the page has changed
  } else if (diyici) {
    // The card already remembered was tapped: its picture sound.
    stopSound();
    startCardVoice(cards::kPictureSounds);
  }
  diyici = true;
  setInt(page);
  SetButtonLabel();
}

// A missing voice file is the one failure the page expects: it says so and keeps the previous card voice.
void know::startCardVoice(std::string_view folder) {
  std::string name = cards::cardSoundName(config::know_int, getInt());
  std::string path = std::string(folder) + name;
  if (auto handle = engine::audio().playVoice(path)) {
    sound_but1 = *handle;
    engine::log(name);
  } else {
    engine::log("没有这个声音文件" + path);
  }
}

// The listeners stay for the rest of the run and act also after the page was left; they hold no page, only
// the card voice. One pair per application object is enough: the token they share dies with them.
void know::listenToTheApp() {
  static std::weak_ptr<int> subscribed;
  if (!subscribed.expired() || !engine::app) return;
  auto token = std::make_shared<int>(0);
  subscribed = token;
  engine::app->addEventListener("APP_ENTER_BACKGROUND_EVENT", [token] {
    if (sound_but1) engine::audio().pauseVoice(sound_but1);
  });
  engine::app->addEventListener("APP_ENTER_FOREGROUND_EVENT", [token] {
    if (sound_but1) engine::audio().resumeVoice(sound_but1);
  });
}
