// The audio's cost on the main thread, on the real backend (SDL_mixer; SDL's dummy driver where no device
// opens, or when SDL_AUDIODRIVER=dummy is set).
//
//  - voice start: the longest time a voice start takes on the main thread (its play call, and the update of
//    the frame that starts it once decoded), over every prompt voice, word voice and picture sound of the
//    resource tree, each started as the game starts them (the voice before it paused first).
//  - audio calls while a voice decodes: the longest effect play and pause, and frame update, made while the
//    decoder's thread decodes a voice (a decode must not hold the mixer's lock).
//  Each voice's time is the best of three passes, so that a moment the thread was not scheduled (the machine
//  is shared) does not count as the audio's; a cost the audio itself causes shows in every pass.
//  - audio before the first frame: what the window does with audio before its first frame (it makes the
//    backend; the device opens after the frame is shown).
// For comparison it also prints, on lines starting with '#', what decoding a voice with Mix_LoadWAV on the
// calling thread costs (what every voice start cost before), and how long the device takes to open.
//
//   audio_bench [RESDIR]     (default: the build's resource tree)
//
// Output: one line per figure, ROW|figure|goal|measured|holds.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/platform/sdl/SdlAudio.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMostVoiceStartMs = 2;
constexpr double kMostCallMs = 2;
constexpr double kMostBeforeFrameMs = 1;
constexpr auto kLongestDecode = std::chrono::seconds(1);

double millisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class Work>
double timed(Work&& work) {
  auto start = Clock::now();
  work();
  return millisSince(start);
}

void row(const char* figure, double goal, double measured) {
  std::printf("ROW|%s|<= %.1f ms|%.2f ms|%s\n", figure, goal, measured, measured <= goal ? "yes" : "no");
}

// Every voice the game starts, as resource paths: prompts, the three word voices and the picture sounds.
std::vector<std::string> voicesIn(const std::filesystem::path& res) {
  std::vector<std::string> voices;
  for (const char* folder :
       {"titli_sound", "pingying_sound", "Chinese_sound", "english_sound", "animal_sound"}) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(res / "studio" / folder, ec)) {
      if (entry.path().extension() == ".mp3")
        voices.push_back("studio/" + std::string(folder) + "/" + entry.path().filename().string());
    }
  }
  std::sort(voices.begin(), voices.end());
  return voices;
}

constexpr int kPasses = 3;

// Per voice, in the order given: how long its start took, the longest call while it decoded, and how long
// after its start it sounded.
struct Pass {
  std::vector<double> start;
  std::vector<double> callDuringDecode;
  std::vector<double> sounding;
};

// Until the voice sounds: effect plays and pauses, as taps make them, and the update each frame makes (which
// starts what was decoded). Adds the update that started the voice to its start's time.
double callsUntilSounding(engine::Audio& audio, engine::SdlAudio& backend, engine::SoundHandle voice,
                          double& start) {
  double longest = 0;
  for (auto until = Clock::now() + kLongestDecode; Clock::now() < until;) {
    longest = std::max(longest, timed([&] { audio.pauseEffect(audio.playEffect("studio/xuan.mp3")); }));
    double update = timed([&] { backend.update(); });
    if (backend.sounding(voice.id)) {
      start += update;
      break;
    }
    longest = std::max(longest, update);
  }
  return longest;
}

// Starts every voice as the game does and times the calls made on this thread.
Pass startEvery(engine::Audio& audio, engine::SdlAudio& backend, const std::vector<std::string>& voices) {
  Pass pass;
  engine::SoundHandle previous;
  for (const std::string& voice : voices) {
    if (previous) audio.pauseVoice(previous);
    std::optional<engine::SoundHandle> started;
    auto asked = Clock::now();
    double start = timed([&] { started = audio.playVoice(voice); });
    if (!started) {
      std::fprintf(stderr, "audio_bench: %s did not start\n", voice.c_str());
      std::exit(1);
    }
    pass.callDuringDecode.push_back(callsUntilSounding(audio, backend, *started, start));
    pass.sounding.push_back(millisSince(asked));
    pass.start.push_back(start);
    audio.stopAllEffects();
    previous = *started;
  }
  return pass;
}

// Each voice at its best pass.
std::vector<double> bestOfPasses(const std::vector<Pass>& passes, std::vector<double> Pass::*figure) {
  std::vector<double> best = passes.front().*figure;
  for (const Pass& pass : passes) {
    for (size_t voice = 0; voice < best.size(); ++voice)
      best[voice] = std::min(best[voice], (pass.*figure)[voice]);
  }
  return best;
}

double worstOfBest(const std::vector<Pass>& passes, std::vector<double> Pass::*figure) {
  std::vector<double> best = bestOfPasses(passes, figure);
  return *std::max_element(best.begin(), best.end());
}

double medianOfBest(const std::vector<Pass>& passes, std::vector<double> Pass::*figure) {
  std::vector<double> best = bestOfPasses(passes, figure);
  std::sort(best.begin(), best.end());
  return best[best.size() / 2];
}

// What a voice start cost when it decoded on the calling thread.
std::pair<double, double> decodingOnTheCallingThread(const std::filesystem::path& res,
                                                     const std::vector<std::string>& voices) {
  std::vector<double> times;
  for (const std::string& voice : voices) {
    if (!voice.starts_with("studio/titli_sound/")) continue;
    Mix_Chunk* chunk = nullptr;
    times.push_back(timed([&] { chunk = Mix_LoadWAV((res / voice).string().c_str()); }));
    Mix_FreeChunk(chunk);
  }
  if (times.empty()) return {0, 0};
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.back()};
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path res = argc > 1 ? argv[1] : ZINDAROU_RES_DIR;
  std::vector<std::string> voices = voicesIn(res);
  if (voices.empty()) {
    std::fprintf(stderr, "audio_bench: no voices under %s/studio\n", res.string().c_str());
    return 1;
  }
  engine::SdlAudio* backend = nullptr;
  double beforeFrame = timed([&] { backend = new engine::SdlAudio(); });
  double opening = timed([&] { backend->open(); });
  {
    engine::Engine engine(engine::Platform{nullptr, backend, nullptr, {960, 640}});
    engine.resources().setRoot(res);
    engine.resources().addSearchPath("res/");
    engine.resources().addSearchPath("res/");
    std::vector<Pass> passes;
    for (int i = 0; i < kPasses; ++i) passes.push_back(startEvery(engine.audio(), *backend, voices));
    auto [median, most] = decodingOnTheCallingThread(res, voices);
    std::printf("# %zu voices on the %s driver\n", voices.size(), backend->driver().c_str());
    std::printf(
        "# decoding a prompt voice on the calling thread (every start before): median %.2f ms, "
        "longest %.2f ms\n",
        median, most);
    std::printf("# opening the device, after the first frame: %.1f ms\n", opening);
    std::printf(
        "# a voice sounds %.1f ms after its play call (the median voice at its best pass), %.1f ms "
        "at the most\n",
        medianOfBest(passes, &Pass::sounding), worstOfBest(passes, &Pass::sounding));
    row("voice start, longest main-thread time", kMostVoiceStartMs, worstOfBest(passes, &Pass::start));
    row("audio call while a voice decodes, longest", kMostCallMs,
        worstOfBest(passes, &Pass::callDuringDecode));
    row("audio work before the first frame", kMostBeforeFrameMs, beforeFrame);
  }
  delete backend;
  return 0;
}
