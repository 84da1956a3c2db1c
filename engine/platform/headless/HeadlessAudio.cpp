#include "engine/platform/headless/HeadlessAudio.h"

#include "engine/app/Engine.h"
#include "engine/audio/SoundFile.h"

namespace engine {

bool looksLikeSound(const std::string& path) {
  auto file = Engine::current().resources().resolve(path);
  return file && soundFormatOf(*file) != SoundFormat::None;
}

HeadlessAudio::Sound* HeadlessAudio::live(std::uint64_t id) {
  auto it = sounds_.find(id);
  return it == sounds_.end() || it->second.ended ? nullptr : &it->second;
}

void HeadlessAudio::playMusic(std::uint64_t id, const std::string& path, bool) {
  if (music_) finish(*music_);  // one music at a time
  sounds_[id] = Sound{Kind::Music, path, false, !playable(path)};
  music_ = id;
}

void HeadlessAudio::pauseMusic(std::uint64_t id) {
  if (music_ == id) pause(id);
}

void HeadlessAudio::resumeMusic(std::uint64_t id) {
  if (music_ == id) resume(id);
}

void HeadlessAudio::start(std::uint64_t id, Sound sound) {
  sounds_[id] = std::move(sound);
  pool_.free(id);  // a test may start a sound again under the same id
  if (auto released = pool_.claim(id).released) sounds_[released].ended = true;
}

void HeadlessAudio::playEffect(std::uint64_t id, const std::string& path) {
  if (playable(path)) {
    start(id, Sound{Kind::Effect, path});
  } else {
    sounds_[id] = Sound{Kind::Effect, path, false, true};
  }
}

bool HeadlessAudio::playVoice(std::uint64_t id, const std::string& path) {
  if (!playable(path)) return false;
  start(id, Sound{Kind::Voice, path});
  return true;
}

void HeadlessAudio::pause(std::uint64_t id) {
  Sound* s = live(id);
  if (!s) return;
  s->paused = true;
  pool_.pause(id);
}

void HeadlessAudio::resume(std::uint64_t id) {
  Sound* s = live(id);
  if (!s) return;
  s->paused = false;
  pool_.resume(id);
}

void HeadlessAudio::stop(std::uint64_t id) { finish(id); }

bool HeadlessAudio::alive(std::uint64_t id) { return live(id) != nullptr; }

bool HeadlessAudio::paused(std::uint64_t id) {
  const Sound* s = live(id);
  return s && s->paused;
}

void HeadlessAudio::finish(std::uint64_t id) {
  Sound* s = live(id);
  if (!s) return;
  s->ended = true;
  pool_.free(id);
}

void HeadlessAudio::finishAll() {
  for (auto& [id, s] : sounds_) finish(id);
}

const HeadlessAudio::Sound* HeadlessAudio::sound(std::uint64_t id) const {
  auto it = sounds_.find(id);
  return it == sounds_.end() ? nullptr : &it->second;
}

bool HeadlessAudio::audible(std::uint64_t id) const {
  const Sound* s = sound(id);
  return s && !s->ended && !s->paused && !suspended_;
}

}  // namespace engine
