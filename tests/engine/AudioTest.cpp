// The audio facade: unique handles, stale handles that do nothing but are traced, effects' pause-all and
// resume-all that leave voices and music alone and resume only what they paused, voice start failures.

#include <functional>

#include "EngineTest.h"

namespace enginetest {
namespace {

using engine::SoundHandle;

class AudioTest : public EngineTest {
 protected:
  engine::Audio& audio() { return engine.audio(); }
  // The backend calls made by `work`.
  std::vector<std::string> callsOf(const std::function<void()>& work) {
    sound.calls.clear();
    work();
    return sound.calls;
  }
};

using Calls = std::vector<std::string>;

TEST_F(AudioTest, HandlesAreUniqueAcrossKindsAndNeverReused) {
  std::set<std::uint64_t> seen;
  for (int round = 0; round < 3; ++round) {
    SoundHandle music = audio().playMusic("m.mp3", true);
    SoundHandle effect = audio().playEffect("e.wav");
    auto voice = audio().playVoice("v.mp3");
    ASSERT_TRUE(voice);
    for (SoundHandle h : {music, effect, *voice}) {
      EXPECT_TRUE(h);
      EXPECT_TRUE(seen.insert(h.id).second) << "handle " << h.id << " given twice";
    }
    audio().stopVoice(*voice);
    audio().stopAllEffects();
    sound.finish(music);
  }
}

// --- Stale handles: each call on a sound that is gone is traced and reaches no sound

struct StaleCase {
  const char* name;
  std::function<SoundHandle(engine::Audio&)> start;
  std::function<void(engine::Audio&, SoundHandle)> call;
  std::string traced;  // with # standing for the handle's number
};

class StaleHandle : public AudioTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleHandle, DoesNothingButIsTraced) {
  const StaleCase& c = GetParam();
  SoundHandle h = c.start(audio());
  sound.finish(h);                                            // it ended by itself
  SoundHandle other = audio().playMusic("other.mp3", false);  // a live sound the call must not reach
  EXPECT_EQ(callsOf([&] { c.call(audio(), h); }), Calls{});
  std::string expected = c.traced;
  if (auto at = expected.find('#'); at != std::string::npos) expected.insert(at + 1, std::to_string(h.id));
  EXPECT_EQ(events().back(), expected);
  EXPECT_FALSE(sound.isPaused(other));
}

SoundHandle startVoice(engine::Audio& a) { return *a.playVoice("v.mp3"); }
SoundHandle startEffect(engine::Audio& a) { return a.playEffect("e.wav"); }
SoundHandle startMusic(engine::Audio& a) { return a.playMusic("m.mp3", true); }

INSTANTIATE_TEST_SUITE_P(
    Audio, StaleHandle,
    ::testing::Values(
        StaleCase{"PauseVoice", startVoice, [](auto& a, auto h) { a.pauseVoice(h); }, "voice pause #"},
        StaleCase{"ResumeVoice", startVoice, [](auto& a, auto h) { a.resumeVoice(h); }, "voice resume #"},
        StaleCase{"StopVoice", startVoice, [](auto& a, auto h) { a.stopVoice(h); }, "voice stop #"},
        StaleCase{"PauseEffect", startEffect, [](auto& a, auto h) { a.pauseEffect(h); }, "effect pause #"},
        StaleCase{"PauseOldMusic", startMusic, [](auto& a, auto h) { a.pauseMusic(h); }, "music pause"},
        StaleCase{"ResumeOldMusic", startMusic, [](auto& a, auto h) { a.resumeMusic(h); }, "music resume"},
        StaleCase{"PauseVoiceWithAnEffectsHandle", startEffect, [](auto& a, auto h) { a.pauseVoice(h); },
                  "voice pause #"},
        StaleCase{"PauseVoiceWithTheMusicHandle", startMusic, [](auto& a, auto h) { a.pauseVoice(h); },
                  "voice pause #"},
        StaleCase{"PauseMusicWithNoHandle", startMusic, [](auto& a, auto) { a.pauseMusic({}); },
                  "music pause"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, AStoppedVoiceIgnoresLaterCalls) {
  SoundHandle v = *audio().playVoice("v.mp3");
  audio().stopVoice(v);
  EXPECT_EQ(callsOf([&] {
              audio().pauseVoice(v);
              audio().resumeVoice(v);
              audio().stopVoice(v);
            }),
            Calls{});
}

TEST_F(AudioTest, APausedVoiceStaysPausedUntilResumed) {
  SoundHandle v = *audio().playVoice("v.mp3");
  audio().pauseVoice(v);
  audio().pauseAllEffects();
  audio().resumeAllEffects();
  EXPECT_TRUE(sound.isPaused(v));
  audio().resumeVoice(v);
  EXPECT_FALSE(sound.isPaused(v));
}

TEST_F(AudioTest, OldMusicHandlesStayStaleWhenNewMusicPlays) {
  SoundHandle first = audio().playMusic("a.mp3", true);
  SoundHandle second = audio().playMusic("b.mp3", true);
  audio().pauseMusic(first);
  EXPECT_FALSE(sound.isPaused(second));
  audio().pauseMusic(second);
  EXPECT_TRUE(sound.isPaused(second));
  audio().resumeMusic(second);
  EXPECT_FALSE(sound.isPaused(second));
}

// --- Effects: stop-all, pause-all, resume-all

TEST_F(AudioTest, PauseAllAndStopAllLeaveVoicesAndMusicAlone) {
  SoundHandle music = audio().playMusic("m.mp3", true);
  SoundHandle voice = *audio().playVoice("v.mp3");
  SoundHandle effect = audio().playEffect("e.wav");
  EXPECT_EQ(callsOf([&] { audio().pauseAllEffects(); }), (Calls{"pause " + std::to_string(effect.id)}));
  EXPECT_EQ(callsOf([&] { audio().stopAllEffects(); }), (Calls{"stop " + std::to_string(effect.id)}));
  EXPECT_FALSE(sound.isPaused(music));
  EXPECT_FALSE(sound.isPaused(voice));
  EXPECT_TRUE(sound.alive(voice.id));
}

TEST_F(AudioTest, ResumeAllResumesOnlyTheEffectsPauseAllPaused) {
  SoundHandle pausedOnPurpose = audio().playEffect("horn.wav");
  SoundHandle playing = audio().playEffect("click.wav");
  audio().pauseEffect(pausedOnPurpose);
  audio().pauseAllEffects();
  EXPECT_TRUE(sound.isPaused(playing));
  audio().resumeAllEffects();
  EXPECT_FALSE(sound.isPaused(playing));
  EXPECT_TRUE(sound.isPaused(pausedOnPurpose));
  EXPECT_EQ(callsOf([&] { audio().resumeAllEffects(); }), Calls{});  // nothing left that it paused
}

TEST_F(AudioTest, ResumeAllSkipsAnEffectStoppedMeanwhile) {
  audio().playEffect("e.wav");
  audio().pauseAllEffects();
  audio().stopAllEffects();
  EXPECT_EQ(callsOf([&] { audio().resumeAllEffects(); }), Calls{});
}

// --- Voice start failure

TEST_F(AudioTest, AVoiceThatCannotStartGivesNoHandleAndItsNumberIsNeverGiven) {
  sound.missing.insert("gone.mp3");
  auto failed = audio().playVoice("gone.mp3");
  EXPECT_FALSE(failed);
  EXPECT_TRUE(events().back().starts_with("voice play gone.mp3 #"));
  std::string failedId = events().back().substr(events().back().find('#') + 1);
  SoundHandle next = *audio().playVoice("v.mp3");
  EXPECT_NE(std::to_string(next.id), failedId);
}

TEST_F(AudioTest, EveryCallIsTraced) {
  SoundHandle m = audio().playMusic("m.mp3", true);
  SoundHandle e = audio().playEffect("e.wav");
  SoundHandle v = *audio().playVoice("v.mp3");
  audio().pauseMusic(m);
  audio().resumeMusic(m);
  audio().pauseEffect(e);
  audio().pauseAllEffects();
  audio().resumeAllEffects();
  audio().stopAllEffects();
  audio().pauseVoice(v);
  audio().resumeVoice(v);
  audio().stopVoice(v);
  auto n = [](SoundHandle h) { return std::to_string(h.id); };
  EXPECT_EQ(events(),
            (Calls{"scene TestScene", "music play m.mp3 loop", "effect play e.wav #" + n(e),
                   "voice play v.mp3 #" + n(v), "music pause", "music resume", "effect pause #" + n(e),
                   "effect pause-all", "effect resume-all", "effect stop-all", "voice pause #" + n(v),
                   "voice resume #" + n(v), "voice stop #" + n(v)}));
}

// --- Background

TEST_F(AudioTest, TheBackgroundSuspendsOutputAndTheForegroundRestoresItLeavingEachSoundAsItWas) {
  SoundHandle music = audio().playMusic("m.mp3", true);
  SoundHandle voice = *audio().playVoice("v.mp3");
  audio().pauseMusic(music);  // the speaker toggle paused it
  engine.enterBackground();
  EXPECT_TRUE(sound.suspended);
  engine.enterForeground();
  EXPECT_FALSE(sound.suspended);
  EXPECT_TRUE(sound.isPaused(music));
  EXPECT_FALSE(sound.isPaused(voice));
}

}  // namespace
}  // namespace enginetest
