#include "FntFormat.h"

#include <algorithm>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace resgen {

std::vector<Canvas> packGlyphs(std::vector<FntGlyph>& glyphs, int pageWidth, int maxHeight, int padding) {
  std::vector<size_t> order(glyphs.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return glyphs[a].image.height() > glyphs[b].image.height(); });
  std::vector<int> heights{0};
  int x = padding, y = padding, row = 0;
  for (size_t i : order) {
    FntGlyph& g = glyphs[i];
    if (g.image.width() == 0) continue;
    if (g.image.width() + 2 * padding > pageWidth) throw std::runtime_error("a glyph is wider than its page");
    if (x + g.image.width() + padding > pageWidth) x = padding, y += row + padding, row = 0;
    if (y + g.image.height() + padding > maxHeight) heights.push_back(0), x = padding, y = padding, row = 0;
    g.x = x, g.y = y, g.page = static_cast<int>(heights.size()) - 1;
    x += g.image.width() + padding;
    row = std::max(row, g.image.height());
    heights.back() = std::max(heights.back(), y + g.image.height() + padding);
  }
  std::vector<Canvas> pages;
  for (int h : heights) pages.emplace_back(pageWidth, std::max(4, (h + 3) / 4 * 4));
  for (const FntGlyph& g : glyphs) {
    if (g.image.width() > 0) pages[static_cast<size_t>(g.page)].compose(g.image, g.x, g.y);
  }
  return pages;
}

std::string fntText(const FntHeader& h, const std::vector<FntGlyph>& glyphs,
                    const std::vector<std::string>& pageFiles,
                    const std::vector<std::tuple<char32_t, char32_t, int>>& kerning, int pageWidth,
                    int pageHeight) {
  std::ostringstream out;
  out << "info face=\"" << h.face << "\" size=" << h.size
      << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100"
      << " smooth=1 aa=1 padding=0,0,0,0 spacing=2,2 outline=" << h.outline << "\n";
  out << "common lineHeight=" << h.lineHeight << " base=" << h.base << " scaleW=" << pageWidth
      << " scaleH=" << pageHeight << " pages=" << pageFiles.size()
      << " packed=0 alphaChnl=0 redChnl=4 greenChnl=4 blueChnl=4\n";
  for (size_t i = 0; i < pageFiles.size(); ++i)
    out << "page id=" << i << " file=\"" << pageFiles[i] << "\"\n";
  out << "chars count=" << glyphs.size() << "\n";
  for (const FntGlyph& g : glyphs) {
    out << "char id=" << static_cast<unsigned>(g.id) << " x=" << g.x << " y=" << g.y
        << " width=" << g.image.width() << " height=" << g.image.height() << " xoffset=" << g.xOffset
        << " yoffset=" << g.yOffset << " xadvance=" << g.xAdvance << " page=" << g.page << " chnl=15\n";
  }
  if (!kerning.empty()) {
    out << "kernings count=" << kerning.size() << "\n";
    for (const auto& [first, second, amount] : kerning) {
      out << "kerning first=" << static_cast<unsigned>(first) << " second=" << static_cast<unsigned>(second)
          << " amount=" << amount << "\n";
    }
  }
  return out.str();
}

}  // namespace resgen
