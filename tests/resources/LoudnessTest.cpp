// The loudness of the built sounds, group by group: the median RMS of each file's sounding part. Speech is
// what a child must hear: the music sits well under the prompts, the English words are as loud as the
// Chinese, and no picture sound or effect is louder than the speech.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "Audio.h"

#ifndef ZINDAROU_RES_DIR
#define ZINDAROU_RES_DIR "res"
#endif

namespace resgen {
namespace {

namespace fs = std::filesystem;

struct Group {
  std::string name;
  std::vector<fs::path> files;
  std::vector<double> levels;  // dB, in the order of `files`
  double median() const {
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  }
};

// The level of every file of every group, measured eight files at a time (each measure runs sox twice).
void measure(std::vector<Group>& groups) {
  std::vector<std::pair<Group*, size_t>> files;
  for (Group& group : groups) {
    group.levels.resize(group.files.size());
    for (size_t i = 0; i < group.files.size(); ++i) files.emplace_back(&group, i);
  }
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t k = next++; k < files.size(); k = next++) {
      auto [group, i] = files[k];
      group->levels[i] = decibels(measureSoundingLevel(group->files[i]).rms);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < 8; ++t) pool.emplace_back(worker);
  for (std::thread& thread : pool) thread.join();
}

std::vector<fs::path> soundsIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".mp3" || ext == ".wav")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class Loudness : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    fs::path studio = fs::path(ZINDAROU_RES_DIR) / "studio";
    if (!fs::exists(studio / "bg.mp3")) return;
    std::vector<fs::path> effects = soundsIn(studio);
    std::erase(effects, studio / "bg.mp3");
    groups_ = {{"music", {studio / "bg.mp3"}, {}},
               {"prompts", soundsIn(studio / "titli_sound"), {}},
               {"Chinese", soundsIn(studio / "Chinese_sound"), {}},
               {"pinyin", soundsIn(studio / "pingying_sound"), {}},
               {"English", soundsIn(studio / "english_sound"), {}},
               {"picture sounds", soundsIn(studio / "animal_sound"), {}},
               {"effects", effects, {}}};
    measure(groups_);
    for (const Group& group : groups_) {
      std::printf("%-15s %4zu files  median %6.1f dB\n", group.name.c_str(), group.files.size(),
                  group.median());
    }
  }
  void SetUp() override {
    if (groups_.empty()) GTEST_SKIP() << "no resource tree at " << ZINDAROU_RES_DIR;
  }
  static const Group& group(const std::string& name) {
    return *std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.name == name; });
  }
  // The median over every voice of prompts and words.
  static double speech() {
    Group all{"speech", {}, {}};
    for (const char* name : {"prompts", "Chinese", "pinyin", "English"})
      all.levels.insert(all.levels.end(), group(name).levels.begin(), group(name).levels.end());
    return all.median();
  }
  static inline std::vector<Group> groups_;
};

TEST_F(Loudness, TheMusicSitsAtLeastTenDecibelsUnderThePrompts) {
  EXPECT_GE(group("prompts").median() - group("music").median(), 10.0);
}

TEST_F(Loudness, TheEnglishWordsAreAsLoudAsTheChinese) {
  EXPECT_LE(std::abs(group("English").median() - group("Chinese").median()), 3.0);
}

TEST_F(Loudness, NoPictureSoundOrEffectIsLouderThanTheSpeech) {
  double ceiling = speech() + 3;
  for (const char* name : {"picture sounds", "effects"}) {
    const Group& g = group(name);
    for (size_t i = 0; i < g.files.size(); ++i)
      EXPECT_LE(g.levels[i], ceiling) << g.files[i] << " against the speech at " << speech() << " dB";
  }
}

}  // namespace
}  // namespace resgen
