#include "Text.h"

#include <cmath>
#include <mutex>
#include <stdexcept>

#include <SDL.h>
#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include "Files.h"
#include "engine/core/Utf8.h"

namespace resgen {

Faces::Faces(const Content& content) {
  source_ = readFile(content.path("fonts/faces.json"));
  auto json = nlohmann::json::parse(source_);
  for (auto& [name, spec] : json.items()) {
    faces_[name] = {spec.at("file").get<std::string>(), spec.value("index", 0)};
    identity_ +=
        name + "=" + identityOfFile(faces_[name].file) + "#" + std::to_string(faces_[name].index) + ";";
  }
}

const Face& Faces::get(const std::string& name) const {
  auto it = faces_.find(name);
  if (it == faces_.end())
    throw std::runtime_error("unknown font face \"" + name + "\" (see content/fonts/faces.json)");
  return it->second;
}

namespace {

std::mutex ttfLock;
std::map<std::string, TTF_Font*> openFonts;

// The emoji face has one bitmap size: opened at 109 it gives 136 x 128 pixel glyphs.
constexpr int kEmojiSize = 109;

TTF_Font* fontOf(const Face& face, int size) {
  std::string key = face.file + "#" + std::to_string(face.index) + "@" + std::to_string(size);
  auto it = openFonts.find(key);
  if (it != openFonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
  if (!font) throw std::runtime_error("cannot open font " + face.file + ": " + TTF_GetError());
  openFonts[key] = font;
  return font;
}

Canvas canvasOf(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) throw std::runtime_error("cannot convert a text surface");
  Canvas canvas(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      canvas.at(x, y) = premultiplied(row[4 * x] / 255.f, row[4 * x + 1] / 255.f, row[4 * x + 2] / 255.f,
                                      row[4 * x + 3] / 255.f);
    }
  }
  SDL_FreeSurface(rgba);
  return canvas;
}

int textWidthLocked(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (!text.empty() && TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

bool joinsEmoji(char32_t c) {
  return c == 0xfe0f || c == 0x200d || c == 0x20e3 || (c >= 0x1f3fb && c <= 0x1f3ff);
}

struct Run {
  std::string text;
  bool emoji;
};

std::vector<Run> runsOf(const std::string& text) {
  std::vector<Run> runs;
  bool afterJoiner = false;
  for (char32_t c : engine::decodeUtf8(text)) {
    bool emoji = isEmoji(c) || joinsEmoji(c) || afterJoiner;
    if (runs.empty() || runs.back().emoji != emoji) runs.push_back({"", emoji});
    runs.back().text += engine::encodeUtf8(c);
    afterJoiner = c == 0x200d;
  }
  return runs;
}

float emojiScale(int size) { return static_cast<float>(size) / kEmojiSize; }

}  // namespace

bool isEmoji(char32_t c) {
  return c >= 0x1f000 || (c >= 0x2600 && c <= 0x27bf) || c == 0x2b50 || c == 0x2b55 || c == 0x2b1b ||
         c == 0x2b1c || (c >= 0x231a && c <= 0x23ff);
}

bool closesPhrase(char32_t c) {
  static const std::u32string closers = U"，。！？、；：）」』”’》〉…,.!?;:)";
  return closers.find(c) != std::u32string::npos;
}

FontMetrics metricsOf(const Face& face, int size) {
  std::lock_guard lock(ttfLock);
  TTF_Font* font = fontOf(face, size);
  return {TTF_FontHeight(font), TTF_FontAscent(font), TTF_FontLineSkip(font)};
}

float widthOf(const Face& face, int size, const std::string& text) {
  std::lock_guard lock(ttfLock);
  return static_cast<float>(textWidthLocked(fontOf(face, size), text));
}

bool hasGlyph(const Face& face, int size, char32_t c) {
  std::lock_guard lock(ttfLock);
  return TTF_GlyphIsProvided32(fontOf(face, size), c) != 0;
}

GlyphImage renderGlyph(const Face& face, int size, char32_t c) {
  std::lock_guard lock(ttfLock);
  TTF_Font* font = fontOf(face, size);
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance) != 0) {
    throw std::runtime_error("no glyph metrics for U+" + std::to_string(static_cast<unsigned>(c)));
  }
  GlyphImage glyph;
  glyph.advance = advance;
  // SDL_ttf shifts a glyph that reaches left of the pen so that it starts at the surface's left edge.
  glyph.penX = std::max(0, -minX);
  std::string text = engine::encodeUtf8(c);
  glyph.mask = canvasOf(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  return glyph;
}

float lineWidth(const Face& face, const Face& emojiFace, int size, const std::string& text) {
  std::lock_guard lock(ttfLock);
  float width = 0;
  for (const Run& run : runsOf(text)) {
    width += run.emoji ? textWidthLocked(fontOf(emojiFace, kEmojiSize), run.text) * emojiScale(size)
                       : static_cast<float>(textWidthLocked(fontOf(face, size), run.text));
  }
  return width;
}

LineImage renderLine(const Face& face, const Face& emojiFace, int size, const std::string& text) {
  int height = metricsOf(face, size).height, ascent = metricsOf(face, size).ascent;
  int width = static_cast<int>(std::ceil(lineWidth(face, emojiFace, size, text))) + 2;
  LineImage line{Canvas(width, height), Canvas(width, height)};
  float pen = 0;
  std::lock_guard lock(ttfLock);
  for (const Run& run : runsOf(text)) {
    if (!run.emoji) {
      TTF_Font* font = fontOf(face, size);
      line.text.compose(
          canvasOf(TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255})),
          static_cast<int>(std::lround(pen)), 0);
      pen += static_cast<float>(textWidthLocked(font, run.text));
      continue;
    }
    TTF_Font* font = fontOf(emojiFace, kEmojiSize);
    Canvas big = canvasOf(TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255}));
    float k = emojiScale(size);
    Canvas small = resized(big, std::max(1, static_cast<int>(std::lround(big.width() * k))),
                           std::max(1, static_cast<int>(std::lround(big.height() * k))));
    int top = static_cast<int>(std::lround(ascent - TTF_FontAscent(font) * k));
    line.emoji.compose(small, static_cast<int>(std::lround(pen)), top);
    pen += small.width();
  }
  return line;
}

std::vector<std::string> breakLines(const Face& face, const Face& emojiFace, int size,
                                    const std::string& text, float maxWidth) {
  std::vector<std::string> lines;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    std::u32string paragraph =
        engine::decodeUtf8(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    std::u32string line;
    for (size_t i = 0; i < paragraph.size(); ++i) {
      std::u32string tried = line + paragraph[i];
      bool fits = maxWidth <= 0 || lineWidth(face, emojiFace, size, engine::encodeUtf8(tried)) <= maxWidth;
      if (fits || line.empty() || closesPhrase(paragraph[i])) {
        line = tried;
        continue;
      }
      std::u32string carried;
      if (paragraph[i] < 0x2e80 && paragraph[i] != U' ') {  // keep a Latin word whole
        size_t blank = line.rfind(U' ');
        if (blank != std::u32string::npos) carried = line.substr(blank + 1), line.erase(blank);
      }
      lines.push_back(engine::encodeUtf8(line));
      line = paragraph[i] == U' ' ? carried : carried + paragraph[i];
    }
    lines.push_back(engine::encodeUtf8(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

Canvas renderEmoji(const Face& emojiFace, const std::string& text) {
  std::lock_guard lock(ttfLock);
  return canvasOf(
      TTF_RenderUTF8_Blended(fontOf(emojiFace, kEmojiSize), text.c_str(), SDL_Color{255, 255, 255, 255}));
}

int kerningOf(const Face& face, int size, char32_t first, char32_t second) {
  std::lock_guard lock(ttfLock);
  return TTF_GetFontKerningSizeGlyphs32(fontOf(face, size), first, second);
}

void closeFonts() {
  std::lock_guard lock(ttfLock);
  for (auto& [key, font] : openFonts) TTF_CloseFont(font);
  openFonts.clear();
}

}  // namespace resgen
