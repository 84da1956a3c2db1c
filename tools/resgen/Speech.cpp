#include "Speech.h"

#include "Audio.h"
#include "Files.h"

namespace resgen {

namespace {

// espeak-ng reading the file `textFile`; the caller adds where the sound goes.
Command espeak(const Voice& voice, const std::filesystem::path& textFile) {
  return {"espeak-ng",
          "-v",
          voice.name,
          "-s",
          std::to_string(voice.speed),
          "-p",
          std::to_string(voice.pitch),
          "-f",
          textFile.string()};
}

std::filesystem::path textFileFor(const std::string& text, const std::filesystem::path& scratch,
                                  const std::string& name) {
  std::filesystem::path file = scratch / name;
  writeFileAtomically(file, text);
  return file;
}

}  // namespace

bool isMandarin(const Voice& voice) { return voice.name.rfind("cmn", 0) == 0; }

void speakInto(const std::string& text, const Voice& voice, const std::string& path, const JobEnv& env) {
  std::filesystem::path spoken = env.scratch / "spoken.wav";
  Command say = espeak(voice, textFileFor(text, env.scratch, "text.txt"));
  say.insert(say.end(), {"-w", spoken.string()});
  requireSuccess(say, runCommand(say));
  encodeAtLevel(spoken, env.output(path), {kSpeechLevelDb, kSpeechBitrate}, env.scratch, path);
}

std::string phonemesOf(const std::string& text, const Voice& voice, const std::filesystem::path& scratch) {
  Command command = espeak(voice, textFileFor(text, scratch, "phonemes.txt"));
  command.insert(command.end(), {"-q", "-x"});
  RunResult result = runCommand(command);
  requireSuccess(command, result);
  return result.output;
}

}  // namespace resgen
