#include "Readings.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

#include "engine/core/Utf8.h"

namespace resgen {

namespace {

struct ToneMark {
  char32_t marked, plain;
  int tone;
};

constexpr ToneMark kToneMarks[] = {
    {U'ā', U'a', 1}, {U'á', U'a', 2}, {U'ǎ', U'a', 3}, {U'à', U'a', 4}, {U'ē', U'e', 1}, {U'é', U'e', 2},
    {U'ě', U'e', 3}, {U'è', U'e', 4}, {U'ī', U'i', 1}, {U'í', U'i', 2}, {U'ǐ', U'i', 3}, {U'ì', U'i', 4},
    {U'ō', U'o', 1}, {U'ó', U'o', 2}, {U'ǒ', U'o', 3}, {U'ò', U'o', 4}, {U'ū', U'u', 1}, {U'ú', U'u', 2},
    {U'ǔ', U'u', 3}, {U'ù', U'u', 4}, {U'ǖ', U'ü', 1}, {U'ǘ', U'ü', 2}, {U'ǚ', U'ü', 3}, {U'ǜ', U'ü', 4},
};

const std::u32string kPunctuation = U"，。？！、；：,.?!;:";

bool isHan(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Adds one letter of a syllable to `syllable`; throws on a letter pinyin does not use.
void addLetter(ReadSyllable& syllable, char32_t c, const std::string& reading) {
  for (const ToneMark& mark : kToneMarks) {
    if (c != mark.marked) continue;
    if (syllable.tone != 0) throw std::runtime_error("two tone marks in one syllable of \"" + reading + "\"");
    syllable.tone = mark.tone;
    c = mark.plain;
  }
  if ((c < U'a' || c > U'z') && c != U'ü')
    throw std::runtime_error("\"" + engine::encodeUtf8(c) + "\" is not pinyin, in \"" + reading + "\"");
  syllable.toneless += engine::encodeUtf8(c);
}

void endSyllable(std::vector<ReadSyllable>& syllables, ReadSyllable& syllable, std::u32string& written) {
  if (written.empty()) return;
  syllable.pinyin = engine::encodeUtf8(written);
  syllables.push_back(syllable);
  syllable = {};
  written.clear();
}

std::string toneName(int tone) {
  if (tone == 0) return "the neutral tone";
  if (tone < 0) return "no tone";
  return "tone " + std::to_string(tone);
}

// The tone espeak-ng's pitch contour stands for (see the header), or -1.
int toneOfContour(const std::string& contour) {
  if (contour == "55") return 1;
  if (contour == "35") return 2;
  if (contour == "214" || contour == "21") return 3;
  if (contour == "51") return 4;
  if (contour.size() == 2 && contour[0] == contour[1] && contour[0] >= '1' && contour[0] <= '4') return 0;
  return -1;
}

bool isVowelPhoneme(char c) { return std::string("aAeEiIoOuUyY@&").find(c) != std::string::npos; }

// One word of espeak-ng's output: one syllable per contour; an "n" or "N" right after a contour closes its
// syllable unless a vowel follows it.
std::vector<HeardSyllable> syllablesOfWord(const std::string& word) {
  std::vector<HeardSyllable> syllables;
  HeardSyllable current;
  std::string contour;
  for (size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    current.phonemes += c;
    if (std::isdigit(static_cast<unsigned char>(c))) {
      contour += c;
      if (i + 1 < word.size() && std::isdigit(static_cast<unsigned char>(word[i + 1]))) continue;
      bool coda = i + 1 < word.size() && (word[i + 1] == 'n' || word[i + 1] == 'N') &&
                  (i + 2 >= word.size() || !isVowelPhoneme(word[i + 2]));
      if (coda) current.phonemes += word[++i], current.sounds += word[i];
      current.tone = toneOfContour(contour);
      syllables.push_back(current);
      current = {};
      contour.clear();
    } else if (c != '\'' && c != ',') {
      current.sounds += c;
    }
  }
  if (!current.phonemes.empty()) syllables.push_back(current);  // no contour: no tone
  return syllables;
}

// Whether `heard` is a tone the syllable at `i` may be heard with: its own, or the second for a third tone
// that a third tone follows in the same clause.
bool toneAgrees(const std::vector<ReadSyllable>& reading, size_t i, int heard) {
  const ReadSyllable& read = reading[i];
  if (heard == read.tone) return true;
  bool thirdBeforeThird =
      read.tone == 3 && !read.endsClause && i + 1 < reading.size() && reading[i + 1].tone == 3;
  return thirdBeforeThird && heard == 2;
}

std::string describeHeard(const std::vector<HeardSyllable>& heard) {
  std::string text;
  for (const HeardSyllable& syllable : heard) text += (text.empty() ? "" : " ") + syllable.phonemes;
  return text;
}

// The sounds espeak-ng gives each syllable of `reading` said alone (written with a tone number, so that no
// syllable is taken for a letter name).
std::vector<std::string> soundsAlone(const std::vector<ReadSyllable>& reading, const Voice& voice,
                                     const std::filesystem::path& scratch) {
  std::string apart;
  for (const ReadSyllable& syllable : reading)
    apart +=
        (apart.empty() ? "" : "，") + syllable.toneless + std::to_string(syllable.tone ? syllable.tone : 5);
  std::vector<std::string> sounds;
  std::istringstream lines(phonemesOf(apart, voice, scratch));
  for (std::string line; std::getline(lines, line);) {
    std::vector<HeardSyllable> heard = heardSyllables(line);
    if (heard.empty()) continue;
    size_t at = sounds.size();
    if (heard.size() != 1 || at >= reading.size())
      throw std::runtime_error("espeak-ng does not say \"" +
                               (at < reading.size() ? reading[at].pinyin : line) + "\" as one syllable (" +
                               describeHeard(heard) + ")");
    sounds.push_back(heard[0].sounds);
  }
  if (sounds.size() != reading.size())
    throw std::runtime_error("espeak-ng left out syllables of the reading");
  return sounds;
}

}  // namespace

std::vector<ReadSyllable> readingSyllables(const std::string& reading) {
  std::vector<ReadSyllable> syllables;
  ReadSyllable syllable;
  std::u32string written;
  for (char32_t c : engine::decodeUtf8(reading)) {
    bool pause = kPunctuation.find(c) != std::u32string::npos;
    if (pause || c == U' ') {
      endSyllable(syllables, syllable, written);
      if (pause && !syllables.empty()) syllables.back().endsClause = true;
      continue;
    }
    addLetter(syllable, c, reading);
    written += c;
  }
  endSyllable(syllables, syllable, written);
  if (!syllables.empty()) syllables.back().endsClause = true;
  return syllables;
}

std::vector<std::string> spokenCharacters(const std::string& text) {
  std::vector<std::string> characters;
  for (char32_t c : engine::decodeUtf8(text)) {
    if (isHan(c) || isDigit(c)) characters.push_back(engine::encodeUtf8(c));
  }
  return characters;
}

void requireReadingFits(const std::string& text, const std::string& reading) {
  size_t characters = spokenCharacters(text).size(), syllables = readingSyllables(reading).size();
  if (characters == syllables) return;
  throw std::runtime_error("the reading \"" + reading + "\" has " + std::to_string(syllables) +
                           " syllables for the " + std::to_string(characters) + " characters of \"" + text +
                           "\"");
}

std::vector<HeardSyllable> heardSyllables(const std::string& phonemes) {
  std::vector<HeardSyllable> heard;
  std::istringstream words(phonemes);
  for (std::string word; words >> word;) {
    word = word.substr(0, word.find('_'));  // "_|" and the like mark pauses and boundaries
    for (HeardSyllable& syllable : syllablesOfWord(word)) heard.push_back(std::move(syllable));
  }
  return heard;
}

std::string differences(const std::string& text, const std::vector<ReadSyllable>& reading,
                        const std::vector<HeardSyllable>& heard, const std::vector<std::string>& alone) {
  if (heard.size() != reading.size() || alone.size() != reading.size()) {
    return "espeak-ng says " + std::to_string(heard.size()) + " syllables (" + describeHeard(heard) +
           ") for the reading's " + std::to_string(reading.size()) + "\n";
  }
  std::vector<std::string> characters = spokenCharacters(text);
  std::string found;
  for (size_t i = 0; i < reading.size(); ++i) {
    std::string which = "syllable " + std::to_string(i + 1) + " (" +
                        (i < characters.size() ? characters[i] + " " : "") + reading[i].pinyin +
                        "): espeak-ng says " + heard[i].phonemes;
    if (heard[i].sounds != alone[i])
      found += which + ", which are not the sounds of " + reading[i].toneless + " (" + alone[i] + ")\n";
    else if (!toneAgrees(reading, i, heard[i].tone))
      found += which + ", " + toneName(heard[i].tone) + " for " + toneName(reading[i].tone) + "\n";
  }
  return found;
}

void requireSaidAsRead(const std::string& text, const std::string& reading, const std::string& spoken,
                       const Voice& voice, const std::filesystem::path& scratch) {
  std::vector<ReadSyllable> syllables = readingSyllables(reading);
  std::vector<HeardSyllable> heard = heardSyllables(phonemesOf(spoken, voice, scratch));
  std::string found = differences(text, syllables, heard, soundsAlone(syllables, voice, scratch));
  if (!found.empty())
    throw std::runtime_error("\"" + text + "\" is not said as its reading \"" + reading + "\":\n" + found);
}

}  // namespace resgen
