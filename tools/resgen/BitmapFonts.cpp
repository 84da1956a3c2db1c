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

// One glyph drawn in the font's colours, cropped to its ink, with offsets from the pen and line top.
FntGlyph drawGlyph(char32_t c, const FontStyle& style, const Palette& palette) {
  GlyphImage g = renderGlyph(*style.face, style.size, c);
  FntGlyph out;
  out.id = c;
  out.xAdvance = g.advance;
  PixelBox ink = g.mask.usedBox();
  if (ink.empty()) return out;
  float outline = style.outline ? style.outline->at("width").get<float>() : 0.f;
  Vec shadowOffset = style.shadow ? vecOf(style.shadow->value("offset", json::array({0, 2}))) : Vec{};
  int pad = static_cast<int>(std::ceil(outline)) + 1 +
            static_cast<int>(std::ceil(std::max(std::fabs(shadowOffset.x), std::fabs(shadowOffset.y))));
  Canvas art(ink.x1 - ink.x0 + 2 * pad, ink.y1 - ink.y0 + 2 * pad);
  Canvas mask(art.width(), art.height());
  mask.compose(g.mask, pad - ink.x0, pad - ink.y0);
  Paint paint(style.fill, palette,
              Box{0, -1.f * (ink.y0 - pad), 1,
                  static_cast<float>(metricsOf(*style.face, style.size).height) - (ink.y0 - pad)});
  Canvas coloured(art.width(), art.height());
  for (int y = 0; y < art.height(); ++y) {
    for (int x = 0; x < art.width(); ++x)
      coloured.at(x, y) = paint.at({x + 0.5f, y + 0.5f}) * mask.at(x, y).a;
  }
  if (style.outline) {
    Canvas ring = dilatedMask(mask, outline, palette.colour(style.outline->at("color")));
    ring.compose(coloured, 0, 0);
    coloured = std::move(ring);
  }
  if (style.shadow) {
    art.compose(tinted(coloured, palette.colour(style.shadow->at("color"))), static_cast<int>(shadowOffset.x),
                static_cast<int>(shadowOffset.y));
  }
  art.compose(coloured, 0, 0);
  out.image = std::move(art);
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

void writeFont(const json& spec, const std::u32string& glyphs, const Faces& faces, const Palette& palette,
               const JobEnv& env) {
  std::string path = spec.at("path").get<std::string>();
  FontStyle style{&faces.get(spec.value("face", "sans-bold")), spec.at("size").get<int>(),
                  spec.value("fill", json("#ffffff")), spec.contains("outline") ? &spec["outline"] : nullptr,
                  spec.contains("shadow") ? &spec["shadow"] : nullptr};
  std::vector<FntGlyph> drawn;
  for (char32_t c : glyphs) {
    if (!hasGlyph(*style.face, style.size, c)) {
      throw std::runtime_error(path + ": the face has no glyph for U+" +
                               std::to_string(static_cast<unsigned>(c)));
    }
    drawn.push_back(drawGlyph(c, style, palette));
  }
  // One page per font: widen it until every glyph fits.
  int pageWidth = kPageWidth;
  std::vector<Canvas> pages = packGlyphs(drawn, pageWidth, kMaxPageHeight, kPadding);
  while (pages.size() > 1 && pageWidth < 4096)
    pages = packGlyphs(drawn, pageWidth *= 2, kMaxPageHeight * 2, kPadding);
  if (pages.size() > 1) throw std::runtime_error(path + ": too many glyphs for one page");
  std::string stem = path.substr(0, path.size() - 4);
  std::string folder = path.find('/') == std::string::npos ? "" : path.substr(0, path.rfind('/') + 1);
  std::vector<std::string> pageFiles;
  int pageHeight = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    pageFiles.push_back(stem.substr(folder.size()) + "_" + std::to_string(i) + ".png");
    savePng(pages[i], env.output(folder + pageFiles.back()));
    pageHeight = std::max(pageHeight, pages[i].height());
  }
  FontMetrics metrics = metricsOf(*style.face, style.size);
  FntHeader header{spec.value("face", "sans-bold"), style.size, metrics.lineSkip, metrics.ascent,
                   style.outline ? static_cast<int>(std::ceil(style.outline->at("width").get<float>())) : 0};
  writeFileAtomically(env.output(path),
                      fntText(header, drawn, pageFiles, kerningPairs(glyphs, style), pageWidth, pageHeight));
}

std::vector<std::string> fontOutputs(const std::string& path) {
  return {path, path.substr(0, path.size() - 4) + "_0.png"};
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
