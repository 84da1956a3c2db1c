#pragma once
// Speech: every voice of the game is espeak-ng reading a text. A voice is written as a WAV, brought to the
// common speech loudness and encoded at the speech bit rate; `phonemesOf` tells how espeak-ng would say a
// text (its `-x` output), so a reading can be checked against what is heard.

#include <filesystem>
#include <string>

#include "Job.h"
#include "Process.h"

namespace resgen {

struct Voice {
  std::string name;  // espeak-ng voice: "cmn-latn-pinyin" for Mandarin, "en-us" for English
  int speed = 150;   // words a minute
  int pitch = 50;    // 0 to 99
};

// 32 kbit/s mono MP3 at espeak-ng's own 22.05 kHz: the band up to about 8.3 kHz that is kept holds the
// sibilants' energy (s, sh, x sit at about 6.5 and 8 kHz), which a 16 kHz rate would cut off.
constexpr int kSpeechBitrate = 32;

bool isMandarin(const Voice& voice);

// Speaks `text` into the resource file `path` (MP3) at the speech loudness.
void speakInto(const std::string& text, const Voice& voice, const std::string& path, const JobEnv& env);

// espeak-ng's phonemes for `text` (`-x`), one line per clause.
std::string phonemesOf(const std::string& text, const Voice& voice, const std::filesystem::path& scratch);

}  // namespace resgen
