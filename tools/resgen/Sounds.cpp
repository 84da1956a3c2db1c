// Sounds: effects and music synthesised with sox from the recipes in content/sounds/*.json (see
// content/README.md). Each sound is one job: its tracks are made one by one, mixed, finished with the
// recipe's effects, brought to its loudness (`belowSpeech`: how many dB under the speech it sits; every
// recipe names it, so no effect or music is louder than the voices by accident), encoded and checked.
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Audio.h"
#include "Expand.h"
#include "Files.h"
#include "Generators.h"
#include "Hash.h"
#include "Process.h"

namespace resgen {

namespace {

using nlohmann::json;

constexpr int kRate = 44100;

// "A4" is 440 Hz; "C#5", "Bb3" ...
double frequencyOf(const std::string& note) {
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.empty() || note[0] < 'A' || note[0] > 'G') throw std::runtime_error("bad note " + note);
  int semitone = steps[note[0] - 'A'];
  size_t at = 1;
  if (at < note.size() && note[at] == '#')
    ++semitone, ++at;
  else if (at < note.size() && note[at] == 'b')
    --semitone, ++at;
  int octave = std::stoi(note.substr(at));
  return 440.0 * std::pow(2.0, (semitone - 9 + 12 * (octave - 4)) / 12.0);
}

// A melody "C5/1 E5/0.5 -/1 | G5/2" (pitch or "-" for a rest, then beats; "|" bar lines are ignored; a list
// of strings is one melody) as sox effect chains, one per note.
std::vector<std::string> notesToSox(const json& track) {
  double beat = 60.0 / track.at("tempo").get<double>();
  std::string wave = track.value("wave", "pluck");
  double volume = track.value("volume", 0.5), attack = track.value("attack", 0.005),
         release = track.value("release", 0.1);
  std::vector<std::string> args;
  std::string text;
  const json& given = track.at("notes");
  if (given.is_array()) {
    for (const json& bar : given) text += bar.get<std::string>() + " ";
  } else {
    text = given.get<std::string>();
  }
  std::istringstream notes(text);
  for (std::string word; notes >> word;) {
    if (word == "|") continue;  // a bar line, for the reader
    auto slash = word.find('/');
    if (slash == std::string::npos) throw std::runtime_error("a note needs /beats: " + word);
    double seconds = std::stod(word.substr(slash + 1)) * beat;
    std::string pitch = word.substr(0, slash);
    if (!args.empty()) args.push_back(":");
    bool rest = pitch == "-";
    for (std::string a :
         {std::string("synth"), decimal(seconds), rest ? std::string("sine") : wave,
          rest ? std::string("0") : decimal(frequencyOf(pitch)), std::string("fade"), std::string("h"),
          decimal(std::min(attack, seconds / 2)), decimal(seconds), decimal(std::min(release, seconds / 2)),
          std::string("vol"), decimal(rest ? 0 : volume)}) {
      args.push_back(a);
    }
  }
  return args;
}

Command trackCommand(const json& track, const std::filesystem::path& out) {
  Command command{"sox", "-R", "-D", "-n", "-r", std::to_string(kRate), "-c", "1", "-b", "16", out.string()};
  std::vector<std::string> args =
      track.contains("notes") ? notesToSox(track) : track.at("sox").get<std::vector<std::string>>();
  command.insert(command.end(), args.begin(), args.end());
  for (const auto& effect : track.value("effects", json::array()))
    command.push_back(effect.get<std::string>());
  return command;
}

void makeSound(const json& recipe, const JobEnv& env) {
  std::string path = recipe.at("path").get<std::string>();
  Command mix{"sox", "-R", "-D"};
  const json& tracks = recipe.at("tracks");
  if (tracks.size() > 1) mix.push_back("-m");
  for (size_t i = 0; i < tracks.size(); ++i) {
    std::filesystem::path file = env.scratch / ("track" + std::to_string(i) + ".wav");
    Command command = trackCommand(tracks[i], file);
    requireSuccess(command, runCommand(command));
    if (tracks.size() > 1) mix.insert(mix.end(), {"-v", decimal(tracks[i].value("mix", 1.0))});
    mix.push_back(file.string());
  }
  std::filesystem::path mixed = env.scratch / "mixed.wav";
  mix.push_back(mixed.string());
  for (const auto& effect : recipe.value("effects", json::array())) mix.push_back(effect.get<std::string>());
  requireSuccess(mix, runCommand(mix));
  Finish finish{kSpeechLevelDb - recipe.at("belowSpeech").get<double>(), recipe.value("bitrate", 96)};
  encodeAtLevel(mixed, env.output(path), finish, env.scratch, path);
}

}  // namespace

std::vector<Job> collectSoundJobs(const Content& content) {
  std::vector<Job> jobs;
  std::string tools = audioToolsIdentity();
  for (const std::string& file : filesUnder(content.path("sounds"), ".json")) {
    json recipes = expandRecipes(json::parse(readFile(content.path("sounds/" + file))), "sounds");
    for (const json& recipe : recipes) {
      std::string path = recipe.at("path").get<std::string>();
      requireResourcePath(path);
      if (!recipe.contains("tracks") || recipe["tracks"].empty())
        throw std::runtime_error(path + ": a sound needs tracks");
      if (!recipe.contains("belowSpeech") || !recipe["belowSpeech"].is_number())
        throw std::runtime_error(path + ": a sound names how many dB below the speech it sits (belowSpeech)");
      std::string key =
          Hasher().field("sound").field(content.generatorKey).field(tools).field(recipe.dump()).hex();
      jobs.push_back({"sound " + path, {path}, key, [recipe](const JobEnv& env) { makeSound(recipe, env); }});
    }
  }
  return jobs;
}

}  // namespace resgen
