// Voices: speech made with espeak-ng from rows of text (content/voices/*.json names the table, the voice and
// the output path pattern; see content/README.md). One job per row: the row spoken, levelled and encoded.
//  - A Mandarin voice is spoken from each row's reading (tone-marked pinyin), never from the characters:
//    espeak-ng picks the wrong one of a character's readings in many texts, and where it picks the right
//    ones its voice from the reading is the same. A row without a reading, or whose reading does not have a
//    syllable for each character, fails the whole build; a row that espeak-ng would not say as its reading
//    fails its job.
#include <optional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Audio.h"
#include "Expand.h"
#include "Files.h"
#include "Generators.h"
#include "Hash.h"
#include "Readings.h"
#include "Speech.h"

namespace resgen {

namespace {

using nlohmann::json;

struct Row {
  std::string key, text, reading;  // the reading is empty for a voice that reads the text itself
  const std::string& spoken() const { return reading.empty() ? text : reading; }
};

struct Columns {
  size_t key, text;
  std::optional<size_t> reading;
};

Columns columnsOf(const json& spec, const Voice& voice) {
  Columns columns{spec.value("keyColumn", size_t{0}), spec.value("textColumn", size_t{1}), std::nullopt};
  if (spec.contains("readingColumn")) columns.reading = spec["readingColumn"].get<size_t>();
  if (isMandarin(voice) && !columns.reading)
    throw std::runtime_error("a Mandarin voice is spoken from a reading: " + spec.dump() +
                             " has no readingColumn");
  return columns;
}

Row rowOf(const std::vector<std::string>& cells, const Columns& columns, const std::string& line) {
  if (cells.size() <= std::max(columns.key, columns.text)) throw std::runtime_error("short row: " + line);
  Row row{cells[columns.key], cells[columns.text], ""};
  if (!columns.reading) return row;
  if (cells.size() <= *columns.reading || cells[*columns.reading].empty())
    throw std::runtime_error(row.key + " has no reading: " + line);
  row.reading = cells[*columns.reading];
  try {
    requireReadingFits(row.text, row.reading);
  } catch (const std::exception& error) {
    throw std::runtime_error(row.key + ": " + error.what());
  }
  return row;
}

std::vector<Row> rowsOf(const Content& content, const std::string& from, const Columns& columns) {
  std::vector<Row> rows;
  std::istringstream in(readFile(content.path(from)));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    try {
      rows.push_back(rowOf(cells, columns, line));
    } catch (const std::exception& error) {
      throw std::runtime_error(from + ": " + error.what());
    }
  }
  return rows;
}

void speak(const Row& row, const Voice& voice, const std::string& path, const JobEnv& env) {
  if (!row.reading.empty()) requireSaidAsRead(row.text, row.reading, row.spoken(), voice, env.scratch);
  speakInto(row.spoken(), voice, path, env);
}

std::string pathFor(std::string pattern, const std::string& key) {
  for (size_t at = pattern.find("{key}"); at != std::string::npos; at = pattern.find("{key}"))
    pattern.replace(at, 5, key);
  requireResourcePath(pattern);
  return pattern;
}

Voice voiceOf(const json& spec) {
  return {spec.at("voice").get<std::string>(), spec.value("speed", 150), spec.value("pitch", 50)};
}

}  // namespace

std::vector<Job> collectVoiceJobs(const Content& content) {
  std::vector<Job> jobs;
  std::string tools = audioToolsIdentity();
  for (const std::string& file : filesUnder(content.path("voices"), ".json")) {
    for (const json& spec : expandRecipes(json::parse(readFile(content.path("voices/" + file))), "voices")) {
      Voice voice = voiceOf(spec);
      std::string from = spec.at("from").get<std::string>();
      for (const Row& row : rowsOf(content, from, columnsOf(spec, voice))) {
        std::string path = pathFor(spec.at("path").get<std::string>(), row.key);
        std::string key = Hasher()
                              .field("voice")
                              .field(content.generatorKey)
                              .field(tools)
                              .field(spec.dump())
                              .field(row.text)
                              .field(row.reading)
                              .hex();
        jobs.push_back({"voice " + path, {path}, key, [row, voice, path](const JobEnv& env) {
                          speak(row, voice, path, env);
                        }});
      }
    }
  }
  return jobs;
}

}  // namespace resgen
