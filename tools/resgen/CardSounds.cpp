// CardSounds: the sounds made from the card rows: per card a pinyin, a Chinese and an English voice, and the
// picture sound (an animal's call spoken, an instrument's note synthesised, or else the word), named by
// category and card ("c-v.mp3"); also the extra picture sounds of content/cards/extra-sounds.tsv.
//  - The Chinese voice is spoken from the row's pinyin, the word's reading: espeak-ng reads some words
//    wrongly from their characters (a second reading of a character, a doubled syllable), and says the others
//    from their pinyin just as it says them from their characters. A word whose pinyin does not have a
//    syllable for each character fails the build; one that espeak-ng would not say as its pinyin fails its
//    job.
//  - Every voice is at the speech loudness; the instruments (sox synthesis arguments in
//    content/cards/instruments.json) sit a little below it.
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Audio.h"
#include "CardRows.h"
#include "Files.h"
#include "Generators.h"
#include "Hash.h"
#include "Process.h"
#include "Readings.h"
#include "Speech.h"

namespace resgen {

namespace {

using nlohmann::json;

const Voice kPinyin{"cmn-latn-pinyin", 100, 50};  // slower than the word, one syllable at a time
const Voice kChinese{"cmn-latn-pinyin", 140, 50};
const Voice kEnglish{"en-us", 140, 50};
const Voice kCall{"cmn-latn-pinyin", 150, 75};  // an animal's call, a little higher and livelier
constexpr double kNoteBelowSpeechDb = 2;
constexpr int kNoteBitrate = 96;

void speakWord(const CardRow& row, const std::string& path, const JobEnv& env) {
  requireSaidAsRead(row.chinese, row.pinyin, row.pinyin, kChinese, env.scratch);
  speakInto(row.pinyin, kChinese, path, env);
}

void synthesise(const json& sox, const std::string& path, const JobEnv& env) {
  std::filesystem::path wav = env.scratch / "note.wav";
  Command command{"sox", "-R", "-D", "-n", "-r", "44100", "-c", "1", "-b", "16", wav.string()};
  for (const json& word : sox) command.push_back(word.get<std::string>());
  requireSuccess(command, runCommand(command));
  encodeAtLevel(wav, env.output(path), {kSpeechLevelDb - kNoteBelowSpeechDb, kNoteBitrate}, env.scratch,
                path);
}

class CardSoundJobs {
 public:
  explicit CardSoundJobs(const Content& content)
      : content_(content),
        tools_(audioToolsIdentity()),
        instruments_(json::parse(readFile(content.path("cards/instruments.json")))) {}

  void addCard(const CardRow& row) {
    try {
      requireReadingFits(row.chinese, row.pinyin);
    } catch (const std::exception& error) {
      throw std::runtime_error("cards/cards.tsv: " + row.key + ": " + error.what());
    }
    add("studio/pingying_sound/" + row.key + ".mp3", {"pinyin", row.pinyin},
        [row](const std::string& path, const JobEnv& env) { speakInto(row.pinyin, kPinyin, path, env); });
    add("studio/Chinese_sound/" + row.key + ".mp3", {"chinese", row.chinese, row.pinyin},
        [row](const std::string& path, const JobEnv& env) { speakWord(row, path, env); });
    add("studio/english_sound/" + row.key + ".mp3", {"english", row.english},
        [row](const std::string& path, const JobEnv& env) { speakInto(row.english, kEnglish, path, env); });
    addPictureSound(row.key, row.sound, &row);
  }

  // `card` gives the word for a picture sound that is the word; extra sounds have none.
  void addPictureSound(const std::string& key, const std::string& sound, const CardRow* card) {
    std::string path = "studio/animal_sound/" + key + ".mp3";
    if (sound.rfind("call:", 0) == 0) {
      std::string call = sound.substr(5);
      add(path, {"call", call},
          [call](const std::string& p, const JobEnv& env) { speakInto(call, kCall, p, env); });
    } else if (sound.rfind("note:", 0) == 0) {
      std::string name = sound.substr(5);
      if (!instruments_.contains(name)) throw std::runtime_error("cards/instruments.json has no " + name);
      json sox = instruments_[name];
      add(path, {"note", sox.dump()},
          [sox](const std::string& p, const JobEnv& env) { synthesise(sox, p, env); });
    } else if (sound == "word" && card) {
      CardRow row = *card;
      add(path, {"word", row.chinese, row.pinyin},
          [row](const std::string& p, const JobEnv& env) { speakWord(row, p, env); });
    } else {
      throw std::runtime_error("picture sound " + key + ": neither call:, note: nor word: " + sound);
    }
  }

  std::vector<Job> take() { return std::move(jobs_); }

 private:
  using Make = std::function<void(const std::string& path, const JobEnv& env)>;

  void add(const std::string& path, const std::vector<std::string>& source, Make make) {
    requireResourcePath(path);
    Hasher key;
    key.field("card sound").field(content_.generatorKey).field(tools_);
    for (const std::string& part : source) key.field(part);
    jobs_.push_back(
        {"card sound " + path, {path}, key.hex(), [path, make = std::move(make)](const JobEnv& env) {
           make(path, env);
         }});
  }

  const Content& content_;
  std::string tools_;
  json instruments_;
  std::vector<Job> jobs_;
};

}  // namespace

std::vector<Job> collectCardSoundJobs(const Content& content) {
  if (!hasCards(content)) return {};
  CardSoundJobs jobs(content);
  for (const CardRow& row : readCardRows(content)) jobs.addCard(row);
  for (const ExtraSound& extra : readExtraSounds(content))
    jobs.addPictureSound(extra.key, extra.sound, nullptr);
  return jobs.take();
}

}  // namespace resgen
