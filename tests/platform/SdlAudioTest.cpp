// The SDL_mixer backend on SDL's dummy driver: ids and channels, voices that fail, sounds decoded off the
// calling thread and asked for before the device opens, paused sounds released when channels run out,
// suspend and restore.

#include <SDL.h>
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/app/Engine.h"
#include "engine/audio/ChannelPool.h"
#include "engine/platform/headless/TestHarness.h"
#include "engine/platform/sdl/SdlAudio.h"

namespace {

constexpr int kChannels = engine::ChannelPool::kChannels;

class SdlAudioTest : public testing::Test {
 protected:
  SdlAudioTest() {
    fixtures::writeWav(dir / "res/click.wav", 0.05);
    fixtures::writeWav(dir / "res/long.wav", 5);
    fixtures::writeText(dir / "res/junk.mp3", "this is no sound at all");
    fixtures::writeText(dir / "res/no-frame.mp3", std::string("ID3\x03\0\0\0\0\0\0", 10) + "no frame");
    fixtures::writeText(dir / "res/bad.wav", std::string("RIFF\x24\0\0\0WAVE", 12) + "no chunks at all");
    std::filesystem::copy_file(engine::TestHarness::defaultResourceRoot() / "studio/titli_sound/1-1.mp3",
                               dir / "res/prompt.mp3");
    engine.resources().setRoot(dir / "res");
    engine.resources().addSearchPath("res/");
  }

  // Opens the device, as the window does after its first frame.
  void open() { ASSERT_TRUE(audio.open()); }

  // Plays a voice and waits until it is decoded.
  void playVoice(std::uint64_t id, const std::string& path) {
    ASSERT_TRUE(audio.playVoice(id, path)) << path;
    audio.waitForDecoding();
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

TEST_F(SdlAudioTest, AVoiceStartFailsAtOnceForAMissingOrUndecodableFile) {
  open();
  for (const char* path : {"none.mp3", "junk.mp3", "no-frame.mp3"}) EXPECT_FALSE(audio.playVoice(1, path));
  playVoice(2, "prompt.mp3");
  playVoice(3, "long.wav");
  EXPECT_TRUE(audio.sounding(2));
  EXPECT_TRUE(audio.sounding(3));
}

TEST_F(SdlAudioTest, AWavFileThatOnlyLooksRightStartsAndEndsSilentlyOnceItFailsToDecode) {
  open();
  EXPECT_TRUE(audio.playVoice(1, "bad.wav"));
  audio.waitForDecoding();
  EXPECT_FALSE(audio.alive(1));
}

TEST_F(SdlAudioTest, AnIdWhoseChannelFinishedIsDeadEvenWhenALaterSoundTakesTheChannel) {
  open();
  audio.playEffect(1, "click.wav");
  audio.waitForDecoding();
  ASSERT_TRUE(audio.alive(1));
  ASSERT_TRUE(endsSoon(1));
  playVoice(2, "long.wav");  // on the channel the click had
  audio.pause(1);
  audio.stop(1);
  EXPECT_TRUE(audio.sounding(2));
  EXPECT_FALSE(audio.alive(1));
}

TEST_F(SdlAudioTest, PauseResumeAndStopActOnTheirOwnSoundOnly) {
  open();
  playVoice(1, "long.wav");
  playVoice(2, "long.wav");
  audio.pause(1);
  EXPECT_TRUE(audio.paused(1));
  EXPECT_FALSE(audio.sounding(1));
  EXPECT_TRUE(audio.sounding(2));
  audio.stop(2);
  EXPECT_FALSE(audio.alive(2));
  audio.resume(1);
  EXPECT_TRUE(audio.sounding(1));
}

TEST_F(SdlAudioTest, SoundsAskedForBeforeTheDeviceOpensStartOnceItIsOpenWithWhatWasAskedMeanwhile) {
  audio.playMusic(1, "long.wav", true);
  ASSERT_TRUE(audio.playVoice(2, "prompt.mp3"));  // the file check needs no device
  ASSERT_TRUE(audio.playVoice(3, "prompt.mp3"));
  ASSERT_TRUE(audio.playVoice(4, "prompt.mp3"));
  audio.playEffect(5, "click.wav");
  EXPECT_FALSE(audio.playVoice(6, "junk.mp3"));
  audio.pause(3);
  audio.stop(4);
  EXPECT_TRUE(audio.alive(2));
  EXPECT_TRUE(audio.paused(3));

  open();
  audio.waitForDecoding();
  EXPECT_TRUE(audio.musicSounding());
  EXPECT_TRUE(audio.sounding(2));
  EXPECT_TRUE(audio.alive(3));
  EXPECT_FALSE(audio.sounding(3));
  EXPECT_FALSE(audio.alive(4));
  EXPECT_TRUE(audio.alive(5));
  audio.resume(3);
  EXPECT_TRUE(audio.sounding(3));
}

TEST_F(SdlAudioTest, PausedVoicesBeyondTheChannelsAreReleasedOldestFirstAndHoldBoundedMemory) {
  open();
  playVoice(1, "prompt.mp3");
  const size_t oneVoice = audio.decodedBytes();
  for (std::uint64_t id = 1; id <= 200; ++id) {  // each voice paused by the next, as a touched prompt does
    if (id > 1) playVoice(id, "prompt.mp3");
    audio.pause(id);
  }
  EXPECT_EQ(audio.heldSounds(), kChannels);
  EXPECT_EQ(audio.decodedBytes(), kChannels * oneVoice);
  EXPECT_FALSE(audio.alive(200 - kChannels));  // released: its handle behaves as ended
  audio.resume(200 - kChannels);
  EXPECT_FALSE(audio.sounding(200 - kChannels));
  EXPECT_TRUE(audio.paused(200 - kChannels + 1));  // the oldest still held

  playVoice(201, "prompt.mp3");
  audio.playEffect(202, "click.wav");
  audio.waitForDecoding();
  EXPECT_TRUE(audio.sounding(201));
  EXPECT_TRUE(audio.sounding(202));
  EXPECT_FALSE(audio.alive(200 - kChannels + 2));  // gave the two their channels
  EXPECT_TRUE(audio.paused(200 - kChannels + 3));
}

TEST_F(SdlAudioTest, WhenEveryChannelPlaysANewSoundGetsAChannelOfItsOwnAndNoneIsCut) {
  open();
  for (std::uint64_t id = 1; id <= kChannels + 4; ++id) playVoice(id, "long.wav");
  for (std::uint64_t id = 1; id <= kChannels + 4; ++id) EXPECT_TRUE(audio.sounding(id)) << id;
}

TEST_F(SdlAudioTest, SuspendSilencesEverythingAndRestoreKeepsEachSoundsOwnPause) {
  open();
  audio.playMusic(1, "long.wav", true);
  playVoice(2, "long.wav");
  playVoice(3, "long.wav");
  audio.pause(3);
  audio.suspendOutput();
  EXPECT_FALSE(audio.sounding(2));
  EXPECT_FALSE(audio.musicSounding());
  audio.playEffect(4, "long.wav");  // started while away: silent too
  playVoice(5, "prompt.mp3");       // decoded while away: waits for the return
  EXPECT_FALSE(audio.sounding(4));
  EXPECT_FALSE(audio.sounding(5));
  audio.resume(3);  // asked for while away: heard on return
  audio.pause(2);
  audio.restoreOutput();
  EXPECT_TRUE(audio.musicSounding());
  EXPECT_FALSE(audio.sounding(2));
  EXPECT_TRUE(audio.paused(2));
  EXPECT_TRUE(audio.sounding(3));
  EXPECT_TRUE(audio.sounding(4));
  EXPECT_TRUE(audio.sounding(5));
}

TEST_F(SdlAudioTest, MusicPausesAndResumesByItsOwnIdOnly) {
  open();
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
  EXPECT_FALSE(audio.alive(3));
}

TEST_F(SdlAudioTest, TheSpeakerToggleThroughTheFacadePausesAndResumesTheMusic) {
  open();
  engine::SoundHandle music = engine.audio().playMusic("long.wav", true);
  engine.audio().pauseMusic(music);
  EXPECT_FALSE(audio.musicSounding());
  engine.audio().resumeMusic(music);
  EXPECT_TRUE(audio.musicSounding());
}

TEST(SdlAudioOpening, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
  engine::SdlAudio audio;
  EXPECT_FALSE(audio.opened());
  EXPECT_TRUE(audio.open());
  EXPECT_EQ(audio.driver(), "dummy");
}
