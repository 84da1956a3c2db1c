// Copies: files taken from the system into the tree (the TrueType fonts the game registers by name), listed
// in content/fonts/copies.json. An entry with a "subset" is a font cut down to the characters it must draw,
// one face of it ("face", 0 unless given): those of its glyph sources ("glyphs", GlyphSources.h) and of the
// card words' fields it names ("cards": "chinese", "pinyin", "english"). Any other entry is copied as it is.
#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "CardRows.h"
#include "Files.h"
#include "FontSubset.h"
#include "Generators.h"
#include "GlyphSources.h"
#include "Hash.h"
#include "engine/core/Utf8.h"

namespace resgen {

namespace {

void requireFile(const std::string& file) {
  if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("missing " + file);
}

Job copyJob(const Content& content, const std::string& from, const std::string& to) {
  std::string key =
      Hasher().field("copy").field(content.generatorKey).field(from).field(identityOfFile(from)).hex();
  return {"copy " + to, {to}, key, [from, to](const JobEnv& env) {
            requireFile(from);
            writeFileAtomically(env.output(to), readFile(from));
          }};
}

const std::string& cardField(const CardRow& row, const std::string& field) {
  if (field == "chinese") return row.chinese;
  if (field == "pinyin") return row.pinyin;
  if (field == "english") return row.english;
  throw std::runtime_error("fonts/copies.json: no card field \"" + field + "\"");
}

// Every character the subset must keep, sorted, without repeats.
std::u32string charactersOf(const nlohmann::json& subset, const Content& content) {
  std::u32string characters = collectGlyphs(subset.value("glyphs", nlohmann::json::object()), content);
  for (const auto& field : subset.value("cards", nlohmann::json::array())) {
    for (const CardRow& row : readCardRows(content))
      characters += engine::decodeUtf8(cardField(row, field.get<std::string>()));
  }
  std::sort(characters.begin(), characters.end());
  characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
  return characters;
}

Job subsetJob(const Content& content, const std::string& from, const std::string& to,
              const nlohmann::json& subset) {
  unsigned face = subset.value("face", 0u);
  std::u32string characters = charactersOf(subset, content);
  std::string key = Hasher()
                        .field("subset")
                        .field(content.generatorKey)
                        .field(subsetterVersion())
                        .field(from)
                        .field(identityOfFile(from))
                        .field(std::to_string(face))
                        .field(engine::encodeUtf8(characters))
                        .hex();
  return {"subset " + to, {to}, key, [from, to, face, characters](const JobEnv& env) {
            requireFile(from);
            writeFileAtomically(env.output(to), subsetFont(readFile(from), face, characters));
          }};
}

}  // namespace

std::vector<Job> collectCopyJobs(const Content& content) {
  std::vector<Job> jobs;
  auto list = nlohmann::json::parse(readFile(content.path("fonts/copies.json"))).at("copies");
  for (const auto& entry : list) {
    std::string from = entry.at("from").get<std::string>(), to = entry.at("to").get<std::string>();
    requireResourcePath(to);
    jobs.push_back(entry.contains("subset") ? subsetJob(content, from, to, entry.at("subset"))
                                            : copyJob(content, from, to));
  }
  return jobs;
}

}  // namespace resgen
