#pragma once
// Audio: what every sound job shares: encoding a WAV into the output format and the level check.
//  - MP3s are encoded by lame, WAVs written by sox as 16-bit PCM; sox runs with -R (fixed seeds) and -D
//    (no dither), so the same recipe gives the same bytes.
//  - A sound whose loudness (RMS) or peak is below the threshold fails its job: no silent file is shipped.

#include <filesystem>
#include <string>

namespace resgen {

// Writes `wav` to `target` (.mp3 or .wav; MP3s at `bitrate` kbit/s) once it has passed the level check.
void encodeSound(const std::filesystem::path& wav, const std::filesystem::path& target, int bitrate,
                 const std::filesystem::path& scratch, const std::string& name);
// Moves a finished sound into place once it has passed the level check.
void placeAudible(const std::filesystem::path& sound, const std::filesystem::path& target,
                  const std::string& name);

struct Level {
  double rms = 0, peak = 0, seconds = 0;
};
Level measureLevel(const std::filesystem::path& sound);
// Throws when `sound` is (nearly) silent or cannot be decoded.
void requireAudible(const std::filesystem::path& sound, const std::string& name);

std::string audioToolsIdentity();

}  // namespace resgen
