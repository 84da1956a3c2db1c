// The simulated audio of the headless platform: which files count as sounds, and sounds that only end when
// told to.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/audio/ChannelPool.h"
#include "engine/platform/headless/TestHarness.h"

using engine::HarnessOptions;
using engine::TestHarness;

namespace {

struct SoundFile {
  const char* name;
  std::string bytes;
  bool playable;
};

class SoundFiles : public testing::TestWithParam<SoundFile> {};

std::filesystem::path treeWith(const SoundFile& f) {
  auto root =
      std::filesystem::temp_directory_path() / ("zindarou-sounds-" + std::to_string(getpid())) / "res";
  std::filesystem::create_directories(root);
  std::ofstream(root / f.name, std::ios::binary) << f.bytes;
  return root;
}

}  // namespace

TEST_P(SoundFiles, AVoiceStartsOnlyForAFileThatBeginsLikeMp3OrWav) {
  auto root = treeWith(GetParam());
  {
    TestHarness h(HarnessOptions{.resources = HarnessOptions::Resources::Real, .resourceRoot = root});
    EXPECT_EQ(h.sound().playVoice(1, GetParam().name), GetParam().playable);
    EXPECT_EQ(h.sound().playVoice(2, "missing.mp3"), false);
  }
  std::filesystem::remove_all(root.parent_path());
}

INSTANTIATE_TEST_SUITE_P(
    HeadlessAudio, SoundFiles,
    testing::Values(SoundFile{"tagged.mp3", "ID3\x03rest", true},
                    SoundFile{"frame.mp3", "\xFF\xFB\x90\x00", true},
                    SoundFile{"tone.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16), true},
                    SoundFile{"riff.wav", std::string("RIFF\x24\0\0\0AVI LIST", 16), false},
                    SoundFile{"text.mp3", "not a sound", false}, SoundFile{"empty.mp3", "", false}));

TEST(HeadlessAudio, SoundsLastUntilTheTestEndsThemAndOneMusicPlaysAtATime) {
  engine::TestHarness h;
  h.assets().addSound("a.mp3");
  auto& audio = h.sound();
  audio.playMusic(1, "a.mp3", true);
  audio.playMusic(2, "a.mp3", true);
  EXPECT_FALSE(audio.alive(1));
  EXPECT_EQ(audio.music(), 2u);
  audio.playEffect(3, "a.mp3");
  audio.playEffect(4, "missing.mp3");  // plays nothing: ended at once
  EXPECT_TRUE(audio.alive(3));
  EXPECT_FALSE(audio.alive(4));
  audio.finish(3);
  audio.pause(3);  // on an ended sound: nothing
  EXPECT_FALSE(audio.paused(3));
  EXPECT_EQ(audio.sound(3)->path, "a.mp3");
}

TEST(HeadlessAudio, ASoundReleasedForItsChannelIsEndedAndItsHandleDoesNothing) {
  engine::TestHarness h;
  h.assets().addSound("v.mp3");
  engine::Audio& audio = h.engine().audio();
  engine::SoundHandle first = *audio.playVoice("v.mp3");
  audio.pauseVoice(first);
  std::vector<engine::SoundHandle> playing;
  for (int i = 1; i < engine::ChannelPool::kChannels; ++i) playing.push_back(audio.playEffect("v.mp3"));
  EXPECT_TRUE(h.sound().alive(first.id));  // the channels were not all taken yet

  engine::SoundHandle last = *audio.playVoice("v.mp3");
  EXPECT_FALSE(h.sound().alive(first.id));
  audio.resumeVoice(first);
  audio.stopVoice(first);
  EXPECT_FALSE(h.sound().audible(first.id));
  EXPECT_TRUE(h.traced("voice resume #" + std::to_string(first.id)));
  EXPECT_TRUE(h.sound().audible(last.id));
  for (engine::SoundHandle effect : playing) EXPECT_TRUE(h.sound().audible(effect.id));
}
