#pragma once
// The card page: the cards of the current category (know_int), one per page of a circular page view, with the
// card's picture on the left and three word buttons (pinyin, Chinese, English) on the right. A word tap
// speaks the word, a tap on the picture plays the card's own sound; the arrows and a swipe turn the cards.
// The card last shown is remembered per category (know_int1 .. know_int12) and the page opens on it,
// silently.

#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/input/Button.h"
#include "engine/input/PageView.h"
#include "engine/scene/Scene.h"

class know : public engine::Scene {
 public:
  know();

  enum class Turn { left, right };  // left: the next card; right: the previous one

  // The remembered card of the current category, and storing it.
  static int getInt();
  static void setInt(int card);
  // Labels the word buttons with the words of the current category's remembered card.
  void SetButtonLabel();
  // Turns the page view, animated, to the next or previous card, around the ring.
  void gotoPageView(Turn which);
  // Stops the card voice, if there is one.
  static void stopSound();

  // The card voice: the latest word voice or picture sound started on a card page. It outlives the page, so
  // the next page can still stop a voice the back key left playing.
  static engine::SoundHandle sound_but1;

  engine::PageView& pageView() const { return *pv1; }
  engine::Button& wordButton(int n) const { return *(n == 1 ? bu1 : n == 2 ? bu2 : bu3); }

  static constexpr engine::Seconds kArrowLock{0.5};

 private:
  void addPicturePart();
  void addArrows();
  void addSharedControls();
  void addPageView();
  void addCards();
  engine::Button& addWordButton(const engine::ButtonImages& images, float y, const engine::FontSpec& font,
                                std::string_view folder);
  void addWordButtons();
  static void listenToTheApp();

  void onArrow(Turn which);
  void onReport(int page);
  static void startCardVoice(std::string_view folder);

  engine::PageView* pv1 = nullptr;
  engine::Button* bu1 = nullptr;    // top: pinyin
  engine::Button* bu2 = nullptr;    // middle: Chinese
  engine::Button* bu3 = nullptr;    // bottom: English
  engine::Button* horn3 = nullptr;  // speaker-on button
  engine::Button* horn4 = nullptr;  // speaker-off button
  bool iskey_left = true;           // arrow lock, shared by both arrows
  bool diyici = false;              // first-report flag: up once the page view has reported once
};
