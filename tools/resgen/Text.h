#pragma once
// Text: named font faces (content/fonts/faces.json) and text drawn with SDL_ttf.
//  - SDL_ttf and FreeType are not made for several threads, so every call into them is serialised here.
//  - Lines are broken here, never by SDL_ttf: a line never starts with closing punctuation ("，" "。" ...),
//    Chinese breaks between any two characters, Latin words at blanks.
//  - Emoji (which the CJK faces lack) are drawn from the colour emoji face, scaled to the text size.

#include <map>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Job.h"

namespace resgen {

struct Face {
  std::string file;
  int index = 0;
};

class Faces {
 public:
  Faces() = default;
  explicit Faces(const Content& content);  // reads content/fonts/faces.json
  const Face& get(const std::string& name) const;
  const Face& emoji() const { return get("emoji"); }
  // Changes whenever a face's file changes.
  const std::string& identity() const { return identity_; }
  const std::string& source() const { return source_; }

 private:
  std::map<std::string, Face> faces_;
  std::string identity_, source_;
};

struct FontMetrics {
  int height = 0, ascent = 0, lineSkip = 0;
};

// Glyph of one code point: its coverage (white, premultiplied), where the pen starts in it, and its advance.
struct GlyphImage {
  Canvas mask;
  int penX = 0;  // the pen's start, in mask pixels from the left
  int advance = 0;
};

FontMetrics metricsOf(const Face& face, int size);
float widthOf(const Face& face, int size, const std::string& text);
bool hasGlyph(const Face& face, int size, char32_t c);
GlyphImage renderGlyph(const Face& face, int size, char32_t c);

// A line of text, `metricsOf(...).height` pixels high: the text as white coverage, the emoji in colour.
struct LineImage {
  Canvas text, emoji;
};
LineImage renderLine(const Face& face, const Face& emojiFace, int size, const std::string& text);
float lineWidth(const Face& face, const Face& emojiFace, int size, const std::string& text);
std::vector<std::string> breakLines(const Face& face, const Face& emojiFace, int size,
                                    const std::string& text, float maxWidth);

// Emoji as the emoji face draws them: 128 pixels high (136 wide each), in colour.
Canvas renderEmoji(const Face& emojiFace, const std::string& text);
constexpr int kEmojiHeight = 128;

bool isEmoji(char32_t c);
bool closesPhrase(char32_t c);

// Kerning between two glyphs, in pixels (0 where the face has none).
int kerningOf(const Face& face, int size, char32_t first, char32_t second);

// Closes every font opened so far (call before TTF_Quit).
void closeFonts();

}  // namespace resgen
