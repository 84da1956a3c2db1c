#pragma once
// BitmapFont: an AngelCode BMFont in its text form (.fnt), with its page images beside it.
//  - Reads the "common", "page", "char" and "kerning" lines; other lines are skipped.
//  - Page file names are taken relative to the .fnt file's folder.
//  - Malformed input gives no font, never a failure, and says why: a missing "common" line or line height, a
//    font with no page or with a gap in its page numbers, a glyph on a page the font lacks, a number with
//    junk in it, a number out of range (sizes, offsets, advances and kerning beyond 4096, a glyph rectangle
//    off its page, more than 64 pages, a count beyond 2^20, a character beyond U+10FFFF).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Glyph {
  int x = 0, y = 0, width = 0, height = 0;  // in the page image, origin top-left
  int xOffset = 0, yOffset = 0, xAdvance = 0;
  int page = 0;
};

struct BitmapFont {
  int lineHeight = 0;
  int base = 0;
  std::vector<std::string> pages;  // resource paths of the page images
  std::map<char32_t, Glyph> glyphs;
  std::map<std::pair<char32_t, char32_t>, int> kerning;

  const Glyph* glyph(char32_t c) const {
    auto it = glyphs.find(c);
    return it == glyphs.end() ? nullptr : &it->second;
  }
  int kern(char32_t a, char32_t b) const {
    auto it = kerning.find({a, b});
    return it == kerning.end() ? 0 : it->second;
  }
};

// `fontPath` is the .fnt's resource path; its folder prefixes the page names. With no font, `problem` (when
// given) says what was wrong.
std::optional<BitmapFont> parseBitmapFont(std::string_view text, const std::string& fontPath,
                                          std::string* problem = nullptr);

// The fonts read so far, by resource path (read through the engine's assets on first use). Nothing for a
// font that cannot be used; `problem` (when given) is then the log line that says so: "missing font: PATH"
// or "damaged font: PATH (WHAT)".
const BitmapFont* loadBitmapFont(const std::string& fontPath, std::string* problem = nullptr);
// Forgets the fonts read so far, so that a new engine reads them through its own assets. No label may be
// alive (labels keep a pointer to their font).
void forgetBitmapFonts();

}  // namespace engine
