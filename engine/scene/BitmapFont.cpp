#include "engine/scene/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "engine/app/Engine.h"

namespace engine {

namespace {

// key=value pairs of one line; quoted values may hold blanks.
std::map<std::string, std::string> fields(std::string_view line) {
  std::map<std::string, std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    size_t eq = line.find('=', i);
    if (eq == std::string_view::npos) break;
    std::string key(line.substr(i, eq - i));
    size_t v = eq + 1;
    std::string value;
    if (v < line.size() && line[v] == '"') {
      size_t close = line.find('"', v + 1);
      if (close == std::string_view::npos) close = line.size();
      value = line.substr(v + 1, close - v - 1);
      i = close + 1;
    } else {
      size_t end = line.find(' ', v);
      if (end == std::string_view::npos) end = line.size();
      value = line.substr(v, end - v);
      i = end;
    }
    out[key] = value;
  }
  return out;
}

bool number(const std::map<std::string, std::string>& f, const std::string& key, int& out) {
  auto it = f.find(key);
  if (it == f.end()) return false;
  const std::string& s = it->second;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Every page from 0 up is named and every glyph stands on one of them.
bool complete(const BitmapFont& font) {
  if (font.pages.empty()) return false;
  if (std::any_of(font.pages.begin(), font.pages.end(), [](const std::string& p) { return p.empty(); })) {
    return false;
  }
  return std::all_of(font.glyphs.begin(), font.glyphs.end(), [&](const auto& entry) {
    return entry.second.page >= 0 && static_cast<size_t>(entry.second.page) < font.pages.size();
  });
}

}  // namespace

std::optional<BitmapFont> parseBitmapFont(std::string_view text, const std::string& fontPath) {
  BitmapFont font;
  std::string folder;
  if (auto slash = fontPath.rfind('/'); slash != std::string::npos) folder = fontPath.substr(0, slash + 1);
  bool sawCommon = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    size_t space = line.find(' ');
    std::string_view word = line.substr(0, space);
    auto f = fields(space == std::string_view::npos ? std::string_view{} : line.substr(space + 1));
    if (word == "common") {
      if (!number(f, "lineHeight", font.lineHeight) || !number(f, "base", font.base) ||
          font.lineHeight <= 0) {
        return std::nullopt;
      }
      sawCommon = true;
    } else if (word == "page") {
      int id = 0;
      if (!number(f, "id", id) || id < 0 || id > 64 || f["file"].empty()) return std::nullopt;
      if (font.pages.size() <= static_cast<size_t>(id)) font.pages.resize(id + 1);
      font.pages[id] = folder + f["file"];
    } else if (word == "char") {
      int id = 0;
      Glyph g;
      bool ok = number(f, "id", id) && number(f, "x", g.x) && number(f, "y", g.y) &&
                number(f, "width", g.width) && number(f, "height", g.height) && number(f, "xoffset", g.xOffset) &&
                number(f, "yoffset", g.yOffset) && number(f, "xadvance", g.xAdvance);
      number(f, "page", g.page);
      if (!ok || id < 0) return std::nullopt;
      font.glyphs[static_cast<char32_t>(id)] = g;
    } else if (word == "kerning") {
      int a = 0, b = 0, amount = 0;
      if (number(f, "first", a) && number(f, "second", b) && number(f, "amount", amount)) {
        font.kerning[{static_cast<char32_t>(a), static_cast<char32_t>(b)}] = amount;
      }
    }
  }
  if (!sawCommon || !complete(font)) return std::nullopt;
  return font;
}

namespace {
std::unordered_map<std::string, std::unique_ptr<BitmapFont>>& fontCache() {
  static std::unordered_map<std::string, std::unique_ptr<BitmapFont>> cache;
  return cache;
}
}  // namespace

void forgetBitmapFonts() { fontCache().clear(); }

const BitmapFont* loadBitmapFont(const std::string& fontPath) {
  auto& cache = fontCache();
  auto it = cache.find(fontPath);
  if (it != cache.end()) return it->second.get();
  std::unique_ptr<BitmapFont> font;
  if (auto text = Engine::current().assets().readText(fontPath)) {
    if (auto parsed = parseBitmapFont(*text, fontPath)) font = std::make_unique<BitmapFont>(std::move(*parsed));
  }
  const BitmapFont* result = font.get();
  cache.emplace(fontPath, std::move(font));
  return result;
}

}  // namespace engine
