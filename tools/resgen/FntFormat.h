#pragma once
// FntFormat: AngelCode BMFont files in their text form: glyph images packed onto page pictures, and the .fnt
// text naming each glyph's place, offsets and advance ("info", "common", "page", "chars", "char", "kernings",
// "kerning" lines). Page files are named relative to the .fnt file's folder.

#include <string>
#include <tuple>
#include <vector>

#include "Canvas.h"

namespace resgen {

struct FntGlyph {
  char32_t id = 0;
  Canvas image;  // empty for a blank (a space)
  int xOffset = 0, yOffset = 0, xAdvance = 0;
  int x = 0, y = 0, page = 0;  // filled in by packGlyphs
};

struct FntHeader {
  std::string face;
  int size = 0;
  int lineHeight = 0;
  int base = 0;
  int outline = 0;
};

// Places every glyph on pages `pageWidth` wide and at most `maxHeight` high, `padding` pixels apart, tallest
// rows first; returns the pages.
std::vector<Canvas> packGlyphs(std::vector<FntGlyph>& glyphs, int pageWidth, int maxHeight, int padding);

std::string fntText(const FntHeader& header, const std::vector<FntGlyph>& glyphs,
                    const std::vector<std::string>& pageFiles,
                    const std::vector<std::tuple<char32_t, char32_t, int>>& kerning, int pageWidth,
                    int pageHeight);

}  // namespace resgen
