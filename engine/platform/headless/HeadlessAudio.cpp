#include "engine/platform/headless/HeadlessAudio.h"

#include <fstream>

#include "engine/app/Engine.h"

namespace engine {

bool looksLikeSound(const std::string& path) {
  auto file = Engine::current().resources().resolve(path);
  if (!file) return false;
  std::ifstream in(*file, std::ios::binary);
  unsigned char head[12] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  auto got = in.gcount();
  bool id3 = got >= 3 && head[0] == 'I' && head[1] == 'D' && head[2] == '3';
  bool mpegFrame = got >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
  bool wav = got >= 12 && std::string(reinterpret_cast<char*>(head), 4) == "RIFF" &&
             std::string(reinterpret_cast<char*>(head) + 8, 4) == "WAVE";
  return id3 || mpegFrame || wav;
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

void HeadlessAudio::playEffect(std::uint64_t id, const std::string& path) {
  sounds_[id] = Sound{Kind::Effect, path, false, !playable(path)};
}

bool HeadlessAudio::playVoice(std::uint64_t id, const std::string& path) {
  if (!playable(path)) return false;
  sounds_[id] = Sound{Kind::Voice, path};
  return true;
}

void HeadlessAudio::pause(std::uint64_t id) {
  if (Sound* s = live(id)) s->paused = true;
}

void HeadlessAudio::resume(std::uint64_t id) {
  if (Sound* s = live(id)) s->paused = false;
}

void HeadlessAudio::stop(std::uint64_t id) { finish(id); }

bool HeadlessAudio::alive(std::uint64_t id) { return live(id) != nullptr; }

bool HeadlessAudio::paused(std::uint64_t id) {
  const Sound* s = live(id);
  return s && s->paused;
}

void HeadlessAudio::finish(std::uint64_t id) {
  if (Sound* s = live(id)) s->ended = true;
}

void HeadlessAudio::finishAll() {
  for (auto& [id, s] : sounds_) s.ended = true;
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
