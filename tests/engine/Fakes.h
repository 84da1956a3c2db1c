#pragma once
// Stand-ins for a platform: image sizes and text files from maps, and audio and alert backends that record
// what the engine asked of them.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/alert/Alerts.h"
#include "engine/audio/Audio.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Graphics.h"

namespace enginetest {

class FakeAssets : public engine::Assets {
 public:
  std::map<std::string, engine::Size> images;
  std::map<std::string, std::string> texts;

  engine::Size imageSize(const std::string& path) override {
    auto it = images.find(path);
    return it == images.end() ? engine::Size{} : it->second;
  }
  // Every character is half the font size wide and one font size high.
  engine::Size textSize(const engine::FontSpec& font, const std::string& text) override {
    if (text.empty()) return {};
    return {static_cast<float>(engine::decodeUtf8(text).size()) * font.size / 2, font.size};
  }
  std::optional<std::string> readText(const std::string& path) override {
    auto it = texts.find(path);
    if (it == texts.end()) return std::nullopt;
    return it->second;
  }
};

// Keeps each sound's state as a mixer would: playing, paused, or gone (ended or stopped).
class RecordingAudio : public engine::AudioBackend {
 public:
  std::vector<std::string> calls;      // "pause 3", "playVoice 4 a.mp3", ...
  std::set<std::string> missing;       // voice files that cannot be played
  std::map<std::uint64_t, bool> live;  // id -> paused
  bool suspended = false;

  void finish(engine::SoundHandle h) { live.erase(h.id); }
  bool isPaused(engine::SoundHandle h) const { return live.contains(h.id) && live.at(h.id); }

  void playMusic(std::uint64_t id, const std::string& path, bool loop) override {
    record("playMusic", id, path + (loop ? " loop" : ""));
    live[id] = false;
  }
  void pauseMusic(std::uint64_t id) override { setPaused("pauseMusic", id, true); }
  void resumeMusic(std::uint64_t id) override { setPaused("resumeMusic", id, false); }
  void playEffect(std::uint64_t id, const std::string& path) override {
    record("playEffect", id, path);
    live[id] = false;
  }
  bool playVoice(std::uint64_t id, const std::string& path) override {
    record("playVoice", id, path);
    if (missing.contains(path)) return false;
    live[id] = false;
    return true;
  }
  void pause(std::uint64_t id) override { setPaused("pause", id, true); }
  void resume(std::uint64_t id) override { setPaused("resume", id, false); }
  void stop(std::uint64_t id) override {
    record("stop", id);
    live.erase(id);
  }
  bool alive(std::uint64_t id) override { return live.contains(id); }
  bool paused(std::uint64_t id) override { return live.contains(id) && live[id]; }
  void suspendOutput() override { suspended = true; }
  void restoreOutput() override { suspended = false; }

 private:
  void record(const std::string& what, std::uint64_t id, const std::string& extra = "") {
    calls.push_back(what + " " + std::to_string(id) + (extra.empty() ? "" : " " + extra));
  }
  void setPaused(const std::string& what, std::uint64_t id, bool paused) {
    record(what, id);
    if (live.contains(id)) live[id] = paused;
  }
};

class RecordingAlerts : public engine::AlertBackend {
 public:
  std::vector<engine::AlertSpec> shown;
  void show(const engine::AlertSpec& spec) override { shown.push_back(spec); }
};

}  // namespace enginetest
