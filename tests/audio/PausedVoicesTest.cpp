// A prompt voice is paused, never stopped, so a long run piles up paused voices: the audio releases the one
// paused longest ago when a new sound needs its channel, and every voice a child asks for still starts.
// The whole game on the headless audio (which holds channels as the mixer does) and the built resources.

#include <gtest/gtest.h>

#include "app/StartGame.h"
#include "app/scenes/know.h"
#include "app/scenes/level/LevelFrame.h"
#include "config.h"
#include "engine/audio/ChannelPool.h"
#include "engine/platform/headless/TestHarness.h"

namespace {

using namespace std::chrono_literals;

class PausedVoices : public ::testing::Test {
 protected:
  PausedVoices() {
    config::resetGlobals();
    h.start(::startGame);
    h.advance(3s);  // the splash, its music and the fade to the home screen
  }

  level::LevelFrame& frame() { return dynamic_cast<level::LevelFrame&>(*h.scene()); }
  void touchPrompt() { h.tap(&frame().promptLabel()); }

  // A visit as a child makes it: the level opens, its first prompt speaks, the prompt is touched twice, and
  // the back key leaves for the level-select screen.
  void visitLevel(int level) {
    h.enter(level, 1);
    h.advance(1.5s);
    touchPrompt();
    touchPrompt();
    h.key();
    h.advance(1s);
  }

  // The handle of the sound the trace names last with this prefix ("voice play", "effect play").
  std::uint64_t lastStarted(std::string_view prefix) const {
    auto events = h.traceEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->starts_with(prefix)) return std::stoull(it->substr(it->rfind('#') + 1));
    }
    return 0;
  }
  bool lastStartSounds(std::string_view prefix) { return h.sound().audible(lastStarted(prefix)); }

  engine::TestHarness h{engine::HarnessOptions{.resources = engine::HarnessOptions::Resources::Real}};
};

bool logged(const std::vector<std::string>& log, std::string_view text) {
  return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(text) == 0; });
}

}  // namespace

TEST_F(PausedVoices, AThousandTouchesOnThePromptLeaveEveryCardVoiceAndEffectAbleToStart) {
  h.enter(1, 1);
  h.advance(1.5s);
  for (int i = 0; i < 1000; ++i) touchPrompt();
  EXPECT_TRUE(lastStartSounds("voice play studio/titli_sound/1-1.mp3"));
  EXPECT_LE(h.sound().heldSounds(), engine::ChannelPool::kChannels);

  config::know_int = 1;
  h.show(std::make_unique<know>());
  h.clearLog();
  for (int word = 1; word <= 3; ++word) {
    h.tap(&dynamic_cast<know&>(*h.scene()).wordButton(word));
    EXPECT_TRUE(lastStartSounds("voice play")) << "word " << word;
  }
  h.tap(h.designWidth() / 2 - 230, 291);  // the card's picture
  EXPECT_TRUE(lastStartSounds("voice play studio/animal_sound/1-1.mp3"));
  h.tap(39, 329);  // the left arrow: its click sound
  EXPECT_TRUE(lastStartSounds("effect play studio/anjian.wav"));
  EXPECT_EQ(h.logLines(), (std::vector<std::string>{"1-1.mp3", "1-1.mp3", "1-1.mp3", "1-1.mp3"}));
  EXPECT_FALSE(logged(h.logLines(), "没有这个声音文件"));
}

TEST_F(PausedVoices, TheSoundsHeldStayFlatOverAHundredLevelVisits) {
  for (int visit = 0; visit < 10; ++visit) visitLevel(1 + visit % 8);
  int heldAfterTen = h.sound().heldSounds();
  for (int visit = 10; visit < 100; ++visit) visitLevel(1 + visit % 8);
  EXPECT_EQ(h.sound().heldSounds(), heldAfterTen);
  EXPECT_LE(heldAfterTen, engine::ChannelPool::kChannels);

  h.enter(8, 1);
  h.advance(1.5s);
  EXPECT_TRUE(lastStartSounds("voice play studio/titli_sound/8-1.mp3"));
}
