#pragma once
// Readings: how a Chinese text is read aloud, and the check that espeak-ng says it so.
//  - A reading is tone-marked pinyin with one syllable for each Chinese character and each digit of its text
//    (a digit is read as its numeral: "第2个" is "dì èr gè"), the syllables separated by blanks. The text's
//    punctuation may stand between them; it counts no syllable and ends a clause. The neutral tone has no
//    mark. The tone changes of 一 and 不 are written as said (yí gè, bú shì); the third tone's change before
//    another third tone is not written (nǐ hǎo), as pinyin has it.
//  - espeak-ng's `-x` output writes each syllable as its sounds with its tone as a pitch contour in the
//    middle: 55 the first tone, 35 the second, 214 the third (21 before another syllable), 51 the fourth, and
//    a level 11, 22, 33 or 44 (unstressed) the neutral tone. Before another third tone it says a third
//    tone 35.
//  - A syllable heard agrees with the reading's syllable when its sounds are the sounds espeak-ng gives that
//    syllable said alone, and its contour is the syllable's tone (or 35 for a third tone that a third tone
//    follows in the same clause).

#include <filesystem>
#include <string>
#include <vector>

#include "Speech.h"

namespace resgen {

struct ReadSyllable {
  std::string pinyin;       // as written: "shǔ"
  std::string toneless;     // "shu" (ü kept)
  int tone = 0;             // 1 to 4; 0 the neutral tone
  bool endsClause = false;  // punctuation or the end of the reading follows
};

// Throws on anything that is not lower-case tone-marked pinyin, blanks or punctuation.
std::vector<ReadSyllable> readingSyllables(const std::string& reading);

// The characters of `text` that are spoken: its Chinese characters and its digits.
std::vector<std::string> spokenCharacters(const std::string& text);

// Throws unless `reading` has one syllable for each spoken character of `text`.
void requireReadingFits(const std::string& text, const std::string& reading);

struct HeardSyllable {
  std::string phonemes;  // as espeak-ng writes it: "s.'u51"
  std::string sounds;    // without stress and contour: "s.u"
  int tone = -1;         // 1 to 4, 0 the neutral tone, -1 a contour that is no tone's
};

// The syllables of espeak-ng's `-x` output, in order.
std::vector<HeardSyllable> heardSyllables(const std::string& phonemes);

// Every way in which `heard` differs from `reading`, one line each (empty when they agree). `alone` holds
// the sounds espeak-ng gives each syllable of the reading said alone; `text` names the characters.
std::string differences(const std::string& text, const std::vector<ReadSyllable>& reading,
                        const std::vector<HeardSyllable>& heard, const std::vector<std::string>& alone);

// Throws, naming every syllable that differs, unless espeak-ng says `spoken` as `reading` reads `text`.
void requireSaidAsRead(const std::string& text, const std::string& reading, const std::string& spoken,
                       const Voice& voice, const std::filesystem::path& scratch);

}  // namespace resgen
