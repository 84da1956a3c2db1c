#include "engine/audio/SoundFile.h"

#include <fstream>
#include <string_view>

namespace engine {

SoundFormat soundFormatOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char bytes[12] = {};
  in.read(bytes, sizeof bytes);
  std::string_view head(bytes, static_cast<size_t>(in.gcount()));
  auto byte = [&](size_t i) { return static_cast<unsigned char>(head[i]); };
  bool id3 = head.starts_with("ID3");
  bool mpegFrame = head.size() >= 2 && byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0;
  if (id3 || mpegFrame) return SoundFormat::Mp3;
  if (head.size() == 12 && head.starts_with("RIFF") && head.substr(8) == "WAVE") return SoundFormat::Wav;
  return SoundFormat::None;
}

}  // namespace engine
