// Bitmap fonts: content/fonts/bitmap-fonts.json lists each .fnt to make: its face, size, colours and the
// content files whose characters it must hold. Each font is one job writing the .fnt and its page pictures.
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Files.h"
#include "FntFormat.h"
#include "Generators.h"
#include "GlyphSources.h"
#include "Hash.h"
#include "Paint.h"
#include "Text.h"
#include "engine/core/Utf8.h"

namespace resgen {

namespace {

using nlohmann::json;

constexpr int kPageWidth = 512;
constexpr int kMaxPageHeight = 1024;
constexpr int kPadding = 2;

struct FontStyle {
  const Face* face;
  int size;
  json fill;
  const json* outline;
  const json* shadow;
};

float outlineOf(const FontStyle& style) {
  return style.outline ? style.outline->at("width").get<float>() : 0.f;
}
Vec shadowOffsetOf(const FontStyle& style) {
  return style.shadow ? vecOf(style.shadow->value("offset", json::array({0, 2}))) : Vec{};
}

// The glyph's coverage painted with the font's fill; the gradient runs over the line's height, so every
// glyph of a line shares it. `top` is where the line's top lies in the mask.
Canvas paintedGlyph(const Canvas& mask, float top, const FontStyle& style, const Palette& palette) {
  float lineHeight = static_cast<float>(metricsOf(*style.face, style.size).height);
  Paint paint(style.fill, palette, Box{0, top, 1, top + lineHeight});
  Canvas out(mask.width(), mask.height());
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) out.at(x, y) = paint.at({x + 0.5f, y + 0.5f}) * mask.at(x, y).a;
  }
  return out;
}

// Fill, then outline under it, then shadow under both.
Canvas styledGlyph(const Canvas& mask, float top, const FontStyle& style, const Palette& palette) {
  Canvas coloured = paintedGlyph(mask, top, style, palette);
  if (style.outline) {
    Canvas ring = dilatedMask(mask, outlineOf(style), palette.colour(style.outline->at("color")));
    ring.compose(coloured, 0, 0);
    coloured = std::move(ring);
  }
  Canvas art(mask.width(), mask.height());
  if (style.shadow) {
    Vec offset = shadowOffsetOf(style);
    art.compose(tinted(coloured, palette.colour(style.shadow->at("color"))), static_cast<int>(offset.x),
                static_cast<int>(offset.y));
  }
  art.compose(coloured, 0, 0);
  return art;
}

// One glyph drawn in the font's colours, cropped to its ink (with room for outline and shadow), with its
// offsets from the pen and from the line's top.
FntGlyph drawGlyph(char32_t c, const FontStyle& style, const Palette& palette) {
  GlyphImage g = renderGlyph(*style.face, style.size, c);
  FntGlyph out;
  out.id = c;
  out.xAdvance = g.advance;
  PixelBox ink = g.mask.usedBox();
  if (ink.empty()) return out;
  Vec shadow = shadowOffsetOf(style);
  int pad = static_cast<int>(std::ceil(outlineOf(style))) + 1 +
            static_cast<int>(std::ceil(std::max(std::fabs(shadow.x), std::fabs(shadow.y))));
  Canvas mask(ink.x1 - ink.x0 + 2 * pad, ink.y1 - ink.y0 + 2 * pad);
  mask.compose(g.mask, pad - ink.x0, pad - ink.y0);
  out.image = styledGlyph(mask, static_cast<float>(pad - ink.y0), style, palette);
  out.xOffset = ink.x0 - pad - g.penX;
  out.yOffset = ink.y0 - pad;
  return out;
}

std::vector<std::tuple<char32_t, char32_t, int>> kerningPairs(const std::u32string& glyphs,
                                                              const FontStyle& style) {
  std::vector<std::tuple<char32_t, char32_t, int>> pairs;
  for (char32_t a : glyphs) {
    for (char32_t b : glyphs) {
      if (a > 0x7f || b > 0x7f) continue;  // the Chinese glyphs have no kerning
      int amount = kerningOf(*style.face, style.size, a, b);
      if (amount != 0) pairs.emplace_back(a, b, amount);
    }
  }
  return pairs;
}

std::vector<std::string> fontOutputs(const std::string& path) {
  return {path, path.substr(0, path.size() - 4) + "_0.png"};
}

std::vector<FntGlyph> drawGlyphs(const std::u32string& glyphs, const FontStyle& style, const Palette& palette,
                                 const std::string& path) {
  std::vector<FntGlyph> drawn;
  for (char32_t c : glyphs) {
    if (!hasGlyph(*style.face, style.size, c)) {
      throw std::runtime_error(path + ": the face has no glyph for \"" + engine::encodeUtf8(c) + "\"");
    }
    drawn.push_back(drawGlyph(c, style, palette));
  }
  return drawn;
}

// One page per font: it is widened until every glyph fits.
Canvas packOnePage(std::vector<FntGlyph>& glyphs, const std::string& path) {
  std::vector<Canvas> pages = packGlyphs(glyphs, kPageWidth, kMaxPageHeight, kPadding);
  for (int width = kPageWidth * 2; pages.size() > 1 && width <= 4096; width *= 2) {
    pages = packGlyphs(glyphs, width, kMaxPageHeight * 2, kPadding);
  }
  if (pages.size() > 1) throw std::runtime_error(path + ": too many glyphs for one page");
  return pages.front();
}

void writeFont(const json& spec, const std::u32string& glyphs, const Faces& faces, const Palette& palette,
               const JobEnv& env) {
  std::string path = spec.at("path").get<std::string>();
  FontStyle style{&faces.get(spec.value("face", "sans-bold")), spec.at("size").get<int>(),
                  spec.value("fill", json("#ffffff")), spec.contains("outline") ? &spec["outline"] : nullptr,
                  spec.contains("shadow") ? &spec["shadow"] : nullptr};
  std::vector<FntGlyph> drawn = drawGlyphs(glyphs, style, palette, path);
  Canvas page = packOnePage(drawn, path);
  std::string pagePath = fontOutputs(path)[1];
  std::string pageFile = pagePath.substr(pagePath.rfind('/') + 1);  // beside the .fnt
  savePng(page, env.output(pagePath));
  FontMetrics metrics = metricsOf(*style.face, style.size);
  FntHeader header{spec.value("face", "sans-bold"), style.size, metrics.lineSkip, metrics.ascent,
                   static_cast<int>(std::ceil(outlineOf(style)))};
  writeFileAtomically(env.output(path), fntText(header, drawn, {pageFile}, kerningPairs(glyphs, style),
                                                page.width(), page.height()));
}

}  // namespace

std::vector<Job> collectFontJobs(const Content& content) {
  std::vector<Job> jobs;
  std::string source = readFile(content.path("fonts/bitmap-fonts.json"));
  auto faces = std::make_shared<const Faces>(content);
  auto palette =
      std::make_shared<const Palette>(json::parse(readFile(content.path("palette.json"))).at("colours"));
  const json fonts = json::parse(source).at("fonts");
  for (const json& spec : fonts) {
    std::string path = spec.at("path").get<std::string>();
    requireResourcePath(path);
    if (path.size() < 5 || path.substr(path.size() - 4) != ".fnt")
      throw std::runtime_error(path + " is not a .fnt");
    std::u32string glyphs = collectGlyphs(spec.at("glyphs"), content);
    Hasher key;
    key.field("font")
        .field(content.generatorKey)
        .field(spec.dump())
        .field(faces->identity())
        .field(faces->source());
    key.field(readFile(content.path("palette.json")))
        .field(std::string(reinterpret_cast<const char*>(glyphs.data()), glyphs.size() * sizeof(char32_t)));
    jobs.push_back(
        {"font " + path, fontOutputs(path), key.hex(), [spec, glyphs, faces, palette](const JobEnv& env) {
           writeFont(spec, glyphs, *faces, *palette, env);
         }});
  }
  return jobs;
}

}  // namespace resgen
