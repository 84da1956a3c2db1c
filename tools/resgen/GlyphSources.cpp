#include "GlyphSources.h"

#include <algorithm>
#include <sstream>

#include "Files.h"
#include "engine/core/Utf8.h"

namespace resgen {

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

std::vector<std::string> collectTexts(const nlohmann::json& sources, const Content& content) {
  std::vector<std::string> texts;
  if (sources.contains("chars")) texts.push_back(sources["chars"].get<std::string>());
  for (const auto& file : sources.value("tsv", nlohmann::json::array())) {
    for (const std::string& line : linesOf(readFile(content.path(file.get<std::string>())))) {
      auto tab = line.find('\t'), end = line.find('\t', tab + 1);  // later columns are not shown
      if (tab != std::string::npos)
        texts.push_back(line.substr(tab + 1, end == std::string::npos ? end : end - tab - 1));
    }
  }
  for (const auto& file : sources.value("files", nlohmann::json::array())) {
    for (const std::string& line : linesOf(readFile(content.path(file.get<std::string>()))))
      texts.push_back(line);
  }
  return texts;
}

std::u32string collectGlyphs(const nlohmann::json& sources, const Content& content) {
  std::u32string glyphs;
  for (std::string text : collectTexts(sources, content)) {
    for (size_t at = text.find("{N}"); at != std::string::npos; at = text.find("{N}"))
      text.replace(at, 3, "0123456789");
    for (char32_t c : engine::decodeUtf8(text)) {
      if (c != U'\n' && c != U'\r' && c != U'\t') glyphs.push_back(c);
    }
  }
  std::sort(glyphs.begin(), glyphs.end());
  glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
  return glyphs;
}

}  // namespace resgen
