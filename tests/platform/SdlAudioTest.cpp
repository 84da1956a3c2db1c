// The SDL_mixer backend on SDL's dummy driver: ids and channels, voices that fail, suspend and restore.

#include <SDL.h>
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/app/Engine.h"
#include "engine/platform/sdl/SdlAudio.h"

namespace {

class SdlAudioTest : public testing::Test {
 protected:
  SdlAudioTest() {
    fixtures::writeWav(dir / "res/click.wav", 0.05);
    fixtures::writeWav(dir / "res/long.wav", 5);
    fixtures::writeText(dir / "res/junk.mp3", "this is no sound at all");
    engine.resources().setRoot(dir / "res");
    engine.resources().addSearchPath("res/");
  }

  // Waits, up to two seconds of real time, until a sound has ended.
  bool endsSoon(std::uint64_t id) {
    for (int i = 0; i < 200 && audio.alive(id); ++i) SDL_Delay(10);
    return !audio.alive(id);
  }

  fixtures::TempFolder dir;
  engine::SdlAudio audio;
  engine::Engine engine{engine::Platform{nullptr, &audio, nullptr, {960, 640}}};
};

}  // namespace

TEST_F(SdlAudioTest, AVoiceStartFailsForAMissingOrUndecodableFile) {
  ASSERT_TRUE(audio.opened());
  EXPECT_FALSE(audio.playVoice(1, "none.mp3"));
  EXPECT_FALSE(audio.playVoice(2, "junk.mp3"));
  EXPECT_TRUE(audio.playVoice(3, "long.wav"));
  EXPECT_TRUE(audio.sounding(3));
}

TEST_F(SdlAudioTest, AnIdWhoseChannelFinishedIsDeadEvenWhenALaterSoundTakesTheChannel) {
  audio.playEffect(1, "click.wav");
  ASSERT_TRUE(audio.alive(1));
  ASSERT_TRUE(endsSoon(1));
  audio.playVoice(2, "long.wav");  // most likely on the channel the click had
  audio.pause(1);
  audio.stop(1);
  EXPECT_TRUE(audio.sounding(2));
  EXPECT_FALSE(audio.alive(1));
}

TEST_F(SdlAudioTest, PauseResumeAndStopActOnTheirOwnSoundOnly) {
  audio.playVoice(1, "long.wav");
  audio.playVoice(2, "long.wav");
  audio.pause(1);
  EXPECT_TRUE(audio.paused(1));
  EXPECT_FALSE(audio.sounding(1));
  EXPECT_TRUE(audio.sounding(2));
  audio.stop(2);
  EXPECT_FALSE(audio.alive(2));
  audio.resume(1);
  EXPECT_TRUE(audio.sounding(1));
}

TEST_F(SdlAudioTest, SuspendSilencesEverythingAndRestoreKeepsEachSoundsOwnPause) {
  audio.playMusic(1, "long.wav", true);
  audio.playVoice(2, "long.wav");
  audio.playVoice(3, "long.wav");
  audio.pause(3);
  audio.suspendOutput();
  EXPECT_FALSE(audio.sounding(2));
  EXPECT_FALSE(audio.musicSounding());
  audio.playEffect(4, "long.wav");  // started while away: silent too
  EXPECT_FALSE(audio.sounding(4));
  audio.resume(3);  // asked for while away: heard on return
  audio.pause(2);
  audio.restoreOutput();
  EXPECT_TRUE(audio.musicSounding());
  EXPECT_FALSE(audio.sounding(2));
  EXPECT_TRUE(audio.paused(2));
  EXPECT_TRUE(audio.sounding(3));
  EXPECT_TRUE(audio.sounding(4));
}

TEST_F(SdlAudioTest, MusicPausesAndResumesByItsOwnIdOnly) {
  audio.playMusic(1, "long.wav", true);
  audio.playMusic(2, "long.wav", true);
  audio.pauseMusic(1);  // the old music's id
  EXPECT_TRUE(audio.musicSounding());
  audio.pauseMusic(2);
  EXPECT_FALSE(audio.musicSounding());
  audio.resumeMusic(2);
  EXPECT_TRUE(audio.musicSounding());
  audio.playMusic(3, "none.mp3", true);  // missing: plays nothing
  EXPECT_FALSE(audio.musicSounding());
}

TEST(SdlAudioOpening, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
  engine::SdlAudio audio;
  EXPECT_TRUE(audio.opened());
  EXPECT_EQ(audio.driver(), "dummy");
}
