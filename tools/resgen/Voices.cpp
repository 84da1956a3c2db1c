// Voices: speech made with espeak-ng from rows of text (content/voices/*.json names the table, the voice and
// the output path pattern; see content/README.md). One job per row: espeak-ng | lame, then the level check.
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

struct Row {
  std::string key, text;
};

std::vector<Row> rowsOf(const std::string& table, size_t keyColumn, size_t textColumn) {
  std::vector<Row> rows;
  std::istringstream in(table);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    if (cells.size() <= std::max(keyColumn, textColumn)) throw std::runtime_error("short row: " + line);
    rows.push_back({cells[keyColumn], cells[textColumn]});
  }
  return rows;
}

void speak(const std::string& text, const json& spec, const std::string& path, const JobEnv& env) {
  std::filesystem::path textFile = env.scratch / "text.txt", spoken = env.scratch / "spoken.mp3";
  writeFileAtomically(textFile, text);
  Command espeak{"espeak-ng",
                 "-v",
                 spec.at("voice").get<std::string>(),
                 "-s",
                 std::to_string(spec.value("speed", 150)),
                 "-p",
                 std::to_string(spec.value("pitch", 50)),
                 "-f",
                 textFile.string(),
                 "--stdout"};
  Command lame{"lame", "--quiet", "-b", std::to_string(spec.value("bitrate", 48)), "-", spoken.string()};
  RunResult result = runPipeline(espeak, lame);
  requireSuccess({describe(espeak) + " | " + describe(lame)}, result);
  placeAudible(spoken, env.output(path), path);
}

std::string pathFor(std::string pattern, const std::string& key) {
  for (size_t at = pattern.find("{key}"); at != std::string::npos; at = pattern.find("{key}"))
    pattern.replace(at, 5, key);
  requireResourcePath(pattern);
  return pattern;
}

}  // namespace

std::vector<Job> collectVoiceJobs(const Content& content) {
  std::vector<Job> jobs;
  std::string tools = audioToolsIdentity();
  for (const std::string& file : filesUnder(content.path("voices"), ".json")) {
    for (const json& spec : expandRecipes(json::parse(readFile(content.path("voices/" + file))), "voices")) {
      std::string table = readFile(content.path(spec.at("from").get<std::string>()));
      for (const Row& row : rowsOf(table, spec.value("keyColumn", 0), spec.value("textColumn", 1))) {
        std::string path = pathFor(spec.at("path").get<std::string>(), row.key);
        std::string key = Hasher()
                              .field("voice")
                              .field(content.generatorKey)
                              .field(tools)
                              .field(spec.dump())
                              .field(row.text)
                              .hex();
        jobs.push_back({"voice " + path, {path}, key, [text = row.text, spec, path](const JobEnv& env) {
                          speak(text, spec, path, env);
                        }});
      }
    }
  }
  return jobs;
}

}  // namespace resgen
