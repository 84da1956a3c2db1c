#pragma once
// Audio: what every sound job shares: bringing a sound to its loudness, encoding it into the output format
// and the level checks.
//  - Loudness is the RMS of a sound's sounding part (`measureSoundingLevel`), in dB of full scale. Every
//    voice is brought to the speech loudness; music and effects name how far below it they sit. A sound
//    whose peaks would pass the ceiling at that loudness is brought as close to it as its peaks allow: no
//    sound is limited or clipped.
//  - MP3s are encoded by lame, WAVs written by sox as 16-bit PCM; sox runs with -R (fixed seeds) and -D
//    (no dither), so the same recipe gives the same bytes.
//  - A sound whose loudness (RMS) or peak is below the threshold fails its job: no silent file is shipped;
//    nor is one whose decoded peak reaches full scale.

#include <filesystem>
#include <string>

namespace resgen {

// The loudness of every voice (prompts, card words in Chinese, pinyin and English, animal calls).
constexpr double kSpeechLevelDb = -20;
// No sound's peak is raised above this before it is encoded.
constexpr double kPeakCeilingDb = -1;

struct Finish {
  double levelDb;  // the loudness to bring the sound to
  int bitrate;     // kbit/s of an MP3
};

// Brings `wav` to its loudness and writes it to `target` (.mp3 or .wav) once it has passed the level checks.
void encodeAtLevel(const std::filesystem::path& wav, const std::filesystem::path& target,
                   const Finish& finish, const std::filesystem::path& scratch, const std::string& name);

struct Level {
  double rms = 0, peak = 0, seconds = 0;
};
Level measureLevel(const std::filesystem::path& sound);
// The level of the sounding part: the silence before and after it and every pause of 0.1 s or more left out,
// silence being 40 dB under the sound's peak (so that a gain changes the level and not the part measured).
Level measureSoundingLevel(const std::filesystem::path& sound);
double decibels(double amplitude);
// A number for a sox argument, with four decimals.
std::string decimal(double v);

// Throws when `sound` is (nearly) silent or cannot be decoded.
void requireAudible(const std::filesystem::path& sound, const std::string& name);

std::string audioToolsIdentity();

}  // namespace resgen
