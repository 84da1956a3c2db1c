#pragma once
// What kind of sound a file holds, judged by its first bytes only: cheap enough to answer inside a play call,
// before anything is decoded. MP3: an ID3 tag or an MPEG frame header; WAV: a RIFF file of type WAVE.

#include <filesystem>

namespace engine {

enum class SoundFormat { None, Mp3, Wav };

SoundFormat soundFormatOf(const std::filesystem::path& file);

}  // namespace engine
