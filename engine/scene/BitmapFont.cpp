#include "engine/scene/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <unordered_map>

#include "engine/app/Engine.h"

namespace engine {

namespace {

// The largest page, glyph, offset, advance or kerning a font may use: as large as an image may be. Anything
// beyond is a damaged file, and refusing it keeps every sum the layout makes far inside an int.
constexpr int kLargest = 4096;
constexpr int kMostPages = 64;
constexpr int kMostEntries = 1 << 20;  // the counts of glyphs and of kerning pairs
constexpr int kLastCodePoint = 0x10FFFF;

using Fields = std::map<std::string, std::string>;

// key=value pairs of one line; quoted values may hold blanks.
Fields fields(std::string_view line) {
  Fields out;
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

// Reads one font, line by line, and keeps the first problem it meets.
class FontReader {
 public:
  explicit FontReader(const std::string& fontPath) {
    if (auto slash = fontPath.rfind('/'); slash != std::string::npos) folder_ = fontPath.substr(0, slash + 1);
  }

  void readLine(std::string_view word, const Fields& f) {
    if (word == "common") readCommon(f);
    if (word == "page") readPage(f);
    if (word == "char") readGlyph(f);
    if (word == "kerning") readKerning(f);
    if (word == "chars" || word == "kernings") readCount(word, f);
  }
  bool failed() const { return !problem_.empty(); }
  // The font, or nothing with the reason in `problem`.
  std::optional<BitmapFont> finish(std::string& problem);

 private:
  // Keeps the first problem; false, so that a number can end with it.
  bool fail(const std::string& why) {
    if (problem_.empty()) problem_ = why;
    return false;
  }
  // `key` as a whole number from `low` to `high`; a missing key fails unless `optional`.
  bool number(const Fields& f, const std::string& key, int low, int high, int& out, bool optional = false);
  void readCommon(const Fields& f);
  void readPage(const Fields& f);
  void readGlyph(const Fields& f);
  void readGlyphPlace(const Fields& f, Glyph& g);
  void readKerning(const Fields& f);
  void readCount(std::string_view word, const Fields& f);
  void checkPages();

  BitmapFont font_;
  std::string folder_;
  std::string problem_;
  bool sawCommon_ = false;
  int pageWidth_ = kLargest, pageHeight_ = kLargest;
};

bool FontReader::number(const Fields& f, const std::string& key, int low, int high, int& out, bool optional) {
  auto it = f.find(key);
  if (it == f.end()) return optional || fail("no " + key);
  const std::string& s = it->second;
  long long value = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || p != s.data() + s.size()) return fail(key + "=" + s + " is not a number");
  if (value < low || value > high) return fail(key + "=" + s + " is out of range");
  out = static_cast<int>(value);
  return true;
}

// Each reading step reads all its numbers; the first problem stands, and reading ends with the line.
void FontReader::readCommon(const Fields& f) {
  sawCommon_ = true;
  int pages = 1;
  number(f, "lineHeight", 1, kLargest, font_.lineHeight);
  number(f, "base", 0, kLargest, font_.base);
  number(f, "scaleW", 1, kLargest, pageWidth_, true);
  number(f, "scaleH", 1, kLargest, pageHeight_, true);
  number(f, "pages", 1, kMostPages, pages, true);
}

void FontReader::readPage(const Fields& f) {
  int id = 0;
  if (!number(f, "id", 0, kMostPages - 1, id)) return;
  auto file = f.find("file");
  if (file == f.end() || file->second.empty()) {
    fail("page " + std::to_string(id) + " has no file");
    return;
  }
  if (font_.pages.size() <= static_cast<size_t>(id)) font_.pages.resize(id + 1);
  font_.pages[id] = folder_ + file->second;
}

void FontReader::readGlyph(const Fields& f) {
  int id = 0;
  Glyph g;
  number(f, "id", 0, kLastCodePoint, id);
  readGlyphPlace(f, g);
  number(f, "xoffset", -kLargest, kLargest, g.xOffset);
  number(f, "yoffset", -kLargest, kLargest, g.yOffset);
  number(f, "xadvance", 0, kLargest, g.xAdvance);
  number(f, "page", 0, kMostPages - 1, g.page, true);
  font_.glyphs[static_cast<char32_t>(id)] = g;
}

// The glyph's rectangle lies wholly on its page.
void FontReader::readGlyphPlace(const Fields& f, Glyph& g) {
  number(f, "x", 0, pageWidth_, g.x);
  number(f, "y", 0, pageHeight_, g.y);
  number(f, "width", 0, pageWidth_ - g.x, g.width);
  number(f, "height", 0, pageHeight_ - g.y, g.height);
}

void FontReader::readKerning(const Fields& f) {
  int a = 0, b = 0, amount = 0;
  number(f, "first", 0, kLastCodePoint, a);
  number(f, "second", 0, kLastCodePoint, b);
  number(f, "amount", -kLargest, kLargest, amount);
  font_.kerning[{static_cast<char32_t>(a), static_cast<char32_t>(b)}] = amount;
}

// The counts are only hints, but a count no font could have marks a damaged file.
void FontReader::readCount(std::string_view word, const Fields& f) {
  int count = 0;
  if (!number(f, "count", 0, kMostEntries, count, true)) problem_.insert(0, std::string(word) + " ");
}

// Every page from 0 up is named and every glyph stands on one of them.
void FontReader::checkPages() {
  if (font_.pages.empty()) fail("no page");
  for (size_t id = 0; id < font_.pages.size(); ++id) {
    if (font_.pages[id].empty()) fail("no page " + std::to_string(id));
  }
  for (const auto& [id, g] : font_.glyphs) {
    if (static_cast<size_t>(g.page) >= font_.pages.size())
      fail("char " + std::to_string(id) + " stands on page " + std::to_string(g.page) + ", which is missing");
  }
}

std::optional<BitmapFont> FontReader::finish(std::string& problem) {
  if (!sawCommon_) fail("no common line");
  checkPages();
  problem = problem_;
  if (failed()) return std::nullopt;
  return std::move(font_);
}

}  // namespace

std::optional<BitmapFont> parseBitmapFont(std::string_view text, const std::string& fontPath,
                                          std::string* problem) {
  FontReader reader(fontPath);
  size_t start = 0;
  while (start < text.size() && !reader.failed()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    size_t space = line.find(' ');
    reader.readLine(line.substr(0, space),
                    fields(space == std::string_view::npos ? std::string_view{} : line.substr(space + 1)));
  }
  std::string why;
  auto font = reader.finish(why);
  if (problem) *problem = why;
  return font;
}

namespace {
struct CachedFont {
  std::unique_ptr<BitmapFont> font;
  std::string problem;
};

std::unordered_map<std::string, CachedFont>& fontCache() {
  static std::unordered_map<std::string, CachedFont> cache;
  return cache;
}

CachedFont readFont(const std::string& fontPath) {
  auto text = Engine::current().assets().readText(fontPath);
  if (!text) return {nullptr, "missing font: " + fontPath};
  std::string why;
  auto parsed = parseBitmapFont(*text, fontPath, &why);
  if (!parsed) return {nullptr, "damaged font: " + fontPath + " (" + why + ")"};
  return {std::make_unique<BitmapFont>(std::move(*parsed)), ""};
}
}  // namespace

void forgetBitmapFonts() { fontCache().clear(); }

const BitmapFont* loadBitmapFont(const std::string& fontPath, std::string* problem) {
  auto& cache = fontCache();
  auto it = cache.find(fontPath);
  if (it == cache.end()) it = cache.emplace(fontPath, readFont(fontPath)).first;
  if (problem) *problem = it->second.problem;
  return it->second.font.get();
}

}  // namespace engine
